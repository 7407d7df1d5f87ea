// The vending machine headless: the help below level 50, a food bought, eaten and the
// way on to the level card, a still hungry hero buying again, too few coins, the
// speculator and the menu button, in both languages.
#include "engine/platform/page_fetcher.hpp"
#include "shell/app_shell_fixture.hpp"
#include "shell/servicios/vinculo_facebook.hpp"

namespace tovik::testing {
namespace {

// Each test sets the hero's numbers in the shared `game` first and calls abrir() afterwards, so
// the scene is built from those numbers. Results are then read back from `game`, from the objects
// on screen and from master.
class VendingTest : public AppShellTest {
 protected:
  VendingTest() {
    for (const char* f : {"toviksounds/FX28 - Hambre.mp3", "toviksounds/Fx1 - Botones.mp3",
                          "toviksounds/FX30 - Vending Machine 1.mp3", "toviksounds/FX29 - Comiendo.mp3",
                          "toviksounds/FX31 Monedas Insuficientes.mp3"})
      makeSound(f);
    registry.add("vendingmachine", [](shell::AppContext& c) {
      return shell::SceneRegistry::global().make("vendingmachine", c);
    });
    online = false;
  }
  // The time let pass after the two frames lets the scene settle before a test looks for objects
  // or touches them.
  void abrir() {
    master.NUEVAESCENA("vendingmachine");
    ui.frames(2);
    ui.advance(1100);
  }
  std::shared_ptr<engine::DisplayObject> buscar(const std::string& n) { return ui.findByName(n); }
  // The ASSERT leaves only this function: when no object has the name, the failure is recorded but
  // the calling test goes on without the tap.
  void tocar(const std::string& nombre) {
    auto o = buscar(nombre);
    ASSERT_TRUE(o) << nombre;
    auto s = TestApp::read(*o);
    ui.tap(s.x, s.y);
  }
  std::string texto(const std::string& n) {
    auto o = buscar(n);
    return o ? TestApp::read(*o).text : "<none>";
  }
  // Out by the menu button, whatever is open.
  void tocarSalida() {
    master.QUITAESCENA("vendingmachine", "fade");
    master.NUEVAESCENA("menu", "fade");
    ui.frames(2);
  }
  // A second TableFiles over the same files reads slot 0 again, so the value comes from what was
  // saved and not from the `game` in memory.
  Game enDisco() {
    shell::TableFiles otra(files, secrets, ui.app().random());
    return otra.loadGame(0, "es").game;
  }
};

TEST_F(VendingTest, BelowLevelFiftyTheHelpComesFirst) {
  game.levelcompleto = 49;
  game.coins = 1000;
  game.sustento = 0;
  abrir();
  ASSERT_TRUE(buscar("help"));
  EXPECT_TRUE(ui.findText("T. está hambriento, debe comer algo!"));
  // This touch lands while the help is open and must buy nothing: the coins stay at 1000. The same
  // touch after closing it takes 120 and feeds 1.
  tocar("food 1");
  EXPECT_EQ(game.coins, 1000);
  tocar("help close");
  EXPECT_FALSE(buscar("help"));
  tocar("food 1");
  EXPECT_EQ(game.coins, 1000 - 120);
  EXPECT_EQ(game.sustento, 1);
}

TEST_F(VendingTest, AFoodIsBoughtSavedEatenAndTheCardFollows) {
  game.levelcompleto = 60;
  // Exactly the price of food 1 at level 60, so this also checks that a purchase may take the last
  // coin: 190 - 190 = 0.
  game.coins = 190;
  game.sustento = 0;
  abrir();
  EXPECT_FALSE(buscar("help"));
  EXPECT_EQ(texto("gain 1"), "2 %");
  EXPECT_EQ(texto("coins"), "190");
  tocar("food 1");
  EXPECT_EQ(game.coins, 0);
  EXPECT_EQ(game.sustento, 2);
  EXPECT_EQ(texto("coins"), "0");
  EXPECT_EQ(texto("gain 1"), "Bon Apetite!");
  EXPECT_EQ(enDisco().sustento, 2);
  tocar("food 2");  // the lock is closed: only the click
  EXPECT_EQ(game.sustento, 2);
  // After 4000 the machine is still the scene; 1200 more brings the level card. The two checks
  // enclose the moment of leaving.
  ui.advance(4000);
  EXPECT_EQ(master.actual, "vendingmachine");
  ui.advance(1200);
  ui.frames(2);
  EXPECT_EQ(master.actual, "transjugar");
  EXPECT_EQ(ui.app().tweens().live(), 0u);
}

TEST_F(VendingTest, AStillHungryHeroStaysAndMayBuyAgain) {
  game.levelcompleto = 60;
  // Enough for both purchases: 190 takes sustento from -3 to -1, still below zero, so the hero
  // stays; food 2 then adds 3, reaching 2, and the way on opens.
  game.coins = 190 + 300;
  game.sustento = -3;
  abrir();
  tocar("food 1");
  // Longer than the 5200 after which a fed hero has already left in the test above, so staying
  // here is due to the hunger.
  ui.advance(6000);
  EXPECT_EQ(master.actual, "vendingmachine");
  EXPECT_EQ(game.sustento, -1);
  // The eaten one in the tray sells nothing; the shelf has a new one.
  const auto enBandeja = ui.display().findAll([](const engine::DisplayObject& o) { return o.name == "food 1"; });
  ASSERT_EQ(enBandeja.size(), 2u);
  auto s = TestApp::read(*enBandeja.front());
  ui.tap(s.x, s.y);
  EXPECT_EQ(game.sustento, -1);
  tocar("food 2");
  EXPECT_EQ(game.sustento, 2);
  ui.advance(6000);
  ui.frames(2);
  EXPECT_EQ(master.actual, "transjugar");
}

TEST_F(VendingTest, TooFewCoinsShowsTheNoticeAndChangesNothing) {
  game.levelcompleto = 150;
  game.coins = 1199;
  game.idioma = 2;
  abrir();
  tocar("food 1");
  EXPECT_EQ(game.coins, 1199);
  ASSERT_TRUE(buscar("no coins"));
  EXPECT_TRUE(ui.findText("Need More Coins!"));
  EXPECT_FALSE(playsOn(19).empty());
  ui.advance(3000);
  EXPECT_FALSE(buscar("no coins"));
}

TEST_F(VendingTest, TheSpeculatorSellsRationsForBillsAndIsSaved) {
  game.levelcompleto = 60;
  game.sustento = 0;
  game.coins = 10;
  game.totalfortuna = 5000;
  abrir();
  tocar("speculator");
  ui.frames(2);
  EXPECT_EQ(master.actual, "transjugar");
  EXPECT_EQ(game.totalfortuna, 0);
  EXPECT_EQ(game.sustento, 3);
  EXPECT_EQ(enDisco().sustento, 3);

  game.sustento = 0;
  // One below the 5000 the sale took, with sustento back at 0: the speculator must not be on offer
  // at all.
  game.totalfortuna = 4999;
  abrir();
  EXPECT_FALSE(buscar("speculator"));
}

TEST_F(VendingTest, TheMenuButtonLeavesForTheMenu) {
  game.levelcompleto = 60;
  abrir();
  tocar("menu");
  ui.frames(2);
  EXPECT_EQ(master.actual, "menu");
  EXPECT_EQ(ui.app().tweens().live(), 0u);
}

// The fries entry, in its order: the connection, the guest, the link, then the ask.
TEST_F(VendingTest, TheFriesEntryChecksTheConnectionTheGuestAndTheLinkBeforeAsking) {
  engine::CurlPageFetcher paginas{ui.app().events()};
  shell::servicios::VinculoFacebook vinculo{context, paginas, nullptr};
  context.vinculoFacebook = &vinculo;
  addLogging("usuarioexistente");
  addLogging("registrarse");
  game.levelcompleto = 60;
  struct Caso {
    bool online;
    std::string usuario, idfacebook;
    bool token;
    const char* espera;  // what the touch brings up
  };
  // Each row meets one more condition than the row before, so each stops at the next check. The
  // fourth has an idfacebook but no token and still needs the link; only the fifth reaches the
  // ask.
  const Caso casos[] = {
      {false, "invitado", "0", false, "Necesitas conexión a internet para pedir tus papitas fritas!"},
      {true, "invitado", "0", false, "loguear"},
      {true, "jugador01", "0", false, "link"},
      {true, "jugador01", "710000000000001", false, "link"},
      {true, "jugador01", "710000000000001", true, "pidecomida"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.espera);
    // A link started by an earlier row may still be running, and enCurso() would then answer for
    // that row instead of this one.
    ASSERT_TRUE(ui.deliverUntil([&] { return !vinculo.enCurso(); })) << "an earlier link never ended";
    online = c.online;
    game.usuario = c.usuario;
    game.idfacebook = c.idfacebook;
    if (c.token) {
      game.access_token = "token";
    } else {
      game.access_token.reset();
    }
    abrir();
    // Made anew for each row just before the touch, so a failed link logged by an earlier row
    // can't satisfy this row's check.
    LogCapture registro;
    tocar("fries");
    ui.frames(1);
    const std::string espera = c.espera;
    // "link" is only a marker for this branch, not a text looked for on screen.
    if (espera == "link") {
      // Under way, or already ended on this test's unreachable server.
      EXPECT_TRUE(vinculo.enCurso() || registro.contains("Facebook link: the dialog could not load"));
      EXPECT_FALSE(buscar("pidecomida"));
    } else if (espera == "pidecomida") {
      EXPECT_FALSE(vinculo.enCurso());
      EXPECT_TRUE(buscar("pidecomida"));
    } else {
      EXPECT_TRUE(ui.findText(espera));
      EXPECT_FALSE(vinculo.enCurso());
      master.aviso();
    }
    tocarSalida();
  }
  // The overlay went with the machine.
  EXPECT_FALSE(buscar("pidecomida"));
}

TEST_F(VendingTest, AGuestLogsInFromTheFriesEntryAndComesBackHere) {
  addLogging("registrarse");
  online = true;
  game.usuario = "invitado";
  game.levelcompleto = 60;
  abrir();
  tocar("fries");
  ui.advance(500);  // the dialog's pop-in
  ASSERT_TRUE(ui.findText("loguear"));
  tocar("dialog button 2");
  ui.frames(3);
  EXPECT_EQ(master.actual, "registrarse");
  // The machine is kept as the previous scene, which is what gives the registration a place to
  // come back to.
  EXPECT_EQ(master.anterior, "vendingmachine");
}

}  // namespace
}  // namespace tovik::testing
