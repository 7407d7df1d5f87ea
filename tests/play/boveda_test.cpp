// The bills vault driven headless: the welcome box, the 20 s clock, the minimal pause
// with its quit box, the time-up, the result box with its credit, and every exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "engine/app/app.hpp"
#include "flow/transjugar/transjugar.hpp"
#include "play/jugar2/sonidos.hpp"
#include "shell/app_shell_fixture.hpp"
#include "shell/servicios/tecla_atras.hpp"
#include "variants/boveda.hpp"
#ifdef TOVIK_SERVER_BIN
#include "server/proceso_servidor.hpp"
#endif

namespace tovik::testing {
namespace {

// Runs the real vault scene inside the test shell. The constructor prepares the sounds and the
// saved state the scene needs, and the helpers open it, tap by object name and read back both the
// screen and the record file.
class BovedaTest : public AppShellTest {
 protected:
  BovedaTest() {
    // The factory is taken from the global registry but built on the context it is handed, so the
    // scene works with the fixture's game, master and tables.
    registry.add("modotbilletes",
                 [](shell::AppContext& c) { return shell::SceneRegistry::global().make("modotbilletes", c); });
    for (const std::string& f : play::sonidosDeRonda()) makeSound("toviksounds/" + f);
    game.ultimaboveda = 1700000000;  // the level card's entry
    game.totalfortuna = 100000;
    // Starts away from the 4 colours the vault sets, so the first test can see the change.
    game.vcolores = 7;
  }
  void abre() {
    master.NUEVAESCENA("modotbilletes", "fade");
    ui.frames(2);
    ui.advance(1000);  // the scene switch's touch blocker
  }
  void toca(const std::string& nombre) {
    auto o = ui.findByName(nombre);
    // A failed ASSERT leaves this helper only; the calling test goes on with the failure recorded.
    ASSERT_TRUE(o) << nombre;
    const auto s = TestApp::read(*o);
    ui.tap(s.x, s.y);
  }
  std::string texto(const std::string& nombre) {
    auto o = ui.findByName(nombre);
    // The placeholder makes a missing object fail a text comparison instead of dereferencing null.
    return o ? TestApp::read(*o).text : "(none)";
  }
  // Loads the record again from storage, so a test can tell what was saved from what is merely
  // held in memory.
  Game guardado() { return tables.loadGame(1700000600, "es").game; }
};

TEST_F(BovedaTest, TheEntryIsSavedAtOnceAndTheWelcomeBoxWaitsForStart) {
  abre();
  EXPECT_EQ(master.actual, "modotbilletes");
  EXPECT_EQ(game.vcolores, 4);
  EXPECT_EQ(guardado().ultimaboveda, 1700000000) << "a vault killed now does not reopen the gate";
  ui.advance(10000);
  EXPECT_EQ(texto("reloj"), "20");  // nothing runs before START
  // Before START the pause button must do nothing: the panel exists but stays hidden.
  toca("pausa");
  EXPECT_FALSE(ui.findByName("panelpausa")->isVisible);
  toca("comenzar");
  EXPECT_FALSE(ui.findByName("bienvenida"));
  // The count begins 700 ms after START and ticks once a second, so at 1600 ms it still shows 20
  // and at 1800 ms it shows 19.
  ui.advance(1600);
  EXPECT_EQ(texto("reloj"), "20");
  ui.advance(200);  // the first tick, 1.7 s after START
  EXPECT_EQ(texto("reloj"), "19");
}

TEST_F(BovedaTest, TimeUpCreditsAndSavesWhenTheResultBoxShowsThenBackGoesToTheCard) {
  abre();
  toca("comenzar");
  // Twenty ticks use up the 20 s and the next one, at 21.7 s, ends the round; the last 100 ms are
  // a margin.
  ui.advance(700 + 21 * 1000 + 100);  // the 21st tick: time-up
  EXPECT_FALSE(TestApp::read(*ui.findByName("reloj")).shown);
  EXPECT_FALSE(ui.findByName("resultado"));
  ui.advance(3600);
  ASSERT_TRUE(ui.findByName("resultado"));
  // The record is read while the box is still up, before BACK, so the save cannot come from
  // leaving the scene.
  const Game g = guardado();
  EXPECT_EQ(g.totalfortuna, game.totalfortuna) << "credited and saved in one step";
  // The win varies with the round, so the expected text is worked out from the fortune's growth
  // over the 100000 set in the constructor.
  EXPECT_EQ(texto("texto resultado"),
            variants::textoResultado(game.totalfortuna - 100000, game.totalfortuna, 1));
  toca("regresar");
  ui.frames(3);
  EXPECT_EQ(master.actual, "transjugar");
  // A tween still live here would go on after the scene it belongs to was left.
  EXPECT_EQ(ui.app().tweens().live(), 0u);
}

TEST_F(BovedaTest, TheResultTextInBothLanguages) {
  // The arguments are the win, the new fortune and the language, 1 for Spanish and 2 for English.
  // The two escapes are the UTF-8 bytes of an accented a, and the escape ends at the s because
  // that is no hex digit.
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
  // Leaving from the welcome box sets the entry time to 0, so the wait is not charged; quitting a
  // started round keeps the entry time. Neither exit pays anything.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.salida);
    // Set again for each case, since the first one leaves 0 behind.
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
      // Refusing must close the question and leave the pause panel usable, so that the menu button
      // can ask again.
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

// START and BACK show their pressed picture while held and act on release.
TEST_F(BovedaTest, StartShowsItsPressedPictureWhileHeld) {
  abre();
  auto boton = ui.findByName("comenzar");
  ASSERT_TRUE(boton);
  // Looks among the button's direct children for the image with this path and tells whether it is
  // visible. A missing image also gives false, so the positive checks are what prove that both
  // pictures exist. The cast relies on the button being a Group.
  auto dibujada = [&](const char* imagen) {
    for (const auto& hijo : static_cast<engine::Group&>(*boton).children())
      if (auto i = std::dynamic_pointer_cast<engine::Image>(hijo); i && i->path() == imagen) return i->isVisible;
    return false;
  };
  // The position is read once and used for both press and release, so the release falls on the
  // same point.
  const auto s = TestApp::read(*boton);
  EXPECT_TRUE(dibujada("btngenerico.png"));
  EXPECT_FALSE(dibujada("btngenerico2.png"));
  ui.press(s.x, s.y);
  ui.frames(1);
  EXPECT_TRUE(dibujada("btngenerico2.png"));
  EXPECT_FALSE(dibujada("btngenerico.png"));
  EXPECT_TRUE(ui.findByName("bienvenida")) << "it acts on release";
  ui.release(s.x, s.y);
  ui.frames(1);
  EXPECT_FALSE(ui.findByName("bienvenida"));
}

// The back key: to the level card with the gate open again, before the result box (no
// credit) and on it (the credit made when the box showed stays).
TEST_F(BovedaTest, TheBackKeyGoesToTheCardWithTheGateOpenAgain) {
  shell::servicios::TeclaAtras tecla{context, nullptr};
  for (bool enResultado : {false, true}) {
    SCOPED_TRACE(enResultado ? "on the result box" : "during the round");
    // Both values are restored because the previous pass cleared the entry time and may leave
    // other state in the game.
    game.ultimaboveda = 1700000000;
    game.totalfortuna = 100000;
    abre();
    toca("comenzar");
    // The long wait is 25.4 s, past the time-up at 21.7 s and the delay before the box; 5 s is
    // well inside the round.
    ui.advance(enResultado ? 700 + 21 * 1000 + 3700 : 5000);
    ASSERT_EQ(bool(ui.findByName("resultado")), enResultado);
    // Taken just before the key, so on the result box it already includes the credit.
    const std::int64_t fortuna = game.totalfortuna;
    EXPECT_TRUE(tecla.tecla({"back", engine::KeyPhase::Up}));
    ui.frames(3);
    EXPECT_EQ(master.actual, "transjugar");
    // The zero goes into the game in memory only; the record file still holds the entry time, as
    // checked below.
    EXPECT_EQ(game.ultimaboveda, std::optional<std::int64_t>(0));
    EXPECT_EQ(game.totalfortuna, fortuna);
    EXPECT_EQ(guardado().totalfortuna, fortuna) << "what the record file holds";
    EXPECT_EQ(guardado().ultimaboveda, 1700000000) << "the back key saves nothing";
    EXPECT_EQ(ui.app().tweens().live(), 0u);
  }
}

#ifdef TOVIK_SERVER_BIN
// The vault through the real level card's gate on the local server's clock: six hours
// after the last entry the gate opens, the entry is the server's time and is saved at
// once, the round credits and saves, and BACK brings the card back with the gate shut.
TEST_F(BovedaTest, FromTheLevelCardsGateOnTheLocalServersClockAndBackToTheCard) {
  pruebas::ProcesoServidor servidor;
  engine::HttpClient cliente{ui.app().events()};
  // This context carries a real HTTP client in place of the fixture's. The factories below capture
  // it by reference and it lives on this stack frame, so no scene built on it may outlast the
  // test.
  shell::AppContext contexto{ui.app(), master, game, audio, cliente, files, settings, device, secrets, tables};
  settings.server = "http://127.0.0.1:" + std::to_string(servidor.puerto()) + "/";
  settings.apiAccount = {pruebas::CuentaApiPrueba::usuario, pruebas::CuentaApiPrueba::password};
  registry.add("transjugar", [&contexto](shell::AppContext&) {
    return shell::SceneRegistry::global().make("transjugar", contexto);
  });
  registry.add("modotbilletes", [&contexto](shell::AppContext&) {
    return shell::SceneRegistry::global().make("modotbilletes", contexto);
  });
  const auto reloj = [] {
    return std::int64_t(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  };
  game.levelcompleto = 29;
  game.sustento = 10;
  // Six hours are 21600 s; the extra second puts the entry past the limit.
  game.ultimaboveda = reloj() - 21601;  // six hours and a second ago

  // Returns the card now on screen, or null for another scene, after the server's time has
  // arrived. The pointer does not own the card, so it must be fetched again after a scene change.
  auto tarjeta = [&]() -> flow::Transjugar* {
    auto* t = dynamic_cast<flow::Transjugar*>(switcher->current());
    if (!t) return nullptr;
    EXPECT_TRUE(ui.deliverUntil([&] { return t->horaServidor().has_value(); })) << "fecha.php answered";
    ui.frames(2);
    return t;
  };
  master.NUEVAESCENA("transjugar", "fade");
  ui.frames(2);
  auto* t = tarjeta();
  ASSERT_TRUE(t);
  // Copied now, because the card is left before the value is compared.
  const std::int64_t hora = *t->horaServidor();
  EXPECT_EQ(game.ultimaboveda, std::optional<std::int64_t>(0)) << "open";
  ui.advance(1100);  // the touch blocker
  toca("modotbilletes");
  ui.frames(3);
  ASSERT_EQ(master.actual, "modotbilletes");
  // Must equal the time the card got from the server, not a fresh reading of the local clock.
  EXPECT_EQ(game.ultimaboveda, std::optional<std::int64_t>(hora));
  EXPECT_EQ(guardado().ultimaboveda, hora) << "saved on arrival";
  ui.advance(1100);
  toca("comenzar");
  ui.advance(700 + 21 * 1000 + 3700);
  ASSERT_TRUE(ui.findByName("resultado"));
  EXPECT_EQ(guardado().totalfortuna, game.totalfortuna);
  toca("regresar");
  ui.frames(3);
  ASSERT_EQ(master.actual, "transjugar");
  t = tarjeta();
  ASSERT_TRUE(t);
  auto espera = ui.findByName("vault wait");
  ASSERT_TRUE(espera) << "the gate is shut for six hours";
  // Only the start is compared, since the remaining time in the text depends on the running clock;
  // rfind from position 0 is a prefix test.
  EXPECT_EQ(TestApp::read(*espera).text.rfind("Espera ", 0), 0u) << TestApp::read(*espera).text;
  // Leaves the card for the menu before the local context, client and server are destroyed, as the
  // card was built on them.
  master.QUITAESCENA("transjugar");
  master.NUEVAESCENA("menu");
  ui.frames(3);
}
#endif

TEST_F(BovedaTest, ScreensInBothLanguages) {
  for (int idioma : {1, 2}) {
    game.idioma = idioma;
    abre();
    // The pictures go to the temporary folder for viewing and are not compared with anything; the
    // language number keeps the two sets apart.
    ui.screenshot(std::filesystem::temp_directory_path() / ("boveda-bienvenida-" + std::to_string(idioma) + ".png"));
    const auto comenzar = TestApp::read(*ui.findByName("comenzar"));
    ui.press(comenzar.x, comenzar.y);
    ui.frames(1);
    ui.screenshot(std::filesystem::temp_directory_path() / ("boveda-comenzar-" + std::to_string(idioma) + ".png"));
    ui.release(comenzar.x, comenzar.y);
    ui.frames(1);
    ui.advance(3000);
    toca("pausa");
    ui.advance(500);
    ui.screenshot(std::filesystem::temp_directory_path() / ("boveda-pausa-" + std::to_string(idioma) + ".png"));
    toca("play");
    // With the 3 s played before the pause, these waits give 26.5 s of running time, enough for
    // the time-up and the result box. The pause itself does not count.
    ui.advance(19000);
    ui.advance(4500);
    ASSERT_TRUE(ui.findByName("resultado"));
    ui.screenshot(std::filesystem::temp_directory_path() / ("boveda-resultado-" + std::to_string(idioma) + ".png"));
    // Closes the vault so that the next language opens it afresh at the welcome box.
    master.QUITAESCENA("modotbilletes");
    master.NUEVAESCENA("menu");
    ui.frames(3);
  }
}

}  // namespace
}  // namespace tovik::testing
