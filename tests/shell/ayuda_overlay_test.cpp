/*
 * Drives the help overlay through the shared progress fixture: a topic key goes to nuevo,
 * simulated time runs its opening, and releases of its one button turn the pages until the last
 * one starts the closing slide. The tests then look at what stands on the display, which sounds
 * were played and which touches reached the scene beneath. Time moves only through the fixture's
 * advance and frames calls, so a check has to come after enough simulated milliseconds: 1300 for
 * the opening, 600 for the closing. They also cut, pause and stack overlays to pin down when one
 * must leave the screen.
 */
#include <gtest/gtest.h>

#include "progreso_fixture.hpp"
#include "shell/progreso/ayuda.hpp"

namespace tovik::testing {
namespace {

class AyudaTest : public ProgresoTest {
 protected:
  // Both finders look the object up by name at the time of the call, so a null result is how the
  // tests see that the overlay has gone.
  std::shared_ptr<engine::DisplayObject> boton() { return ui.findByName("boton-ayuda"); }
  std::shared_ptr<engine::DisplayObject> overlay() { return ui.findByName("ayuda"); }
  void pulsarBoton() { tocar(*boton()); }
};

TEST_F(AyudaTest, TheButtonTurnsEveryPageOfTheLanguageThenCloses) {
  struct Caso {
    std::string tema;
    int idioma;
    std::size_t paginas;
    std::string etiqueta;
  };
  // The page count depends on the language as well as the topic: "policia" has two pages in
  // Spanish (1) and three in English (2).
  const Caso casos[] = {
      {"policia", 1, 2, "Entendido!"}, {"policia", 2, 3, "Understood!"},   {"store", 2, 2, "Understood!"},
      {"mision", 1, 1, "Entendido!"},  {"arrestado", 2, 1, "Understood!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tema + " " + std::to_string(c.idioma));
    game.idioma = c.idioma;
    ASSERT_TRUE(shell::ayuda::nuevo(entorno, c.tema));
    ui.advance(1300);  // slid in, the adviser faded in
    EXPECT_TRUE(ui.findText(c.etiqueta));
    const auto& paginas = shell::ayuda::tema(c.tema)->paginas(c.idioma);
    ASSERT_EQ(paginas.size(), c.paginas);
    // With n pages there are n presses: for "policia" in English, presses one and two bring up the
    // next text and press three, on the last page, starts the close. A button that closed too
    // early would fail the next page's text check.
    for (std::size_t p = 0; p < paginas.size(); ++p) {
      ASSERT_TRUE(ui.findText(std::string(paginas[p]))) << "page " << p + 1;
      pulsarBoton();
    }
    // The last release started the closing slide.
    ui.advance(600);
    EXPECT_FALSE(overlay());
  }
}

TEST_F(AyudaTest, EveryTopicOfTheLevelCardAndTheArrestScreenIsThere) {
  const char* claves[] = {"policia", "arrestado", "lluvia", "extratime", "mision", "store",
                          "bombas",  "latas",     "lujos",  "fb",        "menu"};
  // The keys in the list are distinct, so an equal size together with the lookups below means
  // there is no topic beyond these. A new topic has to be added here too.
  EXPECT_EQ(shell::ayuda::temas().size(), std::size(claves));
  for (const char* clave : claves) {
    const auto* t = shell::ayuda::tema(clave);
    ASSERT_TRUE(t) << clave;
    EXPECT_FALSE(t->es.empty());
    EXPECT_FALSE(t->en.empty());
  }
}

TEST_F(AyudaTest, UnknownTopicMakesNothing) {
  LogCapture log;
  // The shop's topic is keyed "store", so "tienda" finds nothing. The call must then return false,
  // log the key it was given, and neither draw nor play a sound.
  EXPECT_FALSE(shell::ayuda::nuevo(entorno, "tienda"));
  EXPECT_FALSE(overlay());
  EXPECT_TRUE(log.contains("tienda"));
  EXPECT_TRUE(sonidos().empty());
}

TEST_F(AyudaTest, SwallowsEveryTouchUntilItsBackdropGoes) {
  shell::ayuda::nuevo(entorno, "mision");
  ui.advance(1300);
  for (auto [x, y] : {std::pair{5.0, 5.0}, std::pair{160.0, 470.0}, std::pair{315.0, 100.0}}) ui.tap(x, y);
  EXPECT_EQ(toquesEnEscena, 0);
  // A dialog opened before the overlay lies beneath it too.
  EXPECT_GT(ui.display().stage().numChildren(), 1u);
  // The last child of the stage is drawn on top, so being last puts the overlay above the scene
  // and any dialog layer.
  EXPECT_EQ(ui.display().stage().children().back(), overlay());

  pulsarBoton();
  ui.advance(100);  // sliding away
  ASSERT_TRUE(overlay());
  ui.tap(5, 470);
  EXPECT_EQ(toquesEnEscena, 1) << "the screen beneath takes touches while the overlay slides away";
  // A second release of the button does nothing, and its touch passes through.
  auto b = boton();
  ASSERT_TRUE(b);
  // The closing slide is already running, so this release must neither start it again nor turn a
  // page; the check for the first page's text below confirms the latter.
  tocar(*b);
  EXPECT_EQ(toquesEnEscena, 2);
  EXPECT_TRUE(ui.findText(std::string(shell::ayuda::tema("mision")->es.front())));
  ui.advance(600);
  EXPECT_FALSE(overlay());
}

TEST_F(AyudaTest, ACancelAllDuringTheClosingSlideLeavesNothingOnScreen) {
  struct Caso {
    double antesDeCortar;
    bool cancelaTodo;  // else only the overlay's own transitions
  };
  // The cuts at 0, 200 and 450 ms all fall inside the closing slide. The last row cancels only the
  // overlay's own transitions, since the cleanup must not depend on which call did the cutting.
  const Caso casos[] = {{0, true}, {200, true}, {450, true}, {200, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.antesDeCortar);
    shell::ayuda::nuevo(entorno, "lluvia");
    ui.advance(1300);
    pulsarBoton();
    ui.advance(c.antesDeCortar);
    // Keeping this pointer holds the object alive after it leaves the display, so that removed()
    // can still be asked at the end.
    auto o = overlay();
    ASSERT_TRUE(o);
    if (c.cancelaTodo) {
      ui.app().tweens().cancelAll();
    } else {
      ui.app().tweens().cancelTweensOf(*o);
    }
    // Two frames are far less than what is left of the slide, so the overlay has to go because its
    // transition was cut, not because time ran out.
    ui.frames(2);
    EXPECT_FALSE(overlay());
    EXPECT_TRUE(o->removed());
  }
}

TEST_F(AyudaTest, APausedClosingSlideWaitsAndThenEnds) {
  shell::ayuda::nuevo(entorno, "fb");
  ui.advance(1300);
  pulsarBoton();
  ui.advance(200);
  ui.app().tweens().pauseAll();  // the app went to the background
  ui.advance(2000);
  ASSERT_TRUE(overlay()) << "a paused slide is not a cut one";
  ui.app().tweens().resumeAll();
  // The slide ran 200 ms before the pause and gets 400 ms now, 600 in total; the 2000 ms spent
  // paused must not count.
  ui.advance(400);
  EXPECT_FALSE(overlay());
}

TEST_F(AyudaTest, OpeningAnimationsEscapeTheGamesCancelAll) {
  shell::ayuda::nuevo(entorno, "menu");
  ui.frames(1);
  // One frame in, the opening has barely begun. Were its transitions open to this call, the board
  // would stay short of its place and the adviser would not reach full opacity.
  ui.app().tweens().cancelAll();
  ui.advance(1300);
  auto tablero = ui.display().findAll([](const engine::DisplayObject& o) {
    return o.kind() == engine::ObjectKind::Image && static_cast<const engine::Image&>(o).path() == "cuadroregalo.png";
  });
  ASSERT_EQ(tablero.size(), 1u);
  EXPECT_DOUBLE_EQ(tablero.front()->y, 290 - 240) << "slid all the way in";
  auto consejero = ui.display().findAll([](const engine::DisplayObject& o) {
    return o.kind() == engine::ObjectKind::Image &&
           static_cast<const engine::Image&>(o).path() == "quorvito_consejos.png";
  });
  ASSERT_EQ(consejero.size(), 1u);
  EXPECT_DOUBLE_EQ(consejero.front()->alpha, 1);
  EXPECT_LT(consejero.front()->xScale, 0) << "mirrored";
}

TEST_F(AyudaTest, PlaysItsSoundOnlyWithEffects) {
  struct Caso {
    int efectos;
    std::vector<std::string> esperados;
  };
  const Caso casos[] = {{1, {"6 toviksounds/sonidoayuda.mp3"}}, {0, {}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.efectos);
    audio.clearCalls();
    game.efectos = c.efectos;
    shell::ayuda::nuevo(entorno, "bombas");
    ui.advance(1300);
    EXPECT_EQ(sonidos(), c.esperados);
    pulsarBoton();
    ui.advance(600);
  }
}

TEST_F(AyudaTest, TwoCallsStackTwoOverlaysTheLaterOnTop) {
  game.idioma = 2;
  shell::ayuda::nuevo(entorno, "latas");
  shell::ayuda::nuevo(entorno, "lujos");
  ui.advance(1300);
  EXPECT_EQ(todos("ayuda").size(), 2u);
  // Both overlays own a button of the same name, and the press has to land on the one opened last.
  // Only "lujos" may close, leaving the first page of "latas" in view.
  pulsarBoton();  // the top one: "lujos"
  ui.advance(600);
  EXPECT_FALSE(ui.findText(std::string(shell::ayuda::tema("lujos")->en.front())));
  EXPECT_TRUE(ui.findText(std::string(shell::ayuda::tema("latas")->en.front())));
}

}  // namespace
}  // namespace tovik::testing
