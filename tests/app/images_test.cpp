// Every picture the game asks for ships in assets/: the names are read from the game's
// own sources (every string literal ending in .png), so a screen that lands asking for a
// picture the art generator does not draw yet fails here instead of showing a labelled
// placeholder. Names built in code (a prefix, a number, the rest) are found by their
// pattern and listed below with the numbers the code can reach; a new pattern fails the
// scan until it is listed too.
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

// A built name's pattern, "#" where the code puts a number: "lata#b.png" for
// "lata" + std::to_string(i) + "b.png". Pattern -> every name the code builds with it.
// An empty list: the picture lives in the documents folder (friends' pictures, the
// downloaded stage backgrounds), not in assets/.
const std::map<std::string, std::vector<std::string>>& builtNames() {
  static const std::map<std::string, std::vector<std::string>> names = [] {
    std::map<std::string, std::vector<std::string>> m;
    m["twpic/#.png"] = {};
    m["fbpic/#.png"] = {};  // the invitable friends' pictures, named by their invitation ids
    m["Fondo #.png"] = {};                                    // SUF + "Fondo " + stage: downloaded
    m["mano2lata0#.png"] = numbered("mano2lata0", 2, 7);      // `lata` is the can number + 1
    m["mano#.png"] = numbered("mano", 2, 7);                  // the can animation's sheet per `lata`
    m["lata#.png"] = numbered("lata", 1, 6);                  // the cans by number
    m["fondostamanos/storeFondo#.png"] = numbered("fondostamanos/storeFondo", 1, 6);
    m["lluvia#.png"] = numbered("lluvia", 1, 5);
    m["rolo#.png"] = numbered("rolo", 1, 7);                  // one roller per colour
    m["piedras/piedra#.png"] = numbered("piedras/piedra", 1, 7);
    m["chorreo #.png"] = numbered("chorreo ", 1, 8);
    m["cinemas/Cinema #.png"] = numbered("cinemas/Cinema ", 1, 9);
    m["cinemas/Tcar_0#.png"] = numbered("cinemas/Tcar_0", 1, 3);
    m["m#.png"] = numbered("m", 1, 4);                        // the tally's coin burst
    m["b#.png"] = numbered("b", 1, 4);                        // and its bill burst
    auto story = numbered("historia/Tovik Story ", 1, 11);
    for (auto& n : numbered("historia/Tovik Story ", 15, 17)) story.push_back(n);
    m["historia/Tovik Story #.png"] = story;
    m["historia/mini #.png"] = numbered("historia/mini ", 12, 15);
    // the shop
    m["comida/comida0#.png"] = numbered("comida/comida0", 1, 24);
    m["propiedad#.png"] = numbered("propiedad", 1, 5);
    m["invitafb#.png"] = numbered("invitafb", 1, 2);          // the invitation banner by `idioma`
    m["lujos/0#.png"] = numbered("lujos/0", 0, 14);
    m["casa#.png"] = numbered("casa", 1, 3);
    m["lata#b.png"] = {};
    for (int n = 1; n <= 6; ++n) m["lata#b.png"].push_back("lata" + std::to_string(n) + "b.png");
    m["fondostamanos/bloqueadostoreFondo#.png"] = numbered("fondostamanos/bloqueadostoreFondo", 1, 6);
    return m;
  }();
  return names;
}

// Sources that build names from a variable the scan cannot follow: every name they build.
const std::map<fs::path, std::vector<std::string>>& namesBuiltInFile() {
  static const std::map<fs::path, std::vector<std::string>> names = [] {
    std::map<fs::path, std::vector<std::string>> m;
    m[fs::path("flow") / "tally" / "captura.cpp"] = {};  // the tally's own screenshot, not a picture
    auto& casa = m[fs::path("shop") / "store" / "store.cpp"];  // the house by number, lit door and garage
    for (int k = 1; k <= 3; ++k)
      for (const char* parte : {".png", "brillopuerta.png", "brillogarage.png"}) casa.push_back("casa" + std::to_string(k) + parte);
    return m;
  }();
  return names;
}

// Sources whose picture names the code completes with a prefix of its own.
const std::map<fs::path, std::string> kPrefixedWhereUsed{
    {fs::path("shop") / "rules" / "catalogo.cpp", "especial "}};  // the boosters' icons

bool endsWithPng(const std::string& s) { return s.size() >= 4 && s.compare(s.size() - 4, 4, ".png") == 0; }

bool endsWithPlus(const std::string& code) {
  const auto last = code.find_last_not_of(" \t\n");
  return last != std::string::npos && code[last] == '+';
}

struct Scan {
  std::set<std::string> names;     // under assets/
  std::set<std::string> patterns;  // of built names, as found
  std::set<fs::path> files;        // listed in namesBuiltInFile, as found
};

Scan scanTheCode() {
  Scan scan;
  std::set<std::string> hd;
  for (auto n : tovik::shell::kImagenesHD) hd.insert(std::string(n));
  for (const auto& file : tovik::testing::gameSources(kSource)) {
    const fs::path relative = fs::relative(file, kSource);
    const auto literals = tovik::testing::stringLiterals(tovik::testing::readFile(file));
    const auto prefijo = kPrefixedWhereUsed.find(relative);
    for (std::size_t i = 0; i < literals.size(); ++i) {
      const std::string& name = literals[i].text;
      if (!endsWithPng(name)) continue;
      const std::string& between = literals[i].before;
      if (hd.count(name)) continue;  // SUF + name: downloaded into the documents folder
      // The player's own pictures in the picture cache, of the documents folder.
      if (name == "fbpic/mifoto.png" || name == "twpic/mifoto.png") continue;
      if (name != ".png" && !endsWithPlus(between)) {
        scan.names.insert(prefijo == kPrefixedWhereUsed.end() ? name : prefijo->second + name);
        continue;
      }
      // A built name: its prefix is the literal before, within the same expression.
      const bool sameExpression = i > 0 && between.find_first_of(";{}") == std::string::npos;
      if (!sameExpression) {
        auto listed = namesBuiltInFile().find(relative);
        EXPECT_TRUE(listed != namesBuiltInFile().end())
            << relative << " builds picture names the scan cannot read: list them in this test";
        if (listed == namesBuiltInFile().end()) continue;
        scan.files.insert(relative);
        scan.names.insert(listed->second.begin(), listed->second.end());
        continue;
      }
      const std::string pattern = literals[i - 1].text + "#" + name;
      auto it = builtNames().find(pattern);
      if (it == builtNames().end()) {
        ADD_FAILURE() << relative << " builds picture names as \"" << pattern << "\": list them in this test";
        continue;
      }
      scan.patterns.insert(pattern);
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
  // A listed pattern or file no code uses any more is a list gone stale.
  for (const auto& [pattern, names] : builtNames())
    EXPECT_TRUE(scan.patterns.count(pattern)) << "no code builds names as \"" << pattern << "\" now";
  for (const auto& [file, names] : namesBuiltInFile()) EXPECT_TRUE(scan.files.count(file)) << file << " builds no names now";
}

}  // namespace
