// The rain: the pace of its bursts, the puddles' cap, its sound on channel 31, and that
// a stop, a stop without a rain and a second start each leave one rain or none.
#include <gtest/gtest.h>

#include "servicios_fixture.hpp"
#include "shell/servicios/lluvia.hpp"

namespace tovik::testing {
namespace {

class LluviaTest : public ServiciosTest {
 protected:
  LluviaTest() {
    recurso(shell::servicios::kSonidoLluvia);
    recurso("toviksounds/otro.mp3");
    lluvia.instalar();
    abrir("transjugar");
  }
  int gotas() {
    return int(ui.display().findAll([](const engine::DisplayObject& o) { return o.name == "rain drop"; }).size());
  }
  int charcos() {
    return int(ui.display().findAll([](const engine::DisplayObject& o) { return o.name == "puddle"; }).size());
  }
  int lluviaSonando() const {
    int n = 0;
    for (const auto& p : audio.plays()) n += p.channel == 31 && p.file == shell::servicios::kSonidoLluvia;
    return n;
  }
  shell::servicios::Lluvia lluvia{context};
};

TEST_F(LluviaTest, BurstsGrowDenserUntilTheFullRain) {
  master.animaciondelluvia();
  EXPECT_EQ(lluviaSonando(), 1);
  EXPECT_EQ(audio.plays().back().loops, engine::kLoopForever);
  ui.advance(3050);
  EXPECT_EQ(lluvia.gotasPorRafaga(), 0);  // no burst yet
  ui.advance(100);
  EXPECT_EQ(lluvia.gotasPorRafaga(), 1);  // the first burst came, carrying no drop
  EXPECT_EQ(gotas(), 0);
  ui.advance(1600);  // the second burst (rate 2) after 1.6 s: one drop
  EXPECT_EQ(gotas(), 1);
  ui.advance(14000 - 4750);  // the 29th burst at about 13.9 s brings the full rain
  EXPECT_EQ(lluvia.gotasPorRafaga(), 30);
  EXPECT_EQ(lluvia.charcos(), 1);
  ui.advance(1000);
  EXPECT_EQ(lluvia.charcos(), 6);  // one puddle with every burst, every 200 ms
  EXPECT_GT(gotas(), 120);
  ui.advance(30000);
  EXPECT_EQ(charcos(), 100);
}

TEST_F(LluviaTest, StoppingLeavesFallingDropsAndPuddlesAndSilencesChannel31) {
  master.animaciondelluvia();
  ui.advance(10000);
  EXPECT_GT(gotas(), 0);
  EXPECT_EQ(charcos(), 0);
  master.DEJADELLOVER();
  EXPECT_FALSE(lluvia.lloviendo());
  ui.frames(1);
  EXPECT_FALSE(audio.isChannelActive(31));
  int quedan = gotas();
  ui.advance(1500);
  EXPECT_LT(gotas(), quedan + 1);
  EXPECT_EQ(gotas(), 0);  // they finished their fall
}

TEST_F(LluviaTest, StopWithoutRainLeavesChannel31Playing) {
  auto tema = audio.loadSound("toviksounds/otro.mp3");
  engine::PlayOptions o;
  o.channel = 31;
  o.loops = engine::kLoopForever;
  audio.play(tema, o);
  master.DEJADELLOVER();
  EXPECT_TRUE(audio.isChannelActive(31));
}

TEST_F(LluviaTest, WithoutEffectsTheRainFallsSilently) {
  game.efectos = 0;
  master.animaciondelluvia();
  ui.advance(20000);
  EXPECT_EQ(lluviaSonando(), 0);
  EXPECT_GT(charcos(), 0);
}

TEST_F(LluviaTest, ASecondStartStopsTheFirst) {
  master.animaciondelluvia();
  ui.advance(2000);
  master.animaciondelluvia();
  ui.advance(3050);
  EXPECT_EQ(lluvia.gotasPorRafaga(), 0);  // one tick only: the pace of a fresh start
  ui.advance(100);
  EXPECT_EQ(lluvia.gotasPorRafaga(), 1);
  master.DEJADELLOVER();
  ui.advance(5000);
  EXPECT_EQ(gotas(), 0);  // nothing of the first rain goes on
}

}  // namespace
}  // namespace tovik::testing
