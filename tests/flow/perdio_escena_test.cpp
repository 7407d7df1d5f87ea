// The level-lost screen, headless: the shop tips pacing, the status bar and title
// countdown, the friends ranking from the scores cache, the offline and unlinked boxes,
// the buttons, in both languages.
#include <string>

#include <nlohmann/json.hpp>

#include "transjugar_fixture.hpp"

namespace tovik::testing::flujo {
namespace {

// Drives the real lost screen with a player at level 11. Tests add a Facebook link, a scores cache
// or a server answer as they need them.
class PerdioTest : public FlujoTest {
 protected:
  void SetUp() override {
    game.levelcompleto = 11;
    game.usuario = "jugador1";
  }
  // Meets the three conditions for the ranking: a Facebook id other than "0", a token and a
  // connection. The id "900" is the one puntajes() gives the player, which is how the screen finds
  // the row to call "Tu".
  void vincular() {
    game.idfacebook = "900";
    game.access_token = "token";
    enLinea = true;
  }
  // A scores list of `n` friends, best first; the player at `puesto` (0: absent).
  static nlohmann::json puntajes(int n, int puesto) {
    nlohmann::json data = nlohmann::json::array();
    // Places start at 1, so a puesto of 0 matches no row. Scores fall by 1000 per place: with n =
    // 5 the first has 5000 and the last 1000. Friends' ids start at 1001 and can't meet "900" in
    // these lists.
    for (int i = 1; i <= n; ++i) {
      const std::string id = i == puesto ? "900" : std::to_string(1000 + i);
      data.push_back({{"user", {{"id", id}, {"name", "Amigo" + std::to_string(i) + " Apellido"}}},
                      {"score", (n - i + 1) * 1000}});
    }
    return {{"data", data}};
  }
  // The file name is built from game.usuario, for example leaderboardjugador1.json, so the user
  // has to be set before the cache is saved.
  void guardarCache(const nlohmann::json& cache) {
    ASSERT_TRUE(tables.saveTable(cache, "leaderboard" + game.usuario + ".json"));
  }
  std::vector<std::string> nombresDeFilas() {
    std::vector<std::string> out;
    // The cast below relies on "ranking name" being given to text objects only. Callers index the
    // result by place, so the order found must be the order of the rows.
    for (const auto& o : ui.display().findAll([](const engine::DisplayObject& o) { return o.name == "ranking name"; }))
      out.push_back(static_cast<const engine::Text&>(*o).text());
    return out;
  }
  std::shared_ptr<engine::DisplayObject> contenidoLista() { return buscar("ranking rows"); }
};

TEST_F(PerdioTest, StatusBarAndTitleCountdown) {
  struct Caso {
    int nivel;
    double barra;
    std::vector<std::string> titulos;  // the first shown, then one per 180 ms
  };
  // The titles count down from the top until the player's own. Level 11 runs through the whole
  // list back to HOMELESS, eleven changes; level 12 stops one earlier at BEGGER, with an empty bar
  // since it has just reached that title. Level 400 shows the bar at 144.
  const Caso casos[] = {
      {11, 140.0 * 11 / 12,
       {"HOMELESS", "PIMP", "MULTIMILLONAIRE", "FINANCE GURUS", "CELEBRITY", "INTL. INVESTOR", "BUSINESS MAN",
        "SUPERVISOR", "EMPLOYEE", "POOR MAN", "BEGGER", "HOMELESS"}},
      {12, 0, {"HOMELESS", "PIMP", "MULTIMILLONAIRE", "FINANCE GURUS", "CELEBRITY", "INTL. INVESTOR", "BUSINESS MAN",
               "SUPERVISOR", "EMPLOYEE", "POOR MAN", "BEGGER"}},
      {359, 140.0 * 8 / 9, {"HOMELESS", "PIMP"}},
      {400, 144, {"HOMELESS", "PIMP"}},
  };
  game.idioma = 2;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nivel);
    game.levelcompleto = c.nivel;
    abrir("perdio");
    EXPECT_NEAR(buscar("status bar")->width, c.barra, 0.05);
    auto titulo = std::static_pointer_cast<engine::Text>(buscar("status title"));
    std::vector<std::string> vistos{titulo->text()};
    // Steps single frames so that no title passes unseen. The ninety frames have to span the
    // longest countdown, 11 changes of 180 ms or 1980 ms. Comparing with the last entry alone
    // records a held title once, yet lets HOMELESS appear again at the end.
    for (int frame = 0; frame < 90; ++frame) {
      ui.frames(1);
      if (titulo->text() != vistos.back()) vistos.push_back(titulo->text());
    }
    EXPECT_EQ(vistos, c.titulos);
    tocar("menu");
    ui.frames(2);
  }
}

TEST_F(PerdioTest, ShopTipsEveryFourthRoundEndBelowLevelFifty) {
  struct Caso {
    int nivel;
    int numjugadas;
    bool consejos;
    int despues;
  };
  // Below level 50 the counter goes up by one per round end, and the one that finds it at 3 shows
  // the tips and sets it to 0. At level 50 the counter stays at 3 and nothing is shown.
  const Caso casos[] = {{11, 0, false, 1}, {11, 2, false, 3}, {11, 3, true, 0}, {50, 3, false, 3}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.nivel) + "/" + std::to_string(c.numjugadas));
    game.levelcompleto = c.nivel;
    game.nuncamas.reset();
    master.numjugadas = c.numjugadas;
    trazas.clear();
    abrir("perdio");
    EXPECT_EQ(vecesTraza("sugerencia perdio"), c.consejos ? 1 : 0);
    EXPECT_EQ(master.numjugadas, c.despues);
    // Below level 50 the screen gives nuncamas a value even when no tips appear; from a reset,
    // level 50 leaves it empty.
    EXPECT_EQ(game.nuncamas.has_value(), c.nivel < 50);
    tocar("menu");
    ui.frames(2);
  }
}

TEST_F(PerdioTest, ButtonsLeadOn) {
  struct Caso {
    const char* boton;
    int sustento;
    const char* destino;
  };
  // "play again" depends on sustento: with 5 it leads to the round, with 0 to the vending machine.
  const Caso casos[] = {{"menu", 5, "menu"},
                        {"store", 5, "STORE"},
                        {"play again", 5, "transjugar"},
                        {"play again", 0, "vendingmachine"}};
  registry.add("transjugar", [this](shell::AppContext& c) {
    return std::make_unique<EscenaContada>(c, aperturas["transjugar"]);
  });
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.boton) + " " + std::to_string(c.sustento));
    game.sustento = c.sustento;
    aperturas.clear();
    master.numjugadas = 0;  // no shop tips over the buttons
    abrir("perdio");
    ui.advance(2000);
    // Two taps must still open the destination only once, which the count of 1 below checks.
    tocarDosVeces(c.boton);
    ui.frames(2);
    EXPECT_EQ(aperturas[c.destino], 1);
    EXPECT_EQ(actual(), c.destino);
  }
}

TEST_F(PerdioTest, RankingFromTheScoresCache) {
  struct Caso {
    int amigos;
    int puesto;
    std::size_t filas;
    std::optional<std::string> decima;  // the tenth row's number
    double desplazamiento;              // how far the list moved up after its scroll
    bool resaltada;
  };
  // With 30 friends and the player 15th, ten rows are built and the tenth goes to the player,
  // numbered "15.-". Place 2 of 5 is in view already, so the list doesn't move; place 5 of 5 moves
  // it up 286 - 125 = 161 units. Place 0 gives neither a "Tu" row nor a highlight.
  const Caso casos[] = {
      {5, 5, 5, std::nullopt, 286 - 125, true},
      {5, 2, 5, std::nullopt, 0, true},
      {30, 15, 10, "15.-", 420 - 125, true},
      {8, 0, 8, std::nullopt, 0, false},
  };
  vincular();
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.amigos) + " friends, place " + std::to_string(c.puesto));
    guardarCache(puntajes(c.amigos, c.puesto));
    abrir("perdio");
    EXPECT_TRUE(texto("Comparando tu fortuna con los amigos de Facebook..."));
    ui.advance(1100);
    EXPECT_FALSE(texto("Comparando tu fortuna con los amigos de Facebook..."));
    const auto nombres = nombresDeFilas();
    ASSERT_EQ(nombres.size(), c.filas);
    EXPECT_EQ(nombres[0], c.puesto == 1 ? "Tu" : "Amigo1");
    if (c.puesto) {
      // A place beyond ten falls on the last row: min(15, 10) - 1 is index 9.
      EXPECT_EQ(nombres[std::min<std::size_t>(std::size_t(c.puesto), 10) - 1], "Tu");
    }
    if (c.decima) {
      EXPECT_TRUE(texto(*c.decima));
    }
    EXPECT_EQ(bool(buscar("ranking highlight")), c.resaltada);
    // Taken before the scroll starts; 3100 ms later the scroll is over, and a smaller y means the
    // list moved up.
    const double antes = contenidoLista()->y;
    ui.advance(3100);
    EXPECT_NEAR(antes - contenidoLista()->y, c.desplazamiento, 0.01);
    if (auto banda = buscar("ranking highlight")) {
      // Whole inside the list's 244 units, centred on the list's group.
      const double centro = contenidoLista()->y + banda->y;
      // 26 is half the band's height and 122 half of the 244 units, so the band's centre may lie
      // at most 96 from the middle.
      EXPECT_LE(std::abs(centro) + 26, 122.0) << "the highlighted row in view";
    }
    tocar("menu");
    ui.frames(2);
  }
}

TEST_F(PerdioTest, CacheNeverWrittenKeepsTheWaitingTextAfterSevenReads) {
  vincular();
  abrir("perdio");
  // The cache is read about once a second, so 7.5 s covers all seven reads.
  ui.advance(7500);
  guardarCache(puntajes(3, 1));  // too late: the seven reads are over
  ui.advance(3000);
  EXPECT_TRUE(texto("Comparando tu fortuna con los amigos de Facebook..."));
  EXPECT_TRUE(nombresDeFilas().empty());
}

TEST_F(PerdioTest, OfflineAndUnlinkedBoxesInBothLanguages) {
  struct Caso {
    int idioma;
    bool enLinea;
    const char* usuario;
    const char* idfacebook;
    const char* texto;
    bool botonFacebook;
    const char* tituloImagen;
  };
  // Offline comes first: even a player with an id gets the disconnected text and no button.
  // Online, either the guest name or the id "0" is enough for the Facebook box. The language picks
  // both the text and the title image.
  const Caso casos[] = {
      {1, false, "jugador1", "900", "Desconectado!! Necesitas internet para obtener el ranqueo de tus amigos!!!", false,
       "perdiste 02.png"},
      {2, false, "jugador1", "900", "Disconected!!! You need internet to obtain your friends ranking!", false,
       "you lose.png"},
      {1, true, "invitado", "900", "Compara tu fortuna con tus amigos de Facebook!", true, "perdiste 02.png"},
      {2, true, "jugador1", "0", "Compare your fortune with Facebook's friends!", true, "you lose.png"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    game.idioma = c.idioma;
    enLinea = c.enLinea;
    game.usuario = c.usuario;
    game.idfacebook = c.idfacebook;
    abrir("perdio");
    EXPECT_TRUE(texto(c.texto));
    EXPECT_EQ(bool(buscar("facebook")), c.botonFacebook);
    auto titulo = std::static_pointer_cast<engine::Image>(buscar("lost title"));
    EXPECT_EQ(titulo->path(), c.tituloImagen);
    tocar("menu");
    ui.frames(2);
  }
}

TEST_F(PerdioTest, GuestPromptLeadsToTheAccountScreens) {
  struct Caso {
    int boton;
    const char* destino;  // nullptr: stays
  };
  const Caso casos[] = {{1, "usuarioexistente"}, {2, "registrarse"}, {3, nullptr}};
  enLinea = true;
  game.usuario = "invitado";
  for (const auto& c : casos) {
    SCOPED_TRACE(c.boton);
    aperturas.clear();
    abrir("perdio");
    // Lets the touch blocker run out before the button is tapped.
    ui.advance(2000);
    tocar("facebook");
    ui.advance(500);  // the dialog's pop-in
    EXPECT_TRUE(texto("Loguearte"));
    tocar("dialog button " + std::to_string(c.boton));
    ui.frames(2);
    if (c.destino) {
      EXPECT_EQ(actual(), c.destino);
    } else {
      // The third button leads nowhere, so the lost screen is still the current scene.
      EXPECT_EQ(actual(), "perdio");
      tocar("menu");
      ui.frames(2);
    }
  }
}

TEST_F(PerdioTest, UnsafeUserNameReadsNoCache) {
  vincular();
  game.usuario = "../x";
  abrir("perdio");
  // Longer than the seven reads take, so the waiting text is still there after the last chance to
  // fill the list.
  ui.advance(8000);
  EXPECT_TRUE(texto("Comparando tu fortuna con los amigos de Facebook..."));
}

TEST_F(PerdioTest, UnlinkedPlayerGetsTheRankingOnceTheTokenArrives) {
  enLinea = true;
  game.idfacebook = "0";
  servidor.puntajes(puntajes(3, 2).dump());
  abrir("perdio");
  ui.advance(2000);
  tocar("facebook");
  EXPECT_EQ(vecesTraza("fbnew perdio"), 1);
  // The tap starts a repeated check for the link. After 4.1 s without a token the button must
  // remain, and once id and token are set the next check, within 2.1 s, removes it.
  ui.advance(4100);
  EXPECT_TRUE(buscar("facebook")) << "no token yet: the button stays";
  game.idfacebook = "900";  // what the link brings
  game.access_token = "token-1";
  ui.advance(2100);
  EXPECT_FALSE(buscar("facebook"));
  // The scores now come from the loopback server, whose reply arrives in real time; esperar()
  // delivers it without moving the virtual clock.
  ASSERT_TRUE(esperar([&] { return !nombresDeFilas().empty(); }));
  EXPECT_EQ(servidor.tokenPuntajes(), "token-1");
  // Rows show the first name only: "Amigo1 Apellido" becomes "Amigo1".
  EXPECT_EQ(nombresDeFilas(), (std::vector<std::string>{"Amigo1", "Tu", "Amigo3"}));
}

}  // namespace
}  // namespace tovik::testing::flujo
