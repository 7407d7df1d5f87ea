// Every sound the game plays ships in assets/ and decodes: the names are read from the
// game's own sources (every string literal ending in .mp3 or .ogg, escapes and joined
// literals decoded, so accents and decomposed letters keep their bytes), so a sound added
// or renamed later without its file fails here instead of going silent. The files are
// then held to what the generator promises: one loudness, room for several effects at
// once, music that loops without a click.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/data/game.hpp"
#include "shell/musica.hpp"
#include "support/source_scan.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = TOVIK_SOURCE_DIR;
const fs::path kAssets = kSource / "assets";
const fs::path kSounds = kAssets / "toviksounds";

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The one source that builds sound names in code rather than writing them out: its
// names are listed below. Another one fails the scan until its names are listed too.
const fs::path kBuildsNames = fs::path("shell") / "musica.hpp";

// Every sound name in the game's code, as a path under assets/.
std::set<std::string> soundNamesInTheCode() {
  std::set<std::string> names;
  for (const auto& file : tovik::testing::gameSources(kSource)) {
    for (const auto& literal : tovik::testing::stringLiterals(tovik::testing::readFile(file))) {
      std::string name = literal.text;
      if (!endsWith(name, ".mp3") && !endsWith(name, ".ogg")) continue;
      if (name.size() <= 4) {  // ".mp3" alone closes a name built in code
        EXPECT_EQ(fs::relative(file, kSource), kBuildsNames) << "builds sound names the scan cannot read: list them in this test";
        continue;
      }
      // The play scene names its sounds inside the sound folder.
      names.insert(name.find('/') == std::string::npos ? "toviksounds/" + name : name);
    }
  }
  // The names shell/musica.hpp builds: one stage theme per stage.
  for (std::size_t fondo = 1; fondo <= tovik::Game{}.Sfondos.size(); ++fondo)
    names.insert(tovik::shell::Musica::temaDe(int(fondo)));
  return names;
}

// The mixer on SDL's dummy driver, in the format the game opens it with.
class Mixer {
 public:
  Mixer() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (open_) Mix_QuerySpec(&rate_, &format_, &channels_);
  }
  ~Mixer() {
    if (open_) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  bool open() const { return open_ && format_ == AUDIO_S16SYS && channels_ == 2; }

  // Decoded frames, both sides in [-1, 1]; empty when the file does not decode.
  std::vector<std::pair<float, float>> decode(const fs::path& file) const {
    std::vector<std::pair<float, float>> frames;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return frames;
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    for (std::size_t i = 0; i + 1 < chunk->alen / 2; i += 2) frames.emplace_back(samples[i] / 32768.0f, samples[i + 1] / 32768.0f);
    Mix_FreeChunk(chunk);
    return frames;
  }

 private:
  bool open_ = false;
  int rate_ = 0, channels_ = 0;
  Uint16 format_ = 0;
};

TEST(Sounds, EveryNameTheCodePlaysIsAFileTheMixerDecodes) {
  const auto names = soundNamesInTheCode();
  // The scan itself must work: the round alone plays more than twenty effects.
  ASSERT_GE(names.size(), 40u);
  EXPECT_TRUE(names.count("toviksounds/FX15 - Salida Rato\xCC\x81n.mp3")) << "the decomposed accent is kept";
  EXPECT_TRUE(names.count("toviksounds/FX10 - Monedas Lata Vac\xC3\xAD" "a.mp3")) << "joined literals are one name";
  Mixer mixer;
  if (!mixer.open()) GTEST_SKIP() << "no SDL audio driver";
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(fs::is_regular_file(kAssets / name)) << "no file for a sound the code plays";
    const auto frames = mixer.decode(kAssets / name);
    EXPECT_GT(frames.size(), 441u) << "does not decode, or is under 10 ms";
  }
}

struct Level {
  double rms = 0;   // of the loudest 400 ms
  double peak = 0;
  double seam = 0;  // the jump from the last frame back to the first
  double near = 0;  // the mean jump between neighbouring frames within 32 of the loop point
};

Level measure(const std::vector<std::pair<float, float>>& f) {
  Level level;
  const std::size_t window = std::min<std::size_t>(f.size(), 17640);
  std::vector<double> sums(f.size() + 1, 0.0);
  for (std::size_t i = 0; i < f.size(); ++i) {
    const double mid = (f[i].first + f[i].second) / 2;
    level.peak = std::max({level.peak, double(std::abs(f[i].first)), double(std::abs(f[i].second))});
    sums[i + 1] = sums[i] + mid * mid;
  }
  for (std::size_t i = 0; i + window <= f.size(); i += 441)
    level.rms = std::max(level.rms, std::sqrt((sums[i + window] - sums[i]) / double(window)));
  level.seam = std::abs(f.back().first - f.front().first);
  const std::size_t n = f.size();
  for (std::size_t k = 1; k <= 32 && k < n / 2; ++k)
    level.near += std::abs(f[n - k].first - f[n - k - 1].first) + std::abs(f[k].first - f[k - 1].first);
  level.near /= 64;
  return level;
}

TEST(Sounds, EffectsShareOneLoudnessLeaveRoomToMixAndMusicLoopsWithoutAClick) {
  // Music channels carry these; everything else in the folder is an effect.
  const std::set<std::string> loops{"tovik_soundtrack.mp3", "tovik_historia.mp3", "lluvia1.mp3", "tema1.mp3", "tema2.mp3",
                                    "tema3.mp3", "tema4.mp3", "tema5.mp3", "tema6.mp3"};
  const std::set<std::string> jingles{"arrestado.mp3", "cinemapolicia.mp3", "caminatapolicia.mp3"};
  Mixer mixer;
  if (!mixer.open()) GTEST_SKIP() << "no SDL audio driver";
  std::uintmax_t bytes = 0;
  std::map<std::size_t, std::string> musicByLength;
  for (const auto& entry : fs::directory_iterator(kSounds)) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    bytes += entry.file_size();
    const auto frames = mixer.decode(entry.path());
    ASSERT_FALSE(frames.empty());
    const Level level = measure(frames);
    const bool music = loops.count(name) || jingles.count(name);
    // -18 dBFS for effects, -20 for music, each within 3 dB.
    const double target = music ? 0.1 : 0.126;
    EXPECT_NEAR(20 * std::log10(level.rms / target), 0, 3.0) << "rms " << level.rms;
    // Four effects at their peaks together stay under full scale; the two music channels too.
    EXPECT_LE(level.peak, music ? 0.55 : 0.28);
    if (loops.count(name)) {
      // A wave that runs on moves about as much across the loop point as beside it; the
      // encoder's edges add a little (-34 dBFS).
      EXPECT_LE(level.seam, 4 * level.near + 0.02) << "the loop point jumps";
      EXPECT_TRUE(musicByLength.emplace(frames.size(), name).second) << "the same length as " << musicByLength[frames.size()];
    }
  }
  EXPECT_LT(bytes, 12u * 1024 * 1024) << "the sound folder outgrew its budget";
}

}  // namespace
