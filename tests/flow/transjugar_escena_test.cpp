// The level card scene, headless on the virtual clock: the level it sets up, its panel
// in both languages, PLAY's latch and hand-over, jail, gifts, the police film, the server
// time with the free video and the vault, and replies of earlier visits.
#include <string>

#include "flow/rules/boveda.hpp"
#include "shell/data/niveles.hpp"
#include "flow/rules/tarjeta.hpp"
#include "shell/servicios/tecla_atras.hpp"
#include "transjugar_fixture.hpp"

namespace tovik::testing::flujo {
namespace {

// Drives the real card on the virtual clock. Tests that loop over cases go back to the menu at the
// end of each pass, so that the next opening builds a new card, while game carries over unless the
// case sets it again.
class TarjetaTest : public FlujoTest {
 protected:
  // A player past the first levels' helps and gifts, unless a test says otherwise.
  void SetUp() override {
    // Level 4 is entry 3 of the level file, which is why several tests edit arr[3]. The 8 rations
    // give the 92 % hunger and the 7 left after a paid round.
    game.levelcompleto = 4;
    game.sustento = 8;
    yaVioLasAyudas(game);
  }
  // Takes the Game as a parameter so that a test which replaces the whole record can mark the
  // helps as seen again.
  static void yaVioLasAyudas(Game& g) {
    // The list holds addresses because a loop over the flags themselves would set copies.
    for (bool* visto : {&g.menuayudasayuda, &g.storemostradoayuda, &g.latasayudamostrada, &g.bombasayuda,
                        &g.lujosayudasayuda, &g.motivacionafb1, &g.motivacionafb2, &g.motivacionafb3}) {
      *visto = true;
    }
  }
  // Closes every advice overlay page by page.
  void cerrarAyudas() {
    // Bounded to ten pages so that an advice which never closes fails the test instead of hanging
    // it.
    for (int i = 0; i < 10 && buscar("boton-ayuda"); ++i) {
      tocar("boton-ayuda");
      ui.advance(600);
    }
  }
  void pasarRegalo() {
    // Does nothing on a level without a gift, so a test can call it for all its cases.
    if (!buscar("gift power-up")) return;
    tocar("ok");
    ui.advance(700);
  }
  // The card fully in: panel faded in, title slid down.
  void abrirTarjeta() {
    abrir("transjugar");
    ui.advance(700);
  }
  // Cuts the full level file down to its first rows and gives the last one mode 1 and a target of
  // its own. filas must be at least 1, because the last row left is written to.
  void guardarArchivoNiveles(int filas, int targetUltima) {
    auto arr = niveles::archivo();
    arr.erase(arr.begin() + filas, arr.end());
    arr.back()["1"] = 1;
    arr.back()["2"] = targetUltima;
    ASSERT_TRUE(tables.saveTable(arr, "zidevuda.json"));
  }
  bool hayTexto(const std::string& t) { return bool(texto(t)); }
};

TEST_F(TarjetaTest, BuildsTheLevelFromTheDownloadedFileOrTheBuiltInTable) {
  struct Caso {
    int filasArchivo;  // 0: no downloaded file
    int nivel;
    bool fin;
    std::int64_t target;  // expected when the level plays
  };
  const Caso casos[] = {
      {0, 6, false, niveles::fila(6)->target},
      {0, 200, false, niveles::fila(200)->target},
      {0, 201, true, 0},
      {50, 50, false, 777777},
      {50, 51, true, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE("file rows " + std::to_string(c.filasArchivo) + ", level " + std::to_string(c.nivel));
    // Removed for each case, so that 0 rows really means the built-in table and not the file of
    // the case before.
    files.remove("zidevuda.json");
    if (c.filasArchivo) guardarArchivoNiveles(c.filasArchivo, 777777);
    game.levelcompleto = c.nivel;
    // A marker that no level has, to show whether the card wrote its settings.
    game.target = -1;
    game.idioma = 2;
    aperturas.clear();
    abrirTarjeta();
    if (c.fin) {
      EXPECT_EQ(game.target, -1) << "nothing is written past the last level";
      EXPECT_TRUE(hayTexto(
          "Wow! your are at the end for this moment, but we are working so hard on the next levels...give us just few "
          "days please!"));
      EXPECT_FALSE(buscar("jugar"));
      // With the 700 ms of the opening, this reaches 9.7 s without the menu; the next step ends at
      // 10.3 s, so the card leaves by itself between the two.
      ui.advance(9000);
      EXPECT_EQ(aperturas["menu"], 0);
      ui.advance(600);
      EXPECT_EQ(aperturas["menu"], 1);
      // The card has already gone to the menu by itself, so the exit below is not needed.
      continue;
    }
    EXPECT_EQ(game.target, c.target);
    EXPECT_TRUE(hayTexto("Level " + std::to_string(c.nivel)));
    EXPECT_TRUE(visible("jugar"));
    if (c.filasArchivo) {
      EXPECT_TRUE(hayTexto("TARGET: $ 777,777"));
    }
    master.QUITAESCENA("transjugar", "fade");
    master.NUEVAESCENA("menu", "fade");
    ui.frames(1);
  }
}

TEST_F(TarjetaTest, PanelTextsInBothLanguages) {
  struct Caso {
    int idioma;
    const char* titulo;
    const char* play;
    const char* objetivo;
    const char* hambre;
  };
  const Caso casos[] = {
      {1, "Nivel 4", "JUGAR", "OBJETIVO: $ 84,000", "HAMBRE  92 %"},
      {2, "Level 4", "PLAY", "TARGET: $ 84,000", "HUNGRY  92 %"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma);
    game.idioma = c.idioma;
    // Fixes level 4 so the texts are known: mode 1, target 84,000, and among the difficulties only
    // field "4" set, which lights the multicolour sign and leaves the other checked sign at 0.3.
    auto arr = niveles::archivo();
    arr[3]["1"] = 1;
    arr[3]["2"] = 84000;
    arr[3]["3"] = 0;
    arr[3]["4"] = 10;
    arr[3]["5"] = 0;
    ASSERT_TRUE(tables.saveTable(arr, "zidevuda.json"));
    abrirTarjeta();
    EXPECT_TRUE(hayTexto(c.titulo));
    EXPECT_TRUE(hayTexto(c.play));
    EXPECT_TRUE(hayTexto(c.objetivo));
    EXPECT_TRUE(hayTexto(c.hambre));
    // The multicolour sign is lit; touching a sign opens the info panel with its line.
    EXPECT_NEAR(TestApp::read(*buscar("senalcolores.png")).alpha, 1.0, 1e-9);
    EXPECT_NEAR(TestApp::read(*buscar("senal.png")).alpha, 0.3, 1e-9);
    tocar("senalcolores.png");
    ui.advance(700);
    ASSERT_TRUE(visible("difficulty line"));
    const auto linea = std::static_pointer_cast<engine::Text>(buscar("difficulty line"))->text();
    EXPECT_EQ(linea, c.idioma == 2 ? "DIFICULTY:  SOME COINS WILL BE CHANGING ITS COLOR! "
                                   : "DIFICULTAD:  ALGUNAS MONEDAS estarán CAMBIANDO DE COLOR! ");
    master.QUITAESCENA("transjugar", "fade");
    master.NUEVAESCENA("menu", "fade");
    ui.frames(1);
  }
}

TEST_F(TarjetaTest, HungerDisplay) {
  struct Caso {
    int sustento;
    const char* texto;  // nullptr: hidden
  };
  // The percentage is 100 less the rations and stops at 0: 8 gives 92, 99 gives 1, and 100 up to
  // 980 give 0. From 981 the line is hidden.
  const Caso casos[] = {{8, "HAMBRE  92 %"}, {99, "HAMBRE  1 %"}, {100, "HAMBRE  0 %"}, {980, "HAMBRE  0 %"},
                        {981, nullptr}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.sustento);
    game.sustento = c.sustento;
    abrirTarjeta();
    if (c.texto) {
      EXPECT_TRUE(visible("hunger"));
      EXPECT_EQ(std::static_pointer_cast<engine::Text>(buscar("hunger"))->text(), c.texto);
    } else {
      EXPECT_FALSE(visible("hunger"));
    }
    master.QUITAESCENA("transjugar", "fade");
    master.NUEVAESCENA("menu", "fade");
    ui.frames(1);
  }
}

TEST_F(TarjetaTest, PlayChargesOnceOnADoubleTapAndStartsTheRoundWithTheCan) {
  game.levelcompleto = 10;
  game.REGALO[8] = 0;
  abrirTarjeta();
  // The positions are read before PLAY is touched, so the later taps can be aimed by coordinates
  // even if the buttons stop answering to their names.
  auto menu = TestApp::read(*buscar("menu"));
  auto buy = TestApp::read(*buscar("buy"));
  // The first tap has to latch the card. The second tap and those on the menu and the shop fall
  // within the half second before the switch, and must neither charge again nor open another
  // scene.
  tocarDosVeces("jugar");
  ui.tap(menu.x, menu.y);
  ui.tap(buy.x, buy.y);
  ui.advance(600);
  EXPECT_EQ(game.sustento, 7);
  EXPECT_EQ(game.REGALO[8], 1) << "the PLAY counter moves once";
  EXPECT_EQ(aperturas["jugar2"], 1);
  EXPECT_EQ(aperturas["menu"], 0);
  EXPECT_EQ(aperturas["STORE"], 0);
  EXPECT_EQ(actual(), "jugar2");
  EXPECT_FALSE(master.anterior.has_value()) << "the can's switch leaves the previous scene as it was";
  ASSERT_TRUE(lata->sprite());
  ui.advance(2000);
  EXPECT_GT(lata->sprite()->alpha, 0.5) << "the can slides in";
  EXPECT_FALSE(buscar("card panel")) << "the card's objects went half a second after PLAY";
}

TEST_F(TarjetaTest, BackKeyDuringPlaysHalfSecondChargesNothing) {
  game.levelcompleto = 10;
  abrirTarjeta();
  // The charge belongs to the end of the half second, not to the touch. Cancelling the timers in
  // between therefore leaves the rations and the PLAY counter as they were.
  tocar("jugar");
  // What the back key does on the card: cancel-all, then the menu.
  ui.app().tweens().cancelAll();
  master.QUITAESCENA("transjugar", "fade");
  master.NUEVAESCENA("menu", "fade");
  // Goes well past the half second, so a charge that had survived the cancel would show.
  ui.advance(1000);
  EXPECT_EQ(game.sustento, 8);
  EXPECT_EQ(game.REGALO[8], 0);
  EXPECT_EQ(aperturas["jugar2"], 0);
}

TEST_F(TarjetaTest, JailBeforeAnyCharge) {
  struct Caso {
    std::int64_t haceSegundos;
    const char* destino;
    int sustento;
    bool conLata;
  };
  // The sentence lasts through second 600 and ends at 601. The jail check comes before the
  // payments, so only the freed player loses fries and coins.
  const Caso casos[] = {{600, "arrestado", 8, false}, {601, "jugar2", 7, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.haceSegundos);
    // A new record for each case, since the played round spends fries and coins and clears the
    // arrest.
    game = Game{};
    yaVioLasAyudas(game);
    game.levelcompleto = 10;
    game.papas = 3;
    game.coins = 1000;
    game.arrestado = true;
    game.fechaarresto = ahora - c.haceSegundos;
    // The way to jail records a previous scene and the can's switch does not, so the field has to
    // start empty for the check below to tell them apart.
    master.anterior.reset();
    aperturas.clear();
    abrirTarjeta();
    master.ex7 = true;
    tocar("jugar");
    ui.advance(600);
    EXPECT_EQ(aperturas[c.destino], 1);
    EXPECT_EQ(master.anterior.has_value(), !c.conLata);
    if (std::string(c.destino) == "arrestado") {
      EXPECT_EQ(game.papas, 3) << "no fries for a round he does not play";
      EXPECT_EQ(game.coins, 1000) << "no extra seconds charged";
      EXPECT_EQ(game.REGALO[8], 0) << "no gift count";
      EXPECT_EQ(game.arrestado, std::optional<bool>(true));
    } else {
      EXPECT_EQ(game.papas, 2);
      // The extra seconds asked for through ex7 cost 350: 1,000 - 350.
      EXPECT_EQ(game.coins, 650);
      EXPECT_EQ(game.arrestado, std::optional<bool>(false));
      EXPECT_EQ(game.fechaarresto, std::optional<std::int64_t>(0));
    }
    // The two cases end in different scenes, so the current one is removed whichever it is.
    master.QUITAESCENA(master.actual, "fade");
  }
}

// With no rations the card gives way to the vending machine at once, before its panel or a gift is
// drawn.
TEST_F(TarjetaTest, StarvingPlayerGoesToTheVendingMachine) {
  game.sustento = 0;
  abrir("transjugar");
  ui.frames(2);
  EXPECT_EQ(aperturas["vendingmachine"], 1);
  EXPECT_EQ(actual(), "vendingmachine");
  EXPECT_FALSE(buscar("jugar"));
  EXPECT_FALSE(buscar("gift power-up"));
}

TEST_F(TarjetaTest, PoliceFilmPlaysOnOverTheVendingMachine) {
  auto arr = niveles::archivo();
  arr[3]["policia"] = 2;
  arr[3]["limitepolicia"] = {1, 1, 1, 2};
  ASSERT_TRUE(tables.saveTable(arr, "zidevuda.json"));
  game.sustento = 0;
  abrir("transjugar");
  ui.frames(2);
  EXPECT_EQ(actual(), "vendingmachine");
  // The visit is counted and the police setting written even though the card gives way at once,
  // and the film goes on above the new scene.
  EXPECT_EQ(game.viocinemapolicia, std::optional<int>(1));
  EXPECT_EQ(game.policia, std::optional<int>(2));
  EXPECT_TRUE(buscar("police film"));
  // Long enough for the film to end; its help follows only then, over whichever scene is up.
  ui.advance(12000);
  EXPECT_FALSE(buscar("police film"));
  EXPECT_EQ(vecesTraza("ayuda policia"), 1);
}

// The back key leaves the card for the menu: the card's advice goes with it, and the
// menu's own back key (its quit dialog) is not covered by it.
// The three signs stand 90 apart; their labels used to run into each other.
TEST_F(TarjetaTest, SignLabelsStayWithinTheirSignsInBothLanguages) {
  for (int idioma : {1, 2}) {
    SCOPED_TRACE(idioma);
    game.idioma = idioma;
    abrirTarjeta();
    // Lies far to the left so that the first label has no neighbour to clear.
    double derechaAnterior = -1e9;
    for (const auto& senal : flow::kSenales) {
      auto t = texto(std::string(senal.etiqueta(idioma)));
      ASSERT_TRUE(t);
      const auto c = TestApp::read(*t);
      // The signs are 90 apart, so a label of at most 86 leaves room on both sides. The next check
      // measures the real gap, from the left edge of this label to the right edge of the one
      // before, and asks for more than 2.
      EXPECT_LE(t->width, 86);
      EXPECT_GT(c.x - t->width / 2, derechaAnterior + 2) << senal.etiqueta(idioma);
      derechaAnterior = c.x + t->width / 2;
    }
    master.QUITAESCENA("transjugar", "fade");
    master.NUEVAESCENA("menu", "fade");
    ui.frames(2);
  }
}

TEST_F(TarjetaTest, TheCardsAdviceGoesWhenTheBackKeyLeavesTheCard) {
  game.levelcompleto = 1;  // the mission's advice, at every visit of level 1
  shell::servicios::TeclaAtras tecla(context, lata.get());
  tecla.instalar();
  abrirTarjeta();
  ASSERT_TRUE(buscar("ayuda"));
  ui.back();
  ui.frames(2);
  EXPECT_EQ(master.actual, "menu");
  EXPECT_FALSE(buscar("ayuda"));
  ui.advance(2500);  // past the switch's touch blocker
  // The first press left the card; this one belongs to the menu and must reach its quit dialog
  // with no advice in the way.
  ui.back();
  ui.frames(2);
  EXPECT_TRUE(master.dialogoabierto);
  EXPECT_FALSE(buscar("ayuda"));
}

TEST_F(TarjetaTest, GiftScreenAtLevelTwoEveryVisitThenThePanel) {
  // A new record in which no help has been seen, unlike the one the fixture prepares.
  game = Game{};
  game.levelcompleto = 2;
  game.idioma = 2;
  for (int visita = 1; visita <= 2; ++visita) {
    SCOPED_TRACE(visita);
    abrirTarjeta();
    EXPECT_TRUE(hayTexto("A GIFT!!!"));
    EXPECT_TRUE(hayTexto("This T.N.T. it's fully loaded with the maximum power!"));
    // The gift sets the amounts and does not add them up: on the second visit they are still 5 and
    // 2.
    EXPECT_EQ(game.REGALO[1], 5);
    EXPECT_EQ(game.REGALO[9], 2);
    EXPECT_FALSE(buscar("jugar")) << "no panel behind the gift";
    EXPECT_FALSE(buscar("ayuda")) << "the level's help comes with the panel";
    tocar("ok");
    ui.advance(700);
    EXPECT_TRUE(buscar("ayuda"));
    cerrarAyudas();
    EXPECT_FALSE(buscar("gift power-up"));
    EXPECT_TRUE(visible("jugar"));
    master.QUITAESCENA("transjugar", "fade");
    master.NUEVAESCENA("menu", "fade");
    ui.frames(1);
  }
  // The gift returns at each visit, but over both visits each of these two helps is shown a single
  // time.
  EXPECT_EQ(vecesTraza("ayuda menu"), 1);
  EXPECT_EQ(vecesTraza("ayuda fb"), 1);
}

TEST_F(TarjetaTest, PoliceFilmOutlivesTheCardsCancelAllThenTheWalkIn) {
  auto arr = niveles::archivo();
  arr[3]["policia"] = 2;
  arr[3]["limitepolicia"] = {1, 1, 1, 2};
  ASSERT_TRUE(tables.saveTable(arr, "zidevuda.json"));

  abrirTarjeta();
  EXPECT_EQ(game.viocinemapolicia, std::optional<int>(1));
  EXPECT_TRUE(buscar("police film"));
  // The film keeps every touch from the card; the back key leaves it (cancel-all, menu).
  ui.app().tweens().cancelAll();
  master.QUITAESCENA("transjugar", "fade");
  master.NUEVAESCENA("menu", "fade");
  ui.advance(6000);
  EXPECT_EQ(aperturas["menu"], 1);
  ASSERT_TRUE(buscar("police film"));
  EXPECT_EQ(vecesTraza("ayuda policia"), 0);
  ui.advance(6000);
  EXPECT_FALSE(buscar("police film"));
  EXPECT_EQ(vecesTraza("ayuda policia"), 1);
  cerrarAyudas();

  // From the fourth police visit: the walk-in, no film, no help.
  game.viocinemapolicia = 3;
  game.levelcompleto = 4;
  abrirTarjeta();
  EXPECT_FALSE(buscar("police film"));
  ASSERT_TRUE(buscar("policeman"));
  ui.advance(4500);
  EXPECT_GT(TestApp::read(*buscar("policeman")).alpha, 0.5);
  EXPECT_EQ(vecesTraza("ayuda policia"), 1);
}

// The server time's two checks as the card shows them.
TEST_F(TarjetaTest, FreeVideoBadgeAndVaultFromTheServerTime) {
  const std::int64_t T = 1'900'000'000;
  servidor.hora(T);
  enLinea = true;
  struct Caso {
    int nivel;
    std::optional<std::int64_t> ultimagratis;
    std::optional<std::int64_t> ultimaboveda;
    bool insignia;
    const char* boveda;  // the vault line: nullptr without a button
    std::optional<std::int64_t> ultimabovedaDespues;
  };
  // The badge needs level 4 and more than 7,200 s since the last video: exactly 7,200 is still too
  // early. The vault is open at exactly 21,600 s, and its wait is rounded up to whole minutes, so
  // one second left reads as 1 minute. An opened vault stores 0.
  const Caso casos[] = {
      {3, std::nullopt, std::nullopt, false, nullptr, std::nullopt},
      {4, std::nullopt, std::nullopt, true, nullptr, std::nullopt},
      {4, T - 7200, std::nullopt, false, nullptr, std::nullopt},
      {4, T - 7201, std::nullopt, true, nullptr, std::nullopt},
      {29, T, T - 3600, false, "Wait 5 hours  0 minutes ", T - 3600},
      {29, T, T - 21599, false, "Wait 0 hours  1 minutes ", T - 21599},
      {29, T, T - 21600, false, "               Entrar!", 0},
      {29, T, std::nullopt, false, "               Entrar!", 0},
  };
  game.idioma = 2;
  for (const auto& c : casos) {
    SCOPED_TRACE("level " + std::to_string(c.nivel) + " vault " + std::to_string(c.ultimaboveda.value_or(-1)));
    game.levelcompleto = c.nivel;
    game.fechaultimagratis = c.ultimagratis;
    game.ultimaboveda = c.ultimaboveda;
    // The count runs on through the whole loop, so the difference shows that a visit asks for the
    // time once.
    const int antes = servidor.pedidos();
    abrirTarjeta();
    // A gift screen would hold back the panel on which the badge and the vault are drawn.
    pasarRegalo();
    auto* tarjeta = dynamic_cast<flow::Transjugar*>(master.requerido);
    ASSERT_TRUE(tarjeta);
    // The time comes over the network, so the test waits for it before looking at what depends on
    // it.
    ASSERT_TRUE(esperar([&] { return tarjeta->horaServidor().has_value(); }));
    EXPECT_EQ(servidor.pedidos(), antes + 1);
    EXPECT_EQ(bool(buscar("free video")), c.insignia);
    EXPECT_EQ(bool(buscar("modotbilletes")), c.boveda != nullptr);
    if (c.boveda) {
      EXPECT_TRUE(hayTexto(c.boveda));
    }
    EXPECT_EQ(game.ultimaboveda, c.ultimabovedaDespues);
    // Asks the case and not the game: by now the card has replaced an absent date by 0, and the
    // notice belongs to the visit that found none.
    EXPECT_EQ(bool(buscar("vault notice")), c.boveda && !c.ultimaboveda);
    master.QUITAESCENA("transjugar", "fade");
    master.NUEVAESCENA("menu", "fade");
    ui.frames(1);
  }
}

TEST_F(TarjetaTest, VaultButtonEntersOnlyWithTheServerTime) {
  const std::int64_t T = 1'900'000'000;
  servidor.hora(T);
  game.levelcompleto = 30;
  // 30,000 s is past the six hours, so only the missing server time can keep the vault shut on the
  // first visit.
  game.ultimaboveda = T - 30000;

  // Offline card: the button answers with the offline dialog.
  abrirTarjeta();
  tocar("modotbilletes");
  EXPECT_TRUE(hayTexto("Desconectado"));
  // Closes the offline dialog, which would otherwise still be open for the second visit.
  master.aviso();
  EXPECT_EQ(aperturas["modotbilletes"], 0);
  master.QUITAESCENA("transjugar", "fade");

  enLinea = true;
  abrirTarjeta();
  auto* tarjeta = dynamic_cast<flow::Transjugar*>(master.requerido);
  ASSERT_TRUE(tarjeta);
  ASSERT_TRUE(esperar([&] { return tarjeta->horaServidor().has_value(); }));
  EXPECT_EQ(game.ultimaboveda, std::optional<std::int64_t>(0));
  tocar("modotbilletes");
  ui.frames(2);
  EXPECT_EQ(aperturas["modotbilletes"], 1);
  // Entering stores the server's time in place of the 0, and the next six hours count from there.
  EXPECT_EQ(game.ultimaboveda, std::optional<std::int64_t>(T));
}

TEST_F(TarjetaTest, ReplyForAnEarlierVisitIsIgnored) {
  const std::int64_t T = 1'900'000'000;
  enLinea = true;
  game.levelcompleto = 29;
  game.ultimaboveda = T - 100;
  // Replies are held back so that the first visit's answer can arrive while the second card is up.
  // It would make 30,100 s since the last entry and open the vault; the second answer makes 100 s
  // and leaves it waiting.
  servidor.retener();
  servidor.horaDelPedido(1, T + 30000);  // the first visit's answer would open the vault
  servidor.horaDelPedido(2, T);

  abrirTarjeta();
  ASSERT_TRUE(servidor.esperarPedidos(1));
  master.QUITAESCENA("transjugar", "fade");
  master.NUEVAESCENA("menu", "fade");
  ui.frames(1);
  abrirTarjeta();
  ASSERT_TRUE(servidor.esperarPedidos(2));
  auto* tarjeta = dynamic_cast<flow::Transjugar*>(master.requerido);
  ASSERT_TRUE(tarjeta);

  servidor.liberarHasta(1);
  // The late reply must have been handled before the next checks, or they would pass simply
  // because nothing had arrived yet.
  ASSERT_TRUE(drenar(1));
  EXPECT_FALSE(tarjeta->horaServidor().has_value());
  EXPECT_EQ(game.ultimaboveda, std::optional<std::int64_t>(T - 100));

  servidor.liberarHasta(2);
  ASSERT_TRUE(esperar([&] { return tarjeta->horaServidor().has_value(); }));
  EXPECT_EQ(tarjeta->horaServidor(), std::optional<std::int64_t>(T));
  EXPECT_EQ(game.ultimaboveda, std::optional<std::int64_t>(T - 100));
  EXPECT_TRUE(buscar("vault wait"));
}

TEST_F(TarjetaTest, ExtraSecondsConfirmedThenChargedAtPlay) {
  game.levelcompleto = 35;
  // Too few for the extra seconds: the first offer raises them to 350, which is the price, so PLAY
  // leaves exactly 0.
  game.coins = 100;
  abrirTarjeta();
  EXPECT_EQ(game.coins, 350) << "the first offer tops the coins up";
  EXPECT_EQ(vecesTraza("ayuda extratime"), 1);
  cerrarAyudas();
  tocar("extra time");
  ui.advance(500);  // the dialog's pop-in
  tocar("dialog button 1");
  // The confirmation marks the wish and lights the button; the round is still to be started with
  // PLAY.
  EXPECT_EQ(master.ex7, std::optional<bool>(true));
  EXPECT_TRUE(visible("extra time highlight"));
  tocar("jugar");
  ui.advance(600);
  EXPECT_EQ(game.coins, 0);
  EXPECT_EQ(aperturas["jugar2"], 1);
}


TEST_F(TarjetaTest, FreeVideoOutcomeSetsWhenTheBadgeComesBack) {
  const std::int64_t T = 1'900'000'000;
  servidor.hora(T);
  enLinea = true;
  struct Caso {
    const char* resultado;
    std::optional<std::int64_t> despues;
  };
  // The stored date decides when the 7,200 s are over. An error stores 0, so the badge is due at
  // once; an unfinished video stores T - 3600, so half of the wait is already behind; "nitido"
  // writes no date.
  const Caso casos[] = {{"", T}, {"error", 0}, {"incompleto", T - 3600}, {"nitido", std::nullopt}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.resultado);
    game.fechaultimagratis.reset();
    int videos = 0;
    // Stands in for the video player and answers inside the call, so the result is stored by the
    // time the tap returns. It refers to locals of this pass and is replaced at the start of the
    // next one.
    master.VIDEOGRATIS = [&](shell::VideoListener escucha) {
      ++videos;
      shell::VideoResult r;
      r.phase = c.resultado;
      escucha(r);
    };
    abrirTarjeta();
    auto* tarjeta = dynamic_cast<flow::Transjugar*>(master.requerido);
    ASSERT_TRUE(tarjeta);
    ASSERT_TRUE(esperar([&] { return tarjeta->horaServidor().has_value(); }));
    tocar("free video");
    EXPECT_EQ(videos, 1);
    // The badge goes for each of the four outcomes; the date only matters to a later visit.
    EXPECT_FALSE(buscar("free video"));
    EXPECT_EQ(game.fechaultimagratis, c.despues);
    master.QUITAESCENA("transjugar", "fade");
    master.NUEVAESCENA("menu", "fade");
    ui.frames(1);
  }
}

TEST_F(TarjetaTest, RainOnWaterLevelsWithItsHelpOnce) {
  auto arr = niveles::archivo();
  arr[3]["agua"] = 3;
  ASSERT_TRUE(tables.saveTable(arr, "zidevuda.json"));
  int empieza = 0, para = 0;
  // Both hooks are replaced by counters, so that starts and stops can be matched visit by visit.
  master.animaciondelluvia = [&] { ++empieza; };
  master.DEJADELLOVER = [&] { ++para; };
  for (int visita = 1; visita <= 2; ++visita) {
    SCOPED_TRACE(visita);
    abrirTarjeta();
    EXPECT_EQ(empieza, visita);
    EXPECT_EQ(game.agua, std::optional<int>(3));
    cerrarAyudas();
    tocar("menu");
    ui.frames(2);
    EXPECT_EQ(para, visita) << "leaving the card stops the rain";
  }
  EXPECT_EQ(vecesTraza("ayuda lluvia"), 1);
  EXPECT_TRUE(game.infodelluvia);
}

// The player is not linked: offline the band shows a note, online it offers to connect. The band
// itself is there both times.
TEST_F(TarjetaTest, FriendsBandOfflineNoteOrTheConnectButton) {
  for (bool online : {false, true}) {
    SCOPED_TRACE(online);
    enLinea = online;
    abrirTarjeta();
    EXPECT_EQ(bool(texto("Desconectado")), !online);
    EXPECT_EQ(bool(buscar("connect")), online);
    EXPECT_TRUE(buscar("friends band"));
    master.QUITAESCENA("transjugar", "fade");
    master.NUEVAESCENA("menu", "fade");
    ui.frames(1);
  }
}

TEST_F(TarjetaTest, PlayShowsTheGoalBannerAndTheFriesGoing) {
  game.levelcompleto = 10;
  game.papas = 2;
  abrirTarjeta();
  EXPECT_FALSE(visible("goal banner title"));
  tocar("jugar");
  // The banner and the "-1" appear with the touch, but the fries are taken only when the half
  // second is over.
  EXPECT_TRUE(visible("goal banner title"));
  ASSERT_TRUE(buscar("fries spent"));
  EXPECT_EQ(std::static_pointer_cast<engine::Text>(buscar("fries spent"))->text(), "-1");
  ui.advance(600);
  EXPECT_EQ(game.papas, 1);
  EXPECT_EQ(game.sustento, 8) << "the fries paid, not the rations";
}

TEST_F(TarjetaTest, LinkedPlayersFriendsOnThisLevelKeptForTheWonScreen) {
  struct Caso {
    int idioma;
    int modo;
    std::string respuesta;
    std::size_t nombres;         // rows drawn
    std::size_t filasGuardadas;  // rows kept in `res`
    const char* texto;           // shown somewhere in the band
  };
  // Scores are sent as text, so the amounts on the card also prove that they are converted.
  auto filas = [](int n) {
    nlohmann::json arr = nlohmann::json::array();
    for (int i = 1; i <= n; ++i) arr.push_back({{"nombre", "Amigo" + std::to_string(i)}, {"score", "1250"}, {"idfacebook", "0"}});
    return arr.dump();
  };
  // At most four names are drawn, while the whole answer is kept: six rows come in, four are
  // shown, six are stored. An empty list is a valid answer, stored with size 0 and shown with its
  // own sentence.
  const Caso casos[] = {
      {1, 1, filas(6), 4, 6, "$ 1,250"},
      {2, 2, filas(3), 3, 3, "1250 TCoins."},
      {1, 2, filas(1), 1, 1, "1,250 TMonedas."},
      {2, 1, "[]", 0, 0,
       "Wow! It's look like you let your Facebook's friends behind, THERE'S NOT ANY FRIEND AT THIS LEVEL! "},
  };
  enLinea = true;
  game.idfacebook = "900";
  game.access_token = "token";
  for (const auto& c : casos) {
    SCOPED_TRACE(c.respuesta);
    auto arr = niveles::archivo();
    arr[3]["1"] = c.modo;
    ASSERT_TRUE(tables.saveTable(arr, "zidevuda.json"));
    game.idioma = c.idioma;
    // Cleared so that the wait below ends on this case's answer and not on the list of the case
    // before.
    game.res.reset();
    servidor.ranking(c.respuesta);
    abrirTarjeta();
    ASSERT_TRUE(esperar([&] { return game.res.has_value(); }));
    EXPECT_EQ(game.res->size(), c.filasGuardadas);
    const auto nombres = ui.display().findAll([](const engine::DisplayObject& o) { return o.name == "level ranking name"; });
    EXPECT_EQ(nombres.size(), c.nombres);
    EXPECT_TRUE(texto(c.texto));
    EXPECT_NE(servidor.consultaRanking().find("nivel=4&idfacebook=900"), std::string::npos);
    master.QUITAESCENA("transjugar", "fade");
    master.NUEVAESCENA("menu", "fade");
    ui.frames(1);
  }
}

// The address as a user types it, without its trailing slash, reaches both of the card's scripts.
TEST_F(TarjetaTest, ServerAddressWithoutItsTrailingSlashStillReachesTheTimeAndTheRanking) {
  std::string sinBarra = servidor.direccion();
  // Relies on the test server's address ending in a slash.
  sinBarra.pop_back();
  settings.server = sinBarra;
  enLinea = true;
  game.idfacebook = "900";
  game.access_token = "token";
  servidor.ranking(R"([{"nombre": "Amigo1", "score": "1250", "idfacebook": "0"}])");
  abrirTarjeta();
  auto* tarjeta = dynamic_cast<flow::Transjugar*>(master.requerido);
  ASSERT_TRUE(tarjeta);
  ASSERT_TRUE(esperar([&] { return tarjeta->horaServidor().has_value() && game.res.has_value(); }));
  EXPECT_EQ(game.res->size(), 1u);
  EXPECT_NE(servidor.consultaRanking().find("/tovik/nivelesranking.php?"), std::string::npos);
}

// Rows nested deeper than a save can hold are a broken reply: kept, they would make
// every later save of the record fail.
TEST_F(TarjetaTest, ARankingReplyNestedTooDeepIsDroppedAndTheRecordStillSaves) {
  enLinea = true;
  game.idfacebook = "900";
  game.access_token = "token";
  // An older list is in place, so the check at the end also shows that it does not survive the
  // broken reply.
  game.res = nlohmann::json::array({{{"nombre", "Viejo"}}});
  servidor.ranking(std::string(300, '[') + std::string(300, ']'));
  abrirTarjeta();
  ASSERT_TRUE(esperar([&] { return !servidor.consultaRanking().empty(); }));
  // The request has arrived, but its reply may still be on the way; it is taken in before checking
  // that nothing was kept.
  ASSERT_TRUE(drenar(0));
  EXPECT_FALSE(game.res.has_value());
  EXPECT_FALSE(ui.findByName("level ranking name"));
  EXPECT_TRUE(tables.saveGame(game));
}

TEST_F(TarjetaTest, FirstVaultNoticeOverAnOpenVault) {
  enLinea = true;
  game.levelcompleto = 29;
  game.idioma = 2;
  abrirTarjeta();
  auto* tarjeta = dynamic_cast<flow::Transjugar*>(master.requerido);
  ASSERT_TRUE(tarjeta);
  ASSERT_TRUE(esperar([&] { return tarjeta->horaServidor().has_value(); }));
  // No date is stored for this player, which is what brings up the notice and also counts as an
  // open vault.
  EXPECT_TRUE(texto("Pay attention! every 6 hours you could get into Quorvito´s vault to collect as TBills as you "
                    "can in 20 seconds!"));
  EXPECT_TRUE(buscar("vault keeper")) << "the vault is open behind the notice";
  EXPECT_EQ(game.ultimaboveda, std::optional<std::int64_t>(0));
  tocar("vault notice ok");
  ui.advance(600);
  EXPECT_FALSE(buscar("vault notice ok"));
  EXPECT_FALSE(visible("vault notice box"));
  // Works only once the notice has been closed; the vault is then entered on the same visit, with
  // no wait.
  tocar("modotbilletes");
  ui.frames(2);
  EXPECT_EQ(aperturas["modotbilletes"], 1);
}

}  // namespace
}  // namespace tovik::testing::flujo
