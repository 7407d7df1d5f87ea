// The play scene's sounds: free-channel plays stay on free effects channels above the
// named ones, the effects switch silences them, release frees everything.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/headless_audio.hpp"
#include "play/jugar2/sonidos.hpp"
#include "shell/data/game.hpp"
#include "support/test_app.hpp"

namespace tovik::play {
namespace {

class SonidosTest : public tovik::testing::EngineTest {
 protected:
  SonidosTest() {
    for (const auto& f : sonidosDeRonda()) {
      auto path = carpeta / "toviksounds" / f;
      std::filesystem::create_directories(path.parent_path());
      std::ofstream(path) << "not decoded here";
    }
  }
  std::filesystem::path carpeta = ui.documentsDir() / "res";
  engine::HeadlessAudio audio{carpeta, ui.app().events(), 1000};
  Game game;
};

TEST_F(SonidosTest, AnyFreeChannelMeansAFreeEffectsChannelAboveTheNamedOnes) {
  Sonidos s(audio, game);
  s.carga(false, false);
  for (int i = 0; i < 20; ++i) s.suena(sonido::kBotones);
  std::vector<int> canales;
  for (const auto& p : audio.plays()) canales.push_back(p.channel);
  ASSERT_EQ(canales.size(), 15u);  // channels 15..29, then silence
  for (int c : canales) {
    EXPECT_GE(c, 15);
    EXPECT_LE(c, engine::kLastEffectsChannel);
  }
  s.suena(sonido::kBoard, 1);  // a named channel is the caller's choice
  EXPECT_EQ(audio.plays().back().channel, 1);
}

TEST_F(SonidosTest, ABusyChannelSendsASoundToItsStandInAndARelativeVolumeFollowsChannelFive) {
  Sonidos s(audio, game);
  s.carga(false, false);
  s.suena(sonido::kBoard, 9, 0, 14);
  EXPECT_EQ(audio.plays().back().channel, 9) << "free: its own channel";
  s.suena(sonido::kBoard, 9, 0, 14);
  EXPECT_EQ(audio.plays().back().channel, 14) << "busy: the stand-in";
  audio.setVolume(5, 0.6f);
  s.suenaA(sonido::kSwip, 16, 0.2f);
  s.suenaA(sonido::kSwip, 16, 0.2f);  // from its start again
  EXPECT_EQ(audio.plays().back().channel, 16);
  EXPECT_FLOAT_EQ(audio.plays().back().volume, 0.12f);
  EXPECT_FLOAT_EQ(audio.volume(5), 0.6f) << "channel 5 itself unchanged";
  int paradas = 0;
  for (const auto& c : audio.calls()) paradas += c.action == "halt" && c.channel == 16;
  EXPECT_GE(paradas, 1);
}

TEST_F(SonidosTest, EffectsSwitchOffPlaysNothingAndReleaseFreesAll) {
  audio.reserveChannels(3);
  {
    Sonidos s(audio, game);
    s.carga(true, true);
    EXPECT_EQ(s.cargados(), sonidosDeRonda().size() + 4);
    EXPECT_EQ(audio.reservedChannels(), 14);
    game.efectos = 0;
    s.suena(sonido::kBotones);
    EXPECT_TRUE(audio.plays().empty());
    s.libera();
    EXPECT_EQ(s.cargados(), 0u);
    EXPECT_EQ(audio.reservedChannels(), 3);  // given back as they were
    game.efectos = 1;
    s.suena(sonido::kBotones);  // released: silent
    EXPECT_TRUE(audio.plays().empty());
  }
  int cargas = 0, libres = 0;
  for (const auto& c : audio.calls()) cargas += c.action == "load", libres += c.action == "free";
  EXPECT_EQ(cargas, int(sonidosDeRonda().size()));  // the police and water files are absent here
  EXPECT_EQ(libres, cargas);
}

}  // namespace
}  // namespace tovik::play
