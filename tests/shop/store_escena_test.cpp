// The shop headless: the start view and the tabs built on their first opening, the
// confirmation and the handlers it leads to, the insufficient-funds panel, the house
// pop-up, the cards' looks, both languages, and every way out saving and uploading.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "shell/app_shell_fixture.hpp"
#include "flow/tally/efectoscierre.hpp"
#include "shell/servicios/tecla_atras.hpp"
#include "shop/store/store.hpp"

namespace tovik::testing {
namespace {

// Counts the record uploads that reach it.
class ServidorSubidas {
 public:
  // Binds to a free port chosen by the system and serves from its own thread. The wait at the end
  // makes sure the server is running before a test uploads or the destructor stops it.
  ServidorSubidas() {
    servidor_.Get("/tovik/updatedatos2.php", [this](const httplib::Request&, httplib::Response& res) {
      ++subidas_;
      res.set_content("{}", "application/json");
    });
    // Counted for GET and POST alike, so the tests don't depend on which one an upload uses.
    servidor_.Post("/tovik/updatedatos2.php", [this](const httplib::Request&, httplib::Response& res) {
      ++subidas_;
      res.set_content("{}", "application/json");
    });
    puerto_ = servidor_.bind_to_any_port("127.0.0.1");
    hilo_ = std::thread([this] { servidor_.listen_after_bind(); });
    while (!servidor_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ServidorSubidas() {
    // Must come before join(): the thread sits in listen_after_bind() until the server is stopped.
    servidor_.stop();
    hilo_.join();
  }
  std::string direccion() const { return "http://127.0.0.1:" + std::to_string(puerto_) + "/"; }
  int subidas() const { return subidas_; }

 private:
  httplib::Server servidor_;
  int puerto_ = 0;
  std::thread hilo_;
  // Raised on the server's thread and read on the test's, hence atomic.
  std::atomic<int> subidas_{0};
};

// A Twitter that answers when the test says.
class TwitterDePrueba : public engine::Twitter {
 public:
  // Nothing is answered here. The request and its delegate are stored at the same index, and the
  // test calls the delegate when it wants the reply to arrive.
  void request(engine::TwitterRequest r, engine::TwitterDelegate d) override {
    pedidos.push_back(r);
    delegados.push_back(std::move(d));
  }
  void postWithImage(const std::string& m, const std::filesystem::path&, std::function<void()> listo) override {
    mensajes.push_back(m);
    // Kept so that a test can finish the tweet late, even after the shop has gone.
    tweets.push_back(std::move(listo));
  }
  bool signedIn() const override { return true; }
  const std::string& screenName() const override { return nombre; }
  std::vector<engine::TwitterRequest> pedidos;
  std::vector<engine::TwitterDelegate> delegados;
  std::vector<std::string> mensajes;
  std::vector<std::function<void()>> tweets;
  std::string nombre = "jugador";
};

// Runs the real shop scene inside the headless app. Helpers find objects by name, tap them where
// they currently are and move time by hand, while checks look at both the screen and the game
// record.
class StoreTest : public AppShellTest {
 protected:
  StoreTest() {
    for (const char* f : {"toviksounds/FX4 - Compra Propiedad.mp3", "toviksounds/Fx1 - Botones.mp3",
                          "toviksounds/FX2 - Menu Transiciones.mp3"})
      makeSound(f);
    registry.add("STORE", [](shell::AppContext& c) { return std::make_unique<shop::Store>(c); });
    // Stands in for the vending machine scene, so a test can see that it was reached without
    // running it.
    addLogging("vendingmachine");
    // Offline by default; tests about uploads or Twitter switch it on.
    online = false;
  }

  shop::Store& abrir() {
    master.NUEVAESCENA("STORE");
    ui.frames(2);
    ui.advance(1100);  // past the touch blocker
    // Belongs to the scene now showing, so it must not be used after leaving the shop.
    return static_cast<shop::Store&>(*master.requerido);
  }
  std::shared_ptr<engine::DisplayObject> buscar(const std::string& nombre) { return ui.findByName(nombre); }
  bool visible(const std::string& nombre) {
    auto o = buscar(nombre);
    // Stricter than buscar(), which also finds hidden objects: this one must be shown and not
    // faded out.
    return o && TestApp::read(*o).shown && TestApp::read(*o).alpha > 0.01;
  }
  std::string texto(const std::string& nombre) {
    auto o = buscar(nombre);
    // A readable marker, so a missing object fails the comparison instead of crashing the test.
    return o ? TestApp::read(*o).text : "<none>";
  }
  std::string etiqueta(const std::string& boton) {
    // Gives the same marker when the object exists but isn't a button.
    auto o = std::dynamic_pointer_cast<engine::Button>(buscar(boton));
    return o ? o->label() : "<none>";
  }
  void tocar(const std::string& nombre) {
    auto o = buscar(nombre);
    ASSERT_TRUE(o) << "nothing is called " << nombre;
    auto s = TestApp::read(*o);
    ui.tap(s.x, s.y);
    ui.frames(1);
  }
  void pestana(int n) {
    tocar("tab " + std::to_string(n));
    ui.advance(2500);  // the slide and the luxury sweep
  }
  // A card's button, brought into view first.
  void tocarCarta(int tab, const std::string& nombre) {
    auto vista = std::static_pointer_cast<engine::ScrollView>(buscar("tab view " + std::to_string(tab)));
    auto o = buscar(nombre);
    ASSERT_TRUE(o && vista) << nombre;
    // Scrolls so that the card's button comes to x = 160, held within the row's range. A button at
    // 500 + 40 asks for -380; one at 100 + 40 would ask for 20 and gets 0.
    vista->scrollToPosition(std::max(vista->rangeX().min, std::min(0.0, 160 - o->parent()->x - o->x)), std::nullopt,
                            0);
    ui.frames(1);
    tocar(nombre);
  }
  void si() {
    tocar("confirm yes");
    ui.advance(200);
  }
  // Loads minus frees of the sound files whose names begin with F, the shop's three among them.
  // Zero means that each load was matched by a free.
  int sonidosVivos() const {
    int n = 0;
    for (const auto& c : audio.calls())
      if (c.file.rfind("toviksounds/F", 0) == 0) n += c.action == "load" ? 1 : c.action == "free" ? -1 : 0;
    return n;
  }
  Game enDisco() {
    // A second reader with no share in the running game's record, so what it returns really came
    // from the file.
    shell::TableFiles otra(files, secrets, ui.app().random());
    return otra.loadGame(0, "es").game;
  }
};

TEST_F(StoreTest, OpensOnTheStartViewWithOnlyTheExtrasBuilt) {
  game.totalfortuna = 1234567;
  game.coins = 2500;
  abrir();
  EXPECT_EQ(texto("bills counter"), "1,234,567");
  EXPECT_EQ(texto("coins counter"), "2,500");
  EXPECT_EQ(texto("title"), "TIENDA");
  EXPECT_EQ(texto("welcome"), "        !Bienvenido!          desea comprar?");
  EXPECT_TRUE(buscar("eat something"));
  // These cards belong to tabs nobody has opened yet, so they must not exist, not merely be
  // hidden.
  for (const char* nada : {"business 1", "luxury 1", "booster 1", "stage 1", "can 1"}) EXPECT_FALSE(buscar(nada)) << nada;
  EXPECT_FALSE(visible("close bar"));
  EXPECT_TRUE(visible("menu"));

  pestana(6);
  EXPECT_EQ(texto("title"), "LATAS");
  EXPECT_FALSE(visible("menu"));
  EXPECT_TRUE(visible("close bar"));
  EXPECT_EQ(texto("tab hint"), "Las Latas tienen beneficios extras, Pruébalas!!!");
  tocar("close bar");
  ui.advance(600);
  EXPECT_EQ(texto("title"), "TIENDA");
  // The greeting changes once the player comes back from a tab.
  EXPECT_EQ(texto("welcome"), "Se le antoja                      algo más?");
  EXPECT_TRUE(visible("menu"));
  // Opened again, the tab is not built twice.
  pestana(6);
  int latas = 0;
  // Searches the whole display, because buscar() returns one object and would hide a duplicate.
  for (const auto& o : ui.display().findAll([](const engine::DisplayObject& o) { return o.name == "can 1"; })) {
    (void)o;
    ++latas;
  }
  EXPECT_EQ(latas, 1);
}

TEST_F(StoreTest, TheLuxuryTabIsMeasuredAfterItsCardsAreBuilt) {
  auto& tienda = abrir();
  // Nothing is built before the first opening, so there is no width yet.
  EXPECT_EQ(tienda.anchoContenido(2), 0);
  pestana(2);
  EXPECT_GT(tienda.anchoContenido(2), 1800);
  auto pulgar = buscar("scroll thumb");
  ASSERT_TRUE(pulgar);
  // The thumb's place depends on the row's width; worked out from a width of 0 it could be
  // infinite or not a number.
  EXPECT_TRUE(std::isfinite(pulgar->x));
  EXPECT_NEAR(pulgar->x, 20, 1);  // the sweep is back at the row's start
  EXPECT_TRUE(visible("no house"));
  EXPECT_EQ(etiqueta("house button"), "$ 1,200,000");
}

TEST_F(StoreTest, BuyingTheFirstBusinessThroughTheConfirmation) {
  game.totalfortuna = 450000;
  abrir();
  pestana(1);
  EXPECT_EQ(etiqueta("business 1"), "$ 450,000");
  tocarCarta(1, "business 1");
  EXPECT_EQ(texto("confirm message"), "Adquirir Hot Dogs por $ 450,000 TBilletes.");
  // Answering no must spend nothing and take the confirmation away, after which the same card can
  // be tapped again.
  tocar("confirm no");
  ui.advance(200);
  EXPECT_EQ(game.totalfortuna, 450000);
  EXPECT_FALSE(buscar("confirmation"));

  // Counts how often the purchase sound was played, which must be exactly once for one confirmed
  // purchase.
  const auto compras = [this] {
    const auto plays = audio.plays();
    return std::count_if(plays.begin(), plays.end(),
                         [](const auto& p) { return p.file == "toviksounds/FX4 - Compra Propiedad.mp3"; });
  };
  tocarCarta(1, "business 1");
  si();
  EXPECT_EQ(compras(), 1);
  EXPECT_EQ(game.totalfortuna, 0);
  EXPECT_EQ(game.Rnegocios[0], 9000);
  // The shop passes the purchase on to the objectives itself; no test code does it here.
  EXPECT_EQ(game.objetivos[1], 1);
  EXPECT_EQ(texto("bills counter"), "0");
  EXPECT_EQ(etiqueta("business 1"), "RE-VENDER?");
  EXPECT_TRUE(buscar("frame btncuadro3.png"));

  // Owned: the resell question instead of the confirmation.
  tocarCarta(1, "business 1");
  EXPECT_FALSE(buscar("confirmation"));
  ASSERT_TRUE(master.dialogoabierto);
  ui.advance(600);  // the dialog's pop-in
  tocar("dialog button 1");
  // Half of the 450,000 paid, and the card shows the full price again.
  EXPECT_EQ(game.totalfortuna, 225000);
  EXPECT_EQ(game.coins, 100);
  EXPECT_EQ(etiqueta("business 1"), "$ 450,000");
}

TEST_F(StoreTest, TooLittleOpensThePanelInTheItemsForm) {
  struct Caso {
    int tab;
    const char* carta;
    std::string titulo, monto;
    bool moneda, candado;
    std::string linea;
  };
  // Boosters, stages and cans show the coin, the padlock and the level that unlocks them. The
  // business and the house show the bill and have titles of their own.
  const Caso casos[] = {
      {4, "booster 1", "Necesitas TMonedas!", "1,000", true, true, "Se desbloquea en el nivel 3"},
      {5, "stage 2", "Necesitas TMonedas!", "8,000", true, true, "Se desbloquea en el nivel 11"},
      {6, "can 2", "Necesitas TMonedas!", "8,000", true, true, "Se desbloquea en el nivel 48"},
      {1, "business 5", "Un negocio muy caro para ti mi amigo!", "4,000,000", false, false, ""},
      {2, "house button", "Ups!!! casa muy costosa amigo!", "1,200,000", false, false, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.carta);
    // Each case opens a new shop with an empty purse, so every confirmed purchase ends in the
    // panel.
    abrir();
    pestana(c.tab);
    tocarCarta(c.tab, c.carta);
    si();
    ASSERT_TRUE(visible("funds panel"));
    EXPECT_EQ(texto("funds title"), c.titulo);
    EXPECT_EQ(texto("funds amount"), c.monto);
    EXPECT_EQ(visible("funds coin"), c.moneda);
    EXPECT_EQ(visible("funds bill"), !c.moneda);
    EXPECT_EQ(visible("funds padlock"), c.candado);
    if (c.candado) {
      EXPECT_EQ(texto("funds level"), c.linea);
    }
    // The hint gives way to the panel and returns when it is closed.
    EXPECT_FALSE(visible("tab hint"));
    tocar("CERRAR");
    EXPECT_FALSE(visible("funds panel"));
    EXPECT_TRUE(visible("tab hint"));
    EXPECT_EQ(game.coins, 0);
    EXPECT_EQ(game.totalfortuna, 0);
    // Leaves through the menu so that the next case starts from the start view again.
    tocar("close bar");
    ui.advance(600);
    tocar("menu");
    ui.frames(3);
  }
}

TEST_F(StoreTest, ALuxuryAboveTheHouseOffersTheNextHouseAndOnlyOneConfirmation) {
  game.lacasa = 1;
  // Exactly house 2 plus luxury 6, so the bills end at 0 once both are bought.
  game.totalfortuna = 3700000 + 600000;
  abrir();
  pestana(2);
  // Luxury 6 needs house 2 and the player has house 1, so agreeing opens the house pop-up instead
  // of buying.
  tocarCarta(2, "luxury 6");
  si();
  ASSERT_TRUE(buscar("house popup"));
  EXPECT_TRUE(ui.findText("$ 3,700,000"));
  tocar("house popup buy");
  EXPECT_FALSE(buscar("house popup"));
  // Taps on the house button during the scroll open nothing.
  for (int i = 0; i < 5; ++i) {
    ui.advance(200);
    // The button may not be found at every step of the scroll, so a missing one is passed over.
    if (auto casa = buscar("house button")) {
      auto s = TestApp::read(*casa);
      ui.tap(s.x, s.y);
    }
    EXPECT_FALSE(buscar("confirmation"));
  }
  ui.advance(1000);
  int confirmaciones = 0;
  // Counts all of them, since a second confirmation on top of the first would go unnoticed in a
  // search by name.
  for (const auto& o : ui.display().findAll([](const engine::DisplayObject& o) { return o.name == "confirmation"; })) {
    (void)o;
    ++confirmaciones;
  }
  EXPECT_EQ(confirmaciones, 1);
  EXPECT_EQ(texto("confirm message"), "Casa mejor por la suma de $ 3,700,000 TBilletes.");
  si();
  EXPECT_EQ(game.lacasa, 2);
  EXPECT_EQ(etiqueta("house button"), "$7,400,000");
  tocarCarta(2, "luxury 6");
  si();
  EXPECT_EQ(game.lujoslista[5], 1);
  EXPECT_EQ(game.totalfortuna, 0);
  EXPECT_EQ(game.lujosB, 12000);
  EXPECT_EQ(texto("luxury label 6"), "Re-Vender?");
  // Once owned, the question to resell sits in a separate label and the button's own text is
  // blank.
  EXPECT_EQ(etiqueta("luxury 6"), "");
}

TEST_F(StoreTest, BoosterCardsFollowTheirLevel) {
  // One card for each look: locked, level 3, full and on, full and off. The last differs from the
  // third only by its entry in deshabilitado.
  game.unlock = {0, 3, 5, 5, 0, 0, 0, 0};
  game.deshabilitado = {0, 0, 0, 1, 0, 0, 0, 0};
  // Pays for exactly one upgrade from level 3 and one unlock.
  game.coins = 1000 + 7200;
  abrir();
  pestana(4);
  EXPECT_EQ(etiqueta("booster 1"), "Desbloquear");
  EXPECT_TRUE(buscar("booster lock 1"));
  EXPECT_FALSE(visible("booster 1 pip 1"));
  EXPECT_EQ(etiqueta("booster 2"), "MEJORAR");
  EXPECT_EQ(texto("booster price 2"), "7,200");
  EXPECT_TRUE(visible("booster 2 pip 3"));
  EXPECT_FALSE(visible("booster 2 pip 4"));
  EXPECT_EQ(texto("booster price 3"), "FuLL");
  EXPECT_EQ(etiqueta("booster 3"), "ACTIVADO");
  EXPECT_EQ(etiqueta("booster 4"), "DESACTIVADO");
  EXPECT_TRUE(visible("booster off 4"));

  tocarCarta(4, "booster 2");
  EXPECT_EQ(texto("confirm message"), " Mejorar T.N.T. al nivel 4 por 7,200 TMonedas.");
  si();
  EXPECT_EQ(game.unlock[1], 4);
  // The upgrade from level 3 takes 4 off the starting 140.
  EXPECT_EQ(game.probabilidadespecial, 136);
  EXPECT_EQ(texto("booster price 2"), "10,000");
  EXPECT_TRUE(visible("booster 2 pip 4"));

  tocarCarta(4, "booster 1");
  si();
  EXPECT_EQ(game.unlock[0], 1);
  EXPECT_EQ(game.coins, 0);
  EXPECT_EQ(etiqueta("booster 1"), "MEJORAR");
  // The padlock is still animated after the purchase and leaves the display only when that ends.
  ui.advance(1300);
  EXPECT_FALSE(buscar("booster lock 1"));

  // The full booster switches at once, without a question.
  tocarCarta(4, "booster 3");
  EXPECT_FALSE(buscar("confirmation"));
  EXPECT_EQ(game.deshabilitado[2], 1);
  EXPECT_EQ(etiqueta("booster 3"), "DESACTIVADO");
  EXPECT_TRUE(visible("booster off 3"));
}

TEST_F(StoreTest, StagesAndCansBuyAndSelect) {
  // The price of stage 2 and of can 3, which leaves 0 at the end.
  game.coins = 8000 + 12000;
  game.Slatas = {1, 0, 0, 0, 0, 0};
  abrir();
  pestana(5);
  EXPECT_EQ(texto("stage level 2"), "Se desbloquea en el nivel 11");
  tocarCarta(5, "stage 2");
  EXPECT_EQ(texto("confirm message"), " Desbloquear El Barrio por 8,000 TMonedas.");
  si();
  EXPECT_EQ(game.fondo, 2);
  EXPECT_EQ(etiqueta("stage 2"), "Seleccionado");
  // Selecting one stage must also refresh the card of the one selected before.
  EXPECT_EQ(etiqueta("stage 1"), "Seleccionar");
  EXPECT_FALSE(buscar("stage level 2"));
  tocarCarta(5, "stage 1");  // unlocked: at once
  EXPECT_FALSE(buscar("confirmation"));
  EXPECT_EQ(game.fondo, 1);
  tocar("close bar");
  ui.advance(600);

  pestana(6);
  tocarCarta(6, "can 3");
  si();
  // Can 3 is stored as 4, one above its number.
  EXPECT_EQ(game.lata, 4);
  EXPECT_EQ(game.coins, 0);
  EXPECT_EQ(etiqueta("can 3"), "Seleccionado");
}

TEST_F(StoreTest, TextsInBothLanguages) {
  game.idioma = 2;
  // Buys the second business and nothing else; with no coins, the booster further down has to open
  // the panel.
  game.totalfortuna = 960000;
  abrir();
  EXPECT_EQ(texto("title"), "SHOP");
  EXPECT_EQ(texto("welcome"), "!Welcome! Do you want something?");
  pestana(1);
  EXPECT_EQ(texto("title"), "BUSINESS");
  tocarCarta(1, "business 2");
  EXPECT_EQ(texto("confirm message"), "To purchase Car Wash for$ 960,000TBills");
  si();
  EXPECT_EQ(etiqueta("business 2"), "RE-SELL?");
  ui.screenshot(ui.documentsDir() / "store_en.png");
  tocar("close bar");
  ui.advance(600);
  pestana(4);
  EXPECT_EQ(etiqueta("booster 1"), "UNLOCK");
  tocarCarta(4, "booster 1");
  EXPECT_EQ(texto("confirm message"), " Unlock TRat for1,000TCoins");
  si();
  EXPECT_EQ(texto("funds title"), "You Need TCoins!");
  EXPECT_EQ(texto("funds level"), "It will be unlocked at level 3");
}

TEST_F(StoreTest, TwitterRewardsArePaidOnceAndNeedAConnection) {
  TwitterDePrueba twitter;
  context.twitter = &twitter;
  game.coins = 0;
  abrir();
  pestana(3);
  tocar("follow row");  // offline
  EXPECT_TRUE(ui.findText("Necesitas conexión a internet para acceder a TWITTER!"));
  EXPECT_TRUE(twitter.pedidos.empty());
  master.aviso();
  online = true;
  // Five taps while the first request is unanswered must send only one.
  for (int i = 0; i < 5; ++i) tocar("follow row");
  ASSERT_EQ(twitter.pedidos.size(), 1u);
  EXPECT_EQ(twitter.pedidos[0].path, "friendships/create.json");
  // The reply arrives twice, and the 400 coins are still paid once.
  for (int i = 0; i < 2; ++i) twitter.delegados[0].success("follow", "jugador", nlohmann::json::object());
  EXPECT_EQ(game.coins, 400);
  EXPECT_EQ(game.social[0], 1);
  EXPECT_EQ(texto("coins counter"), "400");
  // Already rewarded, so the row no longer sends a request.
  tocar("follow row");
  EXPECT_EQ(twitter.pedidos.size(), 1u);

  tocar("tweet row");
  tocar("tweet row");
  ASSERT_EQ(twitter.tweets.size(), 1u);
  // A search limited to position 0, so this checks how the message begins.
  EXPECT_EQ(twitter.mensajes[0].rfind("Descarguen este juego", 0), 0u);
  // Posted after the shop was left: the record still gets it.
  tocar("close bar");
  ui.advance(600);
  tocar("menu");
  ui.frames(3);
  // The scene is gone by now, so the callback has to work on the record without it: 400 + 300
  // makes 700.
  twitter.tweets[0]();
  EXPECT_EQ(game.coins, 700);
  EXPECT_EQ(game.social[1], 1);
  context.twitter = nullptr;
}

TEST_F(StoreTest, EatSomethingNeedsNoConnectionAndTheExchangeCounts) {
  // One bill short of the first exchange row, so the notice shows and the pop-up stays open.
  game.totalfortuna = 99999;
  game.coins = 10;
  abrir();
  pestana(3);
  tocar("exchange");
  ui.advance(600);
  ASSERT_TRUE(buscar("exchange popup"));
  tocar("exchange 1");
  EXPECT_TRUE(ui.findText("Para conseguir estas TMonedas necesitas más TBilletes..."));
  EXPECT_TRUE(buscar("exchange popup"));
  EXPECT_EQ(game.coins, 10);
  master.aviso();
  game.totalfortuna = 100000;
  tocar("exchange 1");
  EXPECT_FALSE(buscar("exchange popup"));
  EXPECT_EQ(game.totalfortuna, 0);
  // The record has the full amount at once; only the counter on screen takes time to catch up.
  EXPECT_EQ(game.coins, 1510);
  // The first reading is taken before time moves, so it still shows the old 10 coins.
  std::vector<std::string> vistos{texto("coins counter")};
  // Twelve steps of 50 ms cover the whole count, and only changed readings are kept.
  for (int i = 0; i < 12; ++i) {
    ui.advance(50);
    if (texto("coins counter") != vistos.back()) vistos.push_back(texto("coins counter"));
  }
  EXPECT_EQ(vistos.front(), "10");
  EXPECT_EQ(vistos.back(), "1,510");
  EXPECT_EQ(texto("bills counter"), "0");
  EXPECT_GE(vistos.size(), 6u);  // counted up in steps, not at once

  tocar("eat something");  // offline
  ui.frames(3);
  EXPECT_EQ(master.actual, "vendingmachine");
}

TEST_F(StoreTest, EveryWayOutSavesAndUploadsAndLeavesNothingRunning) {
  ServidorSubidas servidor;
  settings.server = servidor.direccion();
  online = true;
  // Gives the back key its handler, without which the last case's ui.back() would have nothing to
  // lead it out of the shop.
  shell::servicios::TeclaAtras atras(context, nullptr);
  atras.instalar();
  struct Caso {
    const char* salida;
    int sustento;
    const char* destino;
  };
  // Play leads to the game only when the hero has eaten: with sustento at 0 it goes to the vending
  // machine.
  const Caso casos[] = {{"menu", 5, "menu"},
                        {"play", 5, "transjugar"},
                        {"play", 0, "vendingmachine"},
                        {"eat something", 5, "vendingmachine"},
                        {"back", 5, "menu"}};
  int subidas = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.salida) + " " + std::to_string(c.sustento));
    game.sustento = c.sustento;
    game.totalfortuna = 450000;
    // Takes the business away again in memory, so each round makes a real purchase before leaving.
    game.Rnegocios[0] = game.Mnegocios[0] = 0;
    game.totalnegocios = game.negocios = 0;
    game.objetivos[1] = 1;  // no banner left behind
    abrir();
    pestana(1);
    tocarCarta(1, "business 1");
    si();
    // Without this purchase the check on the saved file below would prove nothing.
    ASSERT_EQ(game.Rnegocios[0], 9000);
    tocar("close bar");
    ui.advance(600);
    if (std::string(c.salida) == "eat something") {
      pestana(3);
      tocar("eat something");
    } else if (std::string(c.salida) == "back") {
      ui.back();
    } else {
      tocar(c.salida);
    }
    ui.frames(3);
    EXPECT_EQ(master.actual, c.destino);
    EXPECT_EQ(enDisco().Rnegocios[0], 9000);
    // The upload runs in real time on another thread, so this waits up to about a second and keeps
    // the frames going meanwhile.
    for (int i = 0; i < 200 && servidor.subidas() <= subidas; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      ui.frames(1);
    }
    // Raises the expected count by one for each way out, so a missing upload fails here, and so
    // does a second one that has already arrived.
    EXPECT_EQ(servidor.subidas(), ++subidas);
    EXPECT_EQ(ui.app().tweens().live(), 0u);
    EXPECT_EQ(sonidosVivos(), 0);
    enDisco();
    // Clears the income in the saved file too. Otherwise the next round would find the 9,000 left
    // by this one and pass even if its own way out saved nothing.
    game.Rnegocios[0] = 0;
    ASSERT_TRUE(tables.saveGame(game));
  }
}

}  // namespace
}  // namespace tovik::testing
