// The scene switcher: the touch blocker after a switch, the opening count, the music of
// channels 30 and 31, the "delay" removal, the loading delay, and that a left scene's
// timers and handlers end with it.
#include <gtest/gtest.h>

#include <functional>

#include "app_shell_fixture.hpp"
#include "engine/log.hpp"

namespace tovik::testing {
namespace {

using engine::TouchPhase;

class SceneSwitcherTest : public AppShellTest {
 protected:
  // A rectangle in the dialog layer (above the scenes, under the blocker) that logs phases.
  void addProbe() {
    auto& d = ui.display();
    auto probe = d.newRect(*dialogLayer, 160, 240, 320, 480);
    probe->addTouchListener([this](const engine::TouchEvent& e) {
      phases.push_back(e.phase);
      return true;
    });
  }
  void open(const std::string& name) {
    master.NUEVAESCENA(name, "fade");
    ui.frames(1);
  }
  void leaveAndOpen(const std::string& from, const std::string& to) {
    master.QUITAESCENA(from, "fade");
    open(to);
  }
  std::vector<TouchPhase> phases;
};

TEST_F(SceneSwitcherTest, BlockerSwallowsOnlyTheBeganPhaseForASecondOrTwoForTheMenu) {
  struct Case {
    const char* scene;
    double blockedMs;
  };
  for (Case c : {Case{"STORE", 1000}, Case{"menu", 2000}}) {
    SCOPED_TRACE(c.scene);
    phases.clear();
    addProbe();
    open(c.scene);
    ui.tap(160, 240);
    // The ended phase still reaches what lies below, so an ended-only button works.
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Ended}));
    ui.advance(c.blockedMs - 200);
    EXPECT_TRUE(blocker->active());
    ui.advance(300);
    EXPECT_FALSE(blocker->active());
    phases.clear();
    ui.tap(160, 240);
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    master.QUITAESCENA(c.scene, "fade");
    dialogLayer->removeAll();
  }
}

TEST_F(SceneSwitcherTest, OpeningCountSkipsThePlaySceneTheCutScenesAndTheStory) {
  // The story opens with the loading flag; its build sees the count of that moment.
  master.NUEVAESCENA("historia", "fade", {}, true);
  ui.advance(2100);
  leaveAndOpen("historia", "menu");
  leaveAndOpen("menu", "transjugar");
  leaveAndOpen("transjugar", "jugar2");
  leaveAndOpen("jugar2", "CINEMA");
  leaveAndOpen("CINEMA", "002");
  EXPECT_EQ(log.built, (std::vector<std::string>{"historia:0", "menu:1", "transjugar:2", "jugar2:2", "CINEMA:2",
                                                 "002:3"}));
  EXPECT_EQ(master.actual, "002");
  EXPECT_EQ(master.anterior, "CINEMA");
}

TEST_F(SceneSwitcherTest, ArgumentsReachTheSceneButTheLoadingPathPassesOnlyTheFirst) {
  master.NUEVAESCENA("frases1", "fade", 7, false, true, 1234);
  ui.frames(1);
  ASSERT_EQ(log.params.size(), 1u);
  EXPECT_EQ(log.params[0].argument, 7);
  EXPECT_EQ(log.params[0].second, true);
  EXPECT_EQ(log.params[0].third, 1234);
  master.QUITAESCENA("frases1", "fade");
  master.NUEVAESCENA("CINEMA", "fade", 12, true, true, 5);
  ui.advance(2100);
  ASSERT_EQ(log.params.size(), 2u);
  EXPECT_EQ(log.params[1].argument, 12);
  EXPECT_TRUE(log.params[1].second.is_null());
  EXPECT_TRUE(log.params[1].third.is_null());
}

TEST_F(SceneSwitcherTest, MusicFollowsTheSceneAndStaysOffWhenSwitchedOff) {
  struct Case {
    int musica;
    const char* scene;
    std::vector<std::string> on30, on31;
  };
  const std::string soundtrack = shell::kSoundtrack;
  for (const Case& c : {Case{1, "menu", {soundtrack}, {}}, Case{0, "menu", {}, {}},
                        Case{1, "jugar2", {}, {"toviksounds/tema3.mp3"}},
                        Case{0, "jugar2", {}, {"toviksounds/tema3.mp3"}}, Case{1, "historia", {}, {}}}) {
    SCOPED_TRACE(std::string(c.scene) + " musica " + std::to_string(c.musica));
    game.musica = c.musica;
    game.fondo = 3;
    audio.clearCalls();
    open(c.scene);
    EXPECT_EQ(playsOn(30), c.on30);
    EXPECT_EQ(playsOn(31), c.on31);
    // Leaving the play scene restarts the soundtrack, again only while music is on.
    audio.clearCalls();
    master.QUITAESCENA(c.scene, "fade");
    bool restarts = c.musica == 1 && std::string(c.scene) != "menu";
    EXPECT_EQ(playsOn(30).size(), restarts ? 1u : 0u);
  }
}

TEST_F(SceneSwitcherTest, NormalRestartsTheSoundtrackOnlyWhileMusicIsOn) {
  for (int musica : {1, 0}) {
    game.musica = musica;
    audio.clearCalls();
    master.NORMAL();
    EXPECT_EQ(playsOn(30).size(), musica == 1 ? 1u : 0u) << "musica " << musica;
  }
}

TEST_F(SceneSwitcherTest, LeavingCancelsTheScenesTimersAndFreesItAfterItsHandlerReturns) {
  struct TimerScene : shell::Scene {
    TimerScene(shell::AppContext& c, SceneLog& l, bool& destroyedInHandler)
        : Scene(c), log(l), destroyedInHandler(destroyedInHandler) {}
    ~TimerScene() override { log.destroyed.push_back(name()); }
    void build(const shell::SceneParams&) override {
      after(500, [this] { ++log.timersFired; });
      every(100, [this] { ++log.timersFired; });
      auto& d = display();
      auto button = d.newRect(group(), 160, 240, 100, 100);
      button->addTouchListener([this](const engine::TouchEvent& e) {
        if (e.phase != TouchPhase::Ended) return false;
        leaveTo("menu");
        // Still alive here: the switcher frees the scene at its next safe point.
        destroyedInHandler = !log.destroyed.empty();
        return true;
      });
    }
    SceneLog& log;
    bool& destroyedInHandler;
  };
  bool destroyedInHandler = true;
  registry.add("timers", [&](shell::AppContext& c) { return std::make_unique<TimerScene>(c, log, destroyedInHandler); });
  open("timers");
  ui.advance(1100);  // the blocker lets touches through again
  int firedWhileShown = log.timersFired;
  EXPECT_GT(firedWhileShown, 0);
  ui.tap(160, 240);
  EXPECT_FALSE(destroyedInHandler);
  ui.frames(1);
  EXPECT_EQ(log.destroyed, (std::vector<std::string>{"timers"}));
  int firedAtLeave = log.timersFired;
  ui.advance(2000);
  EXPECT_EQ(log.timersFired, firedAtLeave);
  EXPECT_EQ(master.actual, "menu");
  EXPECT_EQ(master.anterior, "timers");
}

TEST_F(SceneSwitcherTest, DelayKeepsTheCardHalfASecondAndLeavesAnteriorAlone) {
  open("menu");
  leaveAndOpen("menu", "transjugar");
  auto card = ui.findByName("area of transjugar");
  ASSERT_TRUE(card);
  master.QUITAESCENA("transjugar", "delay");
  open("jugar2");
  EXPECT_TRUE(TestApp::read(*card).shown);
  // The card stays in front of the new scene while it waits.
  const auto& kids = master.pantalla->children();
  EXPECT_EQ(kids.front(), master.escena.lock());
  ui.advance(400);
  EXPECT_TRUE(TestApp::read(*card).shown);
  ui.advance(200);
  EXPECT_FALSE(TestApp::read(*card).shown);
  EXPECT_EQ(master.anterior, "menu");
}

TEST_F(SceneSwitcherTest, PendingDelayRemovalEndsAtTheNextLeaveOrWhenItsTimerIsCancelled) {
  for (bool byCancelAll : {false, true}) {
    SCOPED_TRACE(byCancelAll ? "cancel-all" : "next leave");
    open("transjugar");
    auto card = ui.findByName("area of transjugar");
    master.QUITAESCENA("transjugar", "delay");
    open("jugar2");
    if (byCancelAll) {
      ui.app().tweens().cancelAll();
      ui.frames(1);
    } else {
      master.QUITAESCENA("jugar2", "fade");
    }
    EXPECT_FALSE(TestApp::read(*card).shown);
    if (byCancelAll) master.QUITAESCENA("jugar2", "fade");
  }
}

TEST_F(SceneSwitcherTest, OvertakenSwitchesAreDropped) {
  // A loading build overtaken by a later switch never happens.
  master.NUEVAESCENA("historia", "fade", {}, true);
  ui.advance(500);
  master.QUITAESCENA("historia", "fade");
  open("menu");
  ui.advance(2000);
  EXPECT_EQ(log.built, (std::vector<std::string>{"menu:1"}));
  EXPECT_FALSE(ui.findText("CARGANDO..."));
  // Two opens before a frame: only the last is built, and only one scene is shown.
  master.QUITAESCENA("menu", "fade");
  master.NUEVAESCENA("STORE", "fade");
  master.NUEVAESCENA("002", "fade");
  ui.frames(1);
  EXPECT_EQ(log.built.back(), "002:3");
  EXPECT_EQ(log.built.size(), 2u);
  EXPECT_EQ(master.pantalla->numChildren(), 3u);  // the scene, the dialog layer, the blocker
}

TEST_F(SceneSwitcherTest, LoadingTextShowsUntilTheSceneIsBuilt) {
  game.idioma = 2;
  master.NUEVAESCENA("historia", "fade", {}, true);
  ui.advance(1900);
  EXPECT_TRUE(ui.findText("LOADING..."));
  EXPECT_TRUE(log.built.empty());
  ui.advance(200);
  EXPECT_FALSE(ui.findText("LOADING..."));
  EXPECT_EQ(log.built, (std::vector<std::string>{"historia:0"}));
}

TEST_F(SceneSwitcherTest, UnknownSceneChangesNothing) {
  open("menu");
  master.NUEVAESCENA("nosuchscene", "fade");
  ui.frames(1);
  EXPECT_EQ(master.actual, "menu");
  EXPECT_EQ(log.built.size(), 1u);
}

// A way out to a screen that does not exist yet (the guest prompt's answers) must not
// leave the player on a black screen: the switch is refused before anything is left.
TEST_F(SceneSwitcherTest, SwitchToAnUnknownSceneLeavesTheCurrentOneAsItWas) {
  struct Salida : shell::Scene {
    using Scene::Scene;
    void build(const shell::SceneParams&) override {
      auto& d = display();
      d.newRect(group(), 160, 240, 320, 480)->name = "area of salida";
    }
    bool salir(const std::string& a) { return leaveTo(a); }
  };
  std::vector<std::string> errors;
  log::setSink([&](std::string_view level, std::string_view line) {
    if (level == "error") errors.emplace_back(line);
  });
  registry.add("salida", [](shell::AppContext& c) { return std::make_unique<Salida>(c); });
  open("salida");
  auto* salida = dynamic_cast<Salida*>(master.requerido);
  ASSERT_TRUE(salida);
  auto area = ui.findByName("area of salida");
  ASSERT_TRUE(area);
  struct Caso {
    const char* via;
    std::function<bool()> cambiar;
  };
  const Caso casos[] = {
      {"leaveTo", [&] { return salida->salir("registrarse"); }},
      {"cambiaEscena", [this] { return master.cambiaEscena("salida", "fade", "usuarioexistente"); }},
      {"cambiaEscena with delay", [this] { return master.cambiaEscena("salida", "delay", "registrarse"); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.via);
    errors.clear();
    EXPECT_FALSE(c.cambiar());
    ui.advance(600);
    EXPECT_EQ(master.actual, "salida");
    EXPECT_EQ(master.requerido, salida);
    EXPECT_FALSE(salida->left());
    EXPECT_TRUE(TestApp::read(*area).shown);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no scene is called"), std::string::npos) << errors[0];
  }
  // A known target still switches.
  EXPECT_TRUE(salida->salir("menu"));
  ui.frames(1);
  EXPECT_EQ(master.actual, "menu");
  EXPECT_FALSE(TestApp::read(*area).shown);
  log::setSink(nullptr);
}

}  // namespace
}  // namespace tovik::testing
