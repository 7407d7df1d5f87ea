// The won screen driven headless: tips pacing, the status bar, the ticker, the ranking
// sources and the buttons.
#include "flow/ganado/ganado.hpp"

#include <array>

#include "historia_fixture.hpp"

namespace tovik::testing {
namespace {

class GanadoTest : public EscenasTest {
 protected:
  GanadoTest() {
    real<flow::Ganado>("002");
    game.usuario = "ana";
    game.levelcompleto = 20;
  }
  void vincular() {
    game.idfacebook = "1001";
    game.access_token = "EAAstandin123";
  }
  // Builds a scores reply of n friends, best first: entry 1 has 99999, entry 2 has 99998. The
  // entry at propio gets the id that vincular() sets, which makes it the player's own; 0 matches
  // no entry and gives a list without the player.
  nlohmann::json lista(int n, int propio) {
    nlohmann::json data = nlohmann::json::array();
    for (int i = 1; i <= n; ++i) {
      data.push_back({{"user", {{"id", i == propio ? "1001" : std::to_string(5000 + i)}, {"name", "Amigo " + std::to_string(i)}}},
                      {"score", 100000 - i}});
    }
    return {{"data", data}};
  }
  // Counts the objects of that name in the whole display, skipping those already removed, so rows
  // of a screen left earlier do not add to the count.
  int todos(const std::string& nombre) {
    return int(ui.display().findAll([&](const engine::DisplayObject& o) { return o.name == nombre && !o.removed(); }).size());
  }
};

// The counter goes 0, 1, 2, 3 and back to 0, and the step from 3 to 0 is the fourth round end. At
// level 50, or with nuncamas true, it is not touched and stays at 3.
TEST_F(GanadoTest, EveryFourthRoundEndBelowFiftyOpensTheShopTips) {
  struct Caso {
    int nivel;
    std::optional<bool> nuncamas;
    int antes, despues;
  };
  for (const Caso c : {Caso{20, std::nullopt, 0, 1}, Caso{20, false, 2, 3}, Caso{20, false, 3, 0}, Caso{50, false, 3, 3},
                       Caso{20, true, 3, 3}}) {
    SCOPED_TRACE(c.antes);
    game.levelcompleto = c.nivel;
    game.nuncamas = c.nuncamas;
    master.numjugadas = c.antes;
    abrir("002");
    EXPECT_EQ(master.numjugadas, c.despues);
    // Tests whether the optional is empty, not whether it is false: the rows with an explicit
    // false skip this check.
    if (!c.nuncamas) {
      EXPECT_EQ(game.nuncamas, false) << "an absent flag becomes false";
    }
    ui.advance(1100);
    tocar("menu button");
    ui.frames(2);
  }
}

// The bar starts again at each band. Level 11 gives 128.333, which is 11/12 of 140, level 12 is
// back at 0, and level 20, midway between 12 and 28, gives 70. The width is read after 1100 ms,
// once the growth is over.
TEST_F(GanadoTest, StatusBarGrowsToItsBandInOneSecond) {
  struct Caso {
    int nivel;
    double ancho;
  };
  for (const Caso c : {Caso{12, 0}, Caso{20, 70}, Caso{11, 128.333}, Caso{360, 144}}) {
    SCOPED_TRACE(c.nivel);
    game.levelcompleto = c.nivel;
    abrir("002");
    ui.advance(1100);
    EXPECT_NEAR(buscar("status bar")->width, c.ancho, 0.01);
    tocar("menu button");
    ui.frames(2);
  }
}

// One of the two rows holds its score as a number and the other as a string, so the ticker has to
// cope with both forms. Rows without a value, or a value without rows, give no ticker, and the
// play button must still work.
TEST_F(GanadoTest, TickerOnlyWithRowsAndAValue) {
  struct Caso {
    const char* caso;
    std::optional<std::int64_t> valor;
    nlohmann::json res;
    bool ticker;
  };
  const nlohmann::json dos = nlohmann::json::array({{{"nombre", "Eva"}, {"score", 10}, {"idfacebook", "7"}},
                                                    {{"nombre", "Leo"}, {"score", "20"}, {"idfacebook", "8"}}});
  for (const Caso& c : std::vector<Caso>{{"two rows beaten", 500, dos, true},
                                         {"no value (a mode 3 pass under its target)", std::nullopt, dos, false},
                                         {"no rows", 500, nlohmann::json::array(), false}}) {
    SCOPED_TRACE(c.caso);
    game.ValorASubir = c.valor;
    game.res = c.res;
    game.modo = 1;
    abrir("002");
    EXPECT_EQ(bool(buscar("ticker")), c.ticker);
    if (c.ticker) {
      auto t = std::dynamic_pointer_cast<engine::Text>(buscar("ticker"));
      EXPECT_EQ(t->text(), flow::textoTicker(game).value_or("<none>"));
      EXPECT_NE(t->text().find("Eva, Leo, "), std::string::npos);
      // The start position is kept before the clock moves, so the check needs only the direction
      // of travel, leftwards, and not a speed.
      const double x0 = t->x;
      ui.advance(100);
      EXPECT_LT(t->x, x0) << "it scrolls";
    }
    ui.advance(1100);
    tocar("play button");
    ui.frames(2);
    EXPECT_EQ(actual(), "transjugar") << "the screen works either way";
  }
}

// The same screen is opened twice: offline it shows only a note, online as a guest it offers the
// Facebook button. That button opens a dialog for the guest, and its second button leads to the
// registration scene.
TEST_F(GanadoTest, RankingSources) {
  // Offline: the note; a guest: the Facebook button and the guest prompt.
  enLinea = false;
  abrir("002");
  EXPECT_TRUE(texto("Desconectado!! Necesitas internet para obtener el ranqueo de tus amigos!!!"));
  ui.advance(1100);
  tocar("menu button");
  ui.frames(2);

  enLinea = true;
  game.usuario = "invitado";
  abrir("002");
  EXPECT_TRUE(texto("Compara tu fortuna con tus amigos de Facebook!"));
  ui.advance(1100);
  tocar("facebook button");
  ASSERT_TRUE(texto("USUARIO INVITADO!"));
  ui.advance(300);  // the dialog's pop-in
  tocar("dialog button 2");
  ui.frames(2);
  EXPECT_EQ(actual(), "registrarse");
}

// The link is made while the screen is open. Five seconds without a token must cause no request;
// once id and token are set, two more seconds are enough for the screen to notice them and ask.
TEST_F(GanadoTest, AFacebookLinkMadeHereFetchesTheRankingOnceTheTokenArrives) {
  enLinea = true;
  settings.facebookAppId = "777";
  // The reply is prepared before the screen opens and has the player as its second entry, which is
  // what puts the text Tu on the screen.
  servidor.responder("/facebook/v2.0/777/scores", lista(3, 2).dump());
  abrir("002");
  ui.advance(1100);
  tocar("facebook button");
  ui.advance(5000);
  EXPECT_EQ(servidor.cuantos("/facebook/v2.0/777/scores"), 0) << "no token yet";
  game.idfacebook = "1001";
  game.access_token = "EAAstandin123";
  ui.advance(2000);
  // The reply comes over a real connection, so the test waits for the rows to appear instead of
  // counting on the simulated clock alone.
  ASSERT_TRUE(esperar([&] { return todos("ranking row") == 3; }));
  EXPECT_FALSE(buscar("facebook button"));
  EXPECT_TRUE(texto("Tu"));
  EXPECT_FALSE(tables.loadTable("leaderboardana.json")) << "this path does not write the cache";
}

// Long lists are cut to ten rows, and one of these is the player's highlighted row if he is in the
// list: place 15 of 30 still gives nine plain rows and one highlight. The list of six shows its
// six rows without a highlight, though Tu still appears.
TEST_F(GanadoTest, RankingFromTheCacheLooksThePlayerUpInLongLists) {
  struct Caso {
    int n, propio;
    int filas, resaltadas;
    bool tuVisible;
  };
  enLinea = true;
  vincular();
  for (const Caso c : {Caso{6, 3, 6, 0, true}, Caso{30, 15, 10, 1, true}, Caso{30, 0, 10, 0, false},
                       Caso{12, 4, 10, 1, true}}) {
    SCOPED_TRACE(std::to_string(c.n) + " entries, own " + std::to_string(c.propio));
    // Saved before the screen opens, as the screen reads the cache by itself about two seconds
    // later; the advance of 2100 ms ends just after that first read.
    ASSERT_TRUE(tables.saveTable(lista(c.n, c.propio), "leaderboardana.json"));
    abrir("002");
    EXPECT_TRUE(texto("Comparando tu fortuna con los amigos de Facebook..."));
    ui.advance(2100);
    EXPECT_FALSE(texto("Comparando tu fortuna con los amigos de Facebook...")) << "the first read found the cache";
    // The highlight takes the place of a plain row, so the two kinds are added to get the number
    // of rows shown.
    EXPECT_EQ(todos("ranking row") + todos("ranking highlight"), c.filas);
    EXPECT_EQ(todos("ranking highlight"), c.resaltadas);
    EXPECT_EQ(bool(texto("Tu")), c.tuVisible);
    tocar("menu button");
    ui.frames(2);
  }
}

TEST_F(GanadoTest, TheRankingDragsWithFrictionAndNeverScrollsAboveItsFirstRows) {
  enLinea = true;
  vincular();
  ASSERT_TRUE(tables.saveTable(lista(30, 0), "leaderboardana.json"));
  abrir("002");
  ui.advance(5200);  // read at 2 s, scrolled from 3 s to 5 s
  auto vista = std::dynamic_pointer_cast<engine::ScrollView>(buscar("ranking"));
  ASSERT_TRUE(vista);
  // How far the list is scrolled: at 125 the first row's band starts at the list's top.
  auto primera = buscar("ranking row");
  ASSERT_TRUE(primera);
  // Takes the distance between the first row's top and the list's origin, both in content
  // coordinates, so the list's place on the screen cancels out. Rows moved up by 100 raise the
  // result from 125 to 225.
  auto desplazado = [&] {
    return 125 - (primera->localToContent({0, primera->top()}).y - vista->localToContent({0, 0}).y);
  };
  EXPECT_DOUBLE_EQ(desplazado(), 125) << "a list without the player stays at the top";

  // The finger moves up by 100 in 300 ms, which should bring the offset from 125 to about 225; the
  // tolerance of 10 leaves room for the start of the drag.
  ui.drag(242, 360, 242, 260, 300);
  const double soltado = desplazado();
  EXPECT_NEAR(soltado, 225, 10) << "the rows follow the finger";
  ui.advance(300);
  EXPECT_GT(desplazado(), soltado + 5) << "released with speed it coasts on";
  ui.advance(2000);
  const double parado = desplazado();
  // Two readings half a second apart must be exactly equal, which shows that the list has really
  // stopped and is not just slow.
  ui.advance(500);
  EXPECT_DOUBLE_EQ(desplazado(), parado) << "friction stops it";
  EXPECT_LT(parado, 460) << "and it stays within its rows";

  // The downward pull of 240 is more than enough to pass the top, and the full second afterwards
  // gives the list time to return.
  ui.drag(242, 180, 242, 420, 300);
  ui.advance(1000);
  EXPECT_DOUBLE_EQ(desplazado(), 125) << "pulled above its first rows it jumps back to them";
}

// After the scroll to the player's row, its highlight band lies within the list, also for
// a player past the tenth place, shown in a tenth row of his own.
TEST_F(GanadoTest, TheScrollBringsThePlayersHighlightIntoTheList) {
  enLinea = true;
  vincular();
  // Places 3, 6 and 8 lie within the first rows and 15 lies beyond them, so both ways of placing
  // the player's row are scrolled to.
  for (const int propio : {3, 6, 8, 15}) {
    SCOPED_TRACE("own place " + std::to_string(propio));
    ASSERT_TRUE(tables.saveTable(lista(30, propio), "leaderboardana.json"));
    abrir("002");
    ui.advance(5200);  // read at 2 s, scrolled from 3 s to 5 s
    auto vista = std::dynamic_pointer_cast<engine::ScrollView>(buscar("ranking"));
    auto banda = buscar("ranking highlight");
    ASSERT_TRUE(vista && vista->mask && banda);
    // The positions below mean something only once the scroll has ended; while it moves, the band
    // could lie inside the list by chance.
    EXPECT_FALSE(vista->moving());
    const auto& m = *vista->mask;  // the view's box
    // The mask's x and y are its centre, so half the width and height are taken off or added to
    // reach its corners. Corners and band are compared in content coordinates, as they belong to
    // different parents.
    const auto arriba = vista->localToContent({m.x - m.width / 2, m.y - m.height / 2});
    const auto abajo = vista->localToContent({m.x + m.width / 2, m.y + m.height / 2});
    const auto a = banda->localToContent({banda->left(), banda->top()});
    const auto b = banda->localToContent({banda->left() + banda->width, banda->top() + banda->height});
    EXPECT_GE(a.y, arriba.y - 0.5);
    EXPECT_LE(b.y, abajo.y + 0.5);
    EXPECT_GE(a.x, arriba.x - 0.5);
    EXPECT_LE(b.x, abajo.x + 0.5);
    tocar("menu button");
    ui.frames(2);
  }
}

// The ranking's mask picture fades its rows, names and boxes alike, at its top edge and
// leaves the rows in its middle as they are.
TEST_F(GanadoTest, TheRankingsRowsFadeUnderTheTopOfItsMaskPicture) {
  enLinea = true;
  vincular();
  ASSERT_TRUE(tables.saveTable(lista(30, 0), "leaderboardana.json"));
  abrir("002");
  ui.advance(5200);
  auto vista = std::dynamic_pointer_cast<engine::ScrollView>(buscar("ranking"));
  ASSERT_TRUE(vista && vista->mask);
  const double arriba = vista->localToContent({vista->mask->x, vista->mask->y - vista->mask->height / 2}).y;
  // Asks for the names again on each call, with those not shown in the tree left out, so that only
  // names that can appear in the picture are measured.
  auto nombres = [&] {
    return ui.display().findAll([](const engine::DisplayObject& o) { return o.name == "ranking name" && o.shownInTree(); });
  };
  // Gives left, top, right and bottom as whole numbers, since they are used as pixel indexes into
  // the screenshots.
  auto caja = [](const engine::DisplayObject& o) {
    auto a = o.localToContent({o.left(), o.top()}), b = o.localToContent({o.left() + o.width, o.top() + o.height});
    return std::array<int, 4>{int(a.x), int(a.y), int(b.x), int(b.y)};
  };
  // Scrolled until a name lies in the mask's faded top.
  std::shared_ptr<engine::DisplayObject> arribaNombre, medio;
  // Moves the list up by 3 per step until the middle of a name lies 2 to 12 below the mask's top.
  // The step is smaller than that window, so a name cannot jump over it, and 40 steps cover 120
  // units before the search gives up.
  for (int paso = 0; paso < 40 && !arribaNombre; ++paso) {
    for (auto& n : nombres()) {
      const auto c = caja(*n);
      if ((c[1] + c[3]) / 2.0 > arriba + 2 && (c[1] + c[3]) / 2.0 < arriba + 12) arribaNombre = n;
      // The second name must lie wholly between 90 and 150 below the top, well away from the faded
      // edge, to serve as the unchanged sample.
      if (c[1] > arriba + 90 && c[3] < arriba + 150) medio = n;
    }
    if (!arribaNombre) vista->content().y -= 3;
  }
  ASSERT_TRUE(arribaNombre && medio);
  auto archivo = ui.documentsDir() / "ranking.png";
  ASSERT_TRUE(ui.screenshot(archivo));
  // Both shots go to the same file, so the first has to be loaded before the second overwrites it.
  Picture enmascarada(archivo);
  // Takes away only the mask's picture and leaves its box and the scroll position alone, so a
  // difference between the shots comes from the picture's fading.
  vista->mask->picture.clear();
  ASSERT_TRUE(ui.screenshot(archivo));
  Picture cortada(archivo);
  // Counts the pixels in the box whose summed red, green and blue differences exceed the
  // threshold. Lines above the mask's top are skipped, because a box near the edge may reach past
  // it.
  auto distintos = [&](const std::array<int, 4>& c, int umbral) {
    int n = 0;
    for (int y = std::max(c[1], int(arriba)); y < c[3]; ++y)
      for (int x = c[0]; x < c[2]; ++x) {
        auto a = enmascarada.at(x, y), b = cortada.at(x, y);
        // The comparison binds more loosely than the sums, so each pixel adds 0 or 1: differences
        // of 20, 15 and 10 make 45, which counts at a threshold of 40.
        n += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > umbral;
      }
    return n;
  };
  EXPECT_GT(distintos(caja(*arribaNombre), 40), 10) << "the name at the top fades";
  const auto n = caja(*arribaNombre);
  // Finds the row box that contains the middle of the faded name. Exactly one must match, or the
  // next check would measure a neighbour's box.
  auto filas = ui.display().findAll([&](const engine::DisplayObject& o) {
    if (o.name != "ranking row" || !o.shownInTree()) return false;
    const auto c = caja(o);
    const int x = (n[0] + n[2]) / 2, y = (n[1] + n[3]) / 2;
    return c[0] <= x && x <= c[2] && c[1] <= y && y <= c[3];
  });
  ASSERT_EQ(filas.size(), 1u);
  EXPECT_GT(distintos(caja(*filas.front()), 40), 200) << "and so does its row's box";
  // (the screen's glow moves on a level or two between the shots)
  EXPECT_EQ(distintos(caja(*medio), 12), 0) << "a name in the middle draws as it did";
}

// The play button depends on the rations: with 3 left it leads to transjugar, with 0 to the
// vending machine. Menu and shop are tried with rations in hand.
TEST_F(GanadoTest, ButtonsLeadOn) {
  struct Caso {
    const char* boton;
    int sustento;
    const char* destino;
  };
  for (const Caso c : {Caso{"play button", 3, "transjugar"}, Caso{"play button", 0, "vendingmachine"},
                       Caso{"menu button", 3, "menu"}, Caso{"shop button", 3, "STORE"}}) {
    SCOPED_TRACE(std::string(c.boton) + " " + std::to_string(c.sustento));
    game.sustento = c.sustento;
    master.numjugadas = 0;  // no shop tips over the buttons
    abrir("002");
    ui.advance(1100);
    tocar(c.boton);
    ui.frames(2);
    EXPECT_EQ(actual(), c.destino);
  }
}

}  // namespace
}  // namespace tovik::testing
