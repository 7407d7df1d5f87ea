// Every picture the game asks for ships in assets/: the names are read from the game's
// own sources (every string literal ending in .png), so a screen that lands asking for a
// picture the art generator does not draw yet fails here instead of showing a labelled
// placeholder. Names built in code (a prefix, a number, ".png") are found by their prefix
// and listed below with the numbers the code can reach; a new prefix fails the scan until
// it is listed too.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/startup/imagenes_hd.hpp"
#include "support/source_scan.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = TOVIK_SOURCE_DIR;
const fs::path kAssets = kSource / "assets";

std::vector<std::string> numbered(const std::string& prefix, int first, int last) {
  std::vector<std::string> names;
  for (int n = first; n <= last; ++n) names.push_back(prefix + std::to_string(n) + ".png");
  return names;
}

// Prefix -> every name the code builds from it. An empty list: the picture lives in the
// documents folder (friends' pictures, the downloaded stage backgrounds), not in assets/.
const std::map<std::string, std::vector<std::string>>& builtNames() {
  static const std::map<std::string, std::vector<std::string>> names = [] {
    std::map<std::string, std::vector<std::string>> m;
    m["fbpic/"] = {};
    m["twpic/"] = {};
    m["Fondo "] = {};                                        // SUF + "Fondo " + stage: downloaded
    m["mano2lata0"] = numbered("mano2lata0", 2, 7);          // `lata` is the can number + 1
    m["mano"] = numbered("mano", 2, 7);                      // the can animation's sheet per `lata`
    m["lata"] = numbered("lata", 1, 6);                      // the cans by number
    m["fondostamanos/storeFondo"] = numbered("fondostamanos/storeFondo", 1, 6);
    m["lluvia"] = numbered("lluvia", 1, 5);
    m["rolo"] = numbered("rolo", 1, 7);                      // one roller per colour
    m["piedras/piedra"] = numbered("piedras/piedra", 1, 7);
    m["chorreo "] = numbered("chorreo ", 1, 8);
    m["cinemas/Cinema "] = numbered("cinemas/Cinema ", 1, 9);
    m["cinemas/Tcar_0"] = numbered("cinemas/Tcar_0", 1, 3);
    m["m"] = numbered("m", 1, 4);                            // the tally's coin burst
    m["b"] = numbered("b", 1, 4);                            // and its bill burst
    auto story = numbered("historia/Tovik Story ", 1, 11);
    for (auto& n : numbered("historia/Tovik Story ", 15, 17)) story.push_back(n);
    m["historia/Tovik Story "] = story;
    m["historia/mini "] = numbered("historia/mini ", 12, 15);
    return m;
  }();
  return names;
}

// Sources whose bare ".png" names a file of their own, not a picture of the game.
const std::set<fs::path> kNotPictures{fs::path("flow") / "tally" / "captura.cpp"};

bool endsWithPng(const std::string& s) { return s.size() >= 4 && s.compare(s.size() - 4, 4, ".png") == 0; }

struct Scan {
  std::set<std::string> names;     // under assets/
  std::set<std::string> prefixes;  // of built names, as found
};

Scan scanTheCode() {
  Scan scan;
  std::set<std::string> hd;
  for (auto n : tovik::shell::kImagenesHD) hd.insert(std::string(n));
  for (const auto& file : tovik::testing::gameSources(kSource)) {
    const auto literals = tovik::testing::stringLiterals(tovik::testing::readFile(file));
    for (std::size_t i = 0; i < literals.size(); ++i) {
      const std::string& name = literals[i].text;
      if (!endsWithPng(name)) continue;
      if (name != ".png") {
        if (!hd.count(name)) scan.names.insert(name);
        continue;
      }
      // A built name: its prefix is the literal before, within the same expression.
      const fs::path relative = fs::relative(file, kSource);
      const std::string& between = literals[i].before;
      const bool sameExpression = i > 0 && between.find_first_of(";{}") == std::string::npos;
      if (!sameExpression) {
        EXPECT_TRUE(kNotPictures.count(relative)) << relative << " builds picture names the scan cannot read";
        continue;
      }
      const std::string& prefix = literals[i - 1].text;
      auto it = builtNames().find(prefix);
      if (it == builtNames().end()) {
        ADD_FAILURE() << relative << " builds picture names from \"" << prefix << "\": list them in this test";
        continue;
      }
      scan.prefixes.insert(prefix);
      scan.names.insert(it->second.begin(), it->second.end());
    }
  }
  return scan;
}

TEST(Images, EveryPictureTheCodeAsksForIsInTheAssets) {
  const Scan scan = scanTheCode();
  // The scan itself must work: the board alone asks for a dozen pictures, and the
  // story builds its panels' names.
  ASSERT_GE(scan.names.size(), 150u);
  EXPECT_TRUE(scan.names.count("monedasHD/sheet block.png"));
  EXPECT_TRUE(scan.names.count("historia/Tovik Story 17.png")) << "built names are expanded";
  EXPECT_FALSE(scan.names.count("Cover.png")) << "the downloaded pictures are not assets";
  std::string missing;
  for (const auto& name : scan.names) {
    if (!fs::is_regular_file(kAssets / name)) missing += "\n  " + name;
  }
  EXPECT_TRUE(missing.empty()) << "pictures the code asks for that assets/ lacks:" << missing;
  // A listed prefix no code uses any more is a list gone stale.
  for (const auto& [prefix, names] : builtNames())
    EXPECT_TRUE(scan.prefixes.count(prefix)) << "no code builds names from \"" << prefix << "\" now";
}

}  // namespace
