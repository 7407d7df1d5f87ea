// The intro story driven headless: where it leads, its timeline and its music.
#include "flow/historia/historia.hpp"

#include "historia_fixture.hpp"

namespace tovik::testing {
namespace {

class HistoriaTest : public EscenasTest {
 protected:
  // EscenasTest registers no "historia", so the real class goes in here. The mp3 has to exist
  // before a test opens the story.
  HistoriaTest() {
    real<flow::Historia>("historia");
    sonido("toviksounds/tovik_historia.mp3"); }
  // Some panel whose name starts with "panel " is drawn.
  bool algunPanelVisible() {
    // rfind with position 0 tests the prefix alone, so "panel 8" counts, while "story pages" and
    // "page 13" don't.
    for (const auto& o : ui.display().findAll([](const engine::DisplayObject& o) {
           return o.name.rfind("panel ", 0) == 0;
         })) {
      auto s = TestApp::read(*o);
      if (s.shown && s.alpha > 0.01) return true;
    }
    return false;
  }
};

// One way out of the story: the tutorial flag before it, whether it is skipped, the scene that
// must follow and the flag afterwards.
struct Salida {
  int tutorialbasico;
  bool saltar;
  const char* destino;
  int tutorialDespues;
};

TEST_F(HistoriaTest, FirstRunLeadsToTheTutorialAndLaterRunsToTheMenu) {
  for (const Salida c : {Salida{0, true, "jugartutorial", 1}, Salida{0, false, "jugartutorial", 1},
                         Salida{1, true, "menu", 1}, Salida{1, false, "menu", 1}}) {
    SCOPED_TRACE(std::to_string(c.tutorialbasico) + (c.saltar ? " skip" : " to the end"));
    aperturas.clear();
    game.tutorialbasico = c.tutorialbasico;
    abrir("historia");
    ASSERT_EQ(actual(), "historia");
    if (c.saltar) {
      ui.advance(5000);
      tocar("skip story");
    } else {
      // Stops 200 ms short of the end and then steps 400 ms, so the change of scene has to fall
      // close around flow::kDuracionHistoria.
      ui.advance(flow::kDuracionHistoria - 200);
      EXPECT_EQ(actual(), "historia") << "the story lasts 50.7 s";
      ui.advance(400);
    }
    ui.frames(2);
    EXPECT_EQ(actual(), c.destino);
    EXPECT_EQ(abierta(c.destino), 1);
    EXPECT_EQ(game.tutorialbasico, c.tutorialDespues);
  }
}

TEST_F(HistoriaTest, SkipRemovesTheWholeStoryAtOnce) {
  game.tutorialbasico = 1;
  abrir("historia");
  ui.advance(38500);  // flash and pages are up
  ASSERT_TRUE(buscar("story pages"));
  tocar("skip story");
  ui.frames(2);
  EXPECT_EQ(actual(), "menu");
  for (const char* nombre : {"story pages", "flash", "story mask", "skip story", "panel 11"}) {
    EXPECT_FALSE(buscar(nombre)) << nombre;
  }
  // A minute is longer than the whole story, so an end timer left running would open the menu
  // again and make the count 2.
  ui.advance(60000);
  EXPECT_EQ(abierta("menu"), 1) << "no timer of the story outlives it";
}

TEST_F(HistoriaTest, PanelsFollowTheTimeline) {
  game.tutorialbasico = 1;
  abrir("historia");
  struct Momento {
    double t;
    const char* visible;  // nothing: no panel is shown
  };
  double ahoraMs = 0;
  for (const Momento m : {Momento{1000, "panel 1"}, Momento{3200, "panel 2"}, Momento{16000, "panel 7"},
                          Momento{19000, nullptr}, Momento{21000, "panel 8"}, Momento{25000, "panel 9"},
                          Momento{32000, "panel 10"}, Momento{35000, "panel 11"}, Momento{39500, "page 13"},
                          Momento{42300, "panel 15"}, Momento{44000, "panel 16"}, Momento{49000, "panel 17"}}) {
    SCOPED_TRACE(m.t);
    // The table counts from the opening while advance() takes a step: 3200 after 1000 advances
    // 2200. Rows must stay in rising order.
    ui.advance(m.t - ahoraMs);
    ahoraMs = m.t;
    if (m.visible) {
      EXPECT_TRUE(visible(m.visible));
    } else {
      EXPECT_FALSE(algunPanelVisible());
    }
  }
  for (const char* nunca : {"panel 12", "panel 13", "panel 14"}) EXPECT_FALSE(buscar(nunca)) << nunca;
}

TEST_F(HistoriaTest, StoryMusicOnlyWithMusicOn) {
  for (int musicaOn : {1, 0}) {
    SCOPED_TRACE(musicaOn);
    // Drops the plays of the round before; otherwise the run with music off would still find the
    // story's track.
    audio.clearCalls();
    game.musica = musicaOn;
    game.tutorialbasico = 1;
    abrir("historia");
    bool sono = false;
    for (const auto& p : audio.plays()) {
      if (p.file.find("tovik_historia") != std::string::npos) {
        sono = true;
        EXPECT_EQ(p.channel, 31);
        EXPECT_EQ(p.fadeMs, 1500);
      }
    }
    EXPECT_EQ(sono, musicaOn == 1);
    // Waits out the switcher's one-second touch blocker, so that the tap on skip gets through and
    // the next round starts from the menu.
    ui.advance(1200);
    tocar("skip story");
    ui.frames(2);
  }
}

}  // namespace
}  // namespace tovik::testing
