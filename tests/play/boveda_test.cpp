// The bills vault driven headless: the welcome box, the 20 s clock, the minimal pause
// with its quit box, the time-up, the result box with its credit, and every exit.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/app.hpp"
#include "play/jugar2/sonidos.hpp"
#include "shell/app_shell_fixture.hpp"
#include "variants/boveda.hpp"

namespace tovik::testing {
namespace {

class BovedaTest : public AppShellTest {
 protected:
  BovedaTest() {
    registry.add("modotbilletes",
                 [](shell::AppContext& c) { return shell::SceneRegistry::global().make("modotbilletes", c); });
    for (const std::string& f : play::sonidosDeRonda()) makeSound("toviksounds/" + f);
    game.ultimaboveda = 1700000000;  // the level card's entry
    game.totalfortuna = 100000;
    game.vcolores = 7;
  }
  void abre() {
    master.NUEVAESCENA("modotbilletes", "fade");
    ui.frames(2);
  }
  void toca(const std::string& nombre) {
    auto o = ui.findByName(nombre);
    ASSERT_TRUE(o) << nombre;
    const auto s = TestApp::read(*o);
    ui.tap(s.x, s.y);
  }
  std::string texto(const std::string& nombre) {
    auto o = ui.findByName(nombre);
    return o ? TestApp::read(*o).text : "(none)";
  }
  Game guardado() { return tables.loadGame(1700000600, "es").game; }
};

TEST_F(BovedaTest, TheEntryIsSavedAtOnceAndTheWelcomeBoxWaitsForStart) {
  abre();
  EXPECT_EQ(master.actual, "modotbilletes");
  EXPECT_EQ(game.vcolores, 4);
  EXPECT_EQ(guardado().ultimaboveda, 1700000000) << "a vault killed now does not reopen the gate";
  ui.advance(10000);
  EXPECT_EQ(texto("reloj"), "20");  // nothing runs before START
  toca("pausa");
  EXPECT_FALSE(ui.findByName("panelpausa")->isVisible);
  toca("comenzar");
  EXPECT_FALSE(ui.findByName("bienvenida"));
  ui.advance(1600);
  EXPECT_EQ(texto("reloj"), "20");
  ui.advance(200);  // the first tick, 1.7 s after START
  EXPECT_EQ(texto("reloj"), "19");
}

TEST_F(BovedaTest, TimeUpCreditsAndSavesWhenTheResultBoxShowsThenBackGoesToTheCard) {
  abre();
  toca("comenzar");
  ui.advance(700 + 21 * 1000 + 100);  // the 21st tick: time-up
  EXPECT_FALSE(TestApp::read(*ui.findByName("reloj")).shown);
  EXPECT_FALSE(ui.findByName("resultado"));
  ui.advance(3600);
  ASSERT_TRUE(ui.findByName("resultado"));
  const Game g = guardado();
  EXPECT_EQ(g.totalfortuna, game.totalfortuna) << "credited and saved in one step";
  EXPECT_EQ(texto("texto resultado"),
            variants::textoResultado(game.totalfortuna - 100000, game.totalfortuna, 1));
  toca("regresar");
  ui.frames(3);
  EXPECT_EQ(master.actual, "transjugar");
  EXPECT_EQ(ui.app().tweens().live(), 0u);
}

TEST_F(BovedaTest, TheResultTextInBothLanguages) {
  EXPECT_EQ(variants::textoResultado(0, 100000, 1),
            "Felicidades has conseguido $0 TBilletes m\xC3\xA1s, ahora tu fortuna es de $100,000");
  EXPECT_EQ(variants::textoResultado(3500, 103500, 2),
            "Congratulations! you have earned $3,500 TBills more, now your fortune es $103,500");
}

TEST_F(BovedaTest, ExitsAndWhatEachLeavesInTheRecord) {
  struct Caso {
    const char* salida;
    const char* destino;
    std::int64_t ultimaboveda;
  } casos[] = {{"welcome box menu", "menu", 0}, {"pause quit", "menu", 1700000000}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.salida);
    game.ultimaboveda = 1700000000;
    abre();
    if (std::string(c.salida) == "welcome box menu") {
      toca("menu bienvenida");
    } else {
      toca("comenzar");
      ui.advance(3000);
      toca("pausa");
      ui.advance(500);
      EXPECT_TRUE(TestApp::read(*ui.findByName("panelpausa")).shown);
      const std::string reloj = texto("reloj");
      ui.advance(3000);
      EXPECT_EQ(texto("reloj"), reloj) << "the count stands while paused";
      toca("menu");
      EXPECT_EQ(texto("pregunta"), "Seguro deseas Salir?");
      ASSERT_TRUE(ui.findText("Deberas esperar 6 horas"));
      toca("no");
      toca("menu");
      toca("si");
    }
    ui.frames(3);
    EXPECT_EQ(master.actual, c.destino);
    EXPECT_EQ(game.ultimaboveda, c.ultimaboveda);
    EXPECT_EQ(game.totalfortuna, 100000);
    EXPECT_EQ(ui.app().tweens().live(), 0u);
  }
}

TEST_F(BovedaTest, ScreensInBothLanguages) {
  for (int idioma : {1, 2}) {
    game.idioma = idioma;
    abre();
    ui.screenshot(std::filesystem::temp_directory_path() / ("boveda-bienvenida-" + std::to_string(idioma) + ".png"));
    toca("comenzar");
    ui.advance(3000);
    toca("pausa");
    ui.advance(500);
    ui.screenshot(std::filesystem::temp_directory_path() / ("boveda-pausa-" + std::to_string(idioma) + ".png"));
    toca("play");
    ui.advance(19000);
    ui.advance(4500);
    ASSERT_TRUE(ui.findByName("resultado"));
    ui.screenshot(std::filesystem::temp_directory_path() / ("boveda-resultado-" + std::to_string(idioma) + ".png"));
    master.QUITAESCENA("modotbilletes");
    master.NUEVAESCENA("menu");
    ui.frames(3);
  }
}

}  // namespace
}  // namespace tovik::testing
