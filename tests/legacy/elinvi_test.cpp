// The invitation panel: which friends of "fbinvita<usuario>.sqlite" it offers and how
// many tiles, their pictures, picking and unpicking, and the invitation sent to the real
// server, which raises `invitaciones` and keeps the invited friends from being offered again.
#include <gtest/gtest.h>

#include "engine/db/database.hpp"
#include "legacy/elinvi/elinvi.hpp"
#include "legacy/rules/invitaciones.hpp"
#include "legados_fixture.hpp"

namespace tovik::testing {
namespace {

// Seeds the friends table the panel reads, then inspects the panel through the display tree, where
// tiles are named "ficha 1", "ficha 2" and so on. The tests therefore write their rows before they
// call nuevo().
class ElinviTest : public LegadosRealTest {
 protected:
  // Rows {idfacebook, posible}; posible nullptr stores NULL.
  void filas(const std::vector<std::pair<std::string, const char*>>& f) {
    engine::SqlDatabase db;
    ASSERT_TRUE(db.open(*files.pathFor("fbinvitajugadorprueba1.sqlite")));
    db.exec("CREATE TABLE IF NOT EXISTS fbinvitaciones (id INTEGER PRIMARY KEY autoincrement, nombre, idfacebook, "
            "installed, posible)");
    // Tests seed more than once over the same file, so each call replaces the earlier rows instead
    // of adding to them.
    db.exec("DELETE FROM fbinvitaciones");
    // The name comes from the last two digits of the id: 840000000000003 becomes "N03", which the
    // tests look for on screen. An id needs at least two characters, or substr throws.
    for (const auto& [id, posible] : f)
      db.run("INSERT INTO fbinvitaciones (nombre, idfacebook, installed, posible) VALUES (?1, ?2, 'false', ?3)",
             {"N" + id.substr(id.size() - 2), id, posible ? engine::SqlValue(std::string(posible)) : engine::SqlValue(nullptr)});
  }
  void ofrecidos(int n) {
    std::vector<std::pair<std::string, const char*>> f;
    for (int k = 1; k <= n; ++k) f.push_back({std::to_string(840000000000000LL + k), "true"});
    filas(f);
  }
  // Counts up from 1 and stops at the first missing number. The search covers the whole display,
  // so a panel left open would add to the count.
  int fichas() {
    int n = 0;
    while (ui.findByName("ficha " + std::to_string(n + 1))) ++n;
    return n;
  }
  // The first child of the tile, used as the tap target; places start at 1, and a missing tile
  // gives null.
  std::shared_ptr<engine::DisplayObject> fondo(int lugar) {
    auto f = std::dynamic_pointer_cast<engine::Group>(ui.findByName("ficha " + std::to_string(lugar)));
    return f ? f->children().front() : nullptr;
  }
};

TEST_F(ElinviTest, OffersTheRowsNotMarkedFalseUpToTwentyFiveAndFiftyLessTheInvitations) {
  // NULL is left out along with "false", while a word like "quizas" still counts as offered, so
  // two of these four rows become tiles.
  filas({{"840000000000001", "false"}, {"840000000000002", nullptr}, {"840000000000003", "true"},
         {"840000000000004", "quizas"}});
  auto panel = legacy::elinvi::nuevo(context);
  ASSERT_TRUE(panel.lock());
  EXPECT_EQ(fichas(), 2);
  EXPECT_TRUE(ui.findText("N03"));
  EXPECT_TRUE(ui.findText("N04"));
  EXPECT_FALSE(ui.findText("N01"));
  EXPECT_FALSE(ui.findText("N02"));
  panel.lock()->removeSelf();

  struct Caso {
    int ofrecidos, invitaciones, fichas;
  };
  // The expected count is the smallest of the rows offered, 25, and 50 less the invitations, never
  // below zero: 10 rows with 45 sent give 5, and with 70 sent give 0. Even with no tiles the panel
  // opens with its texts.
  for (const Caso c : {Caso{30, 0, 25}, Caso{10, 45, 5}, Caso{10, 50, 0}, Caso{10, 70, 0}}) {
    SCOPED_TRACE(c.ofrecidos * 100 + c.invitaciones);
    ofrecidos(c.ofrecidos);
    game.invitaciones = c.invitaciones;
    auto p = legacy::elinvi::nuevo(context);
    ASSERT_TRUE(p.lock());
    EXPECT_EQ(fichas(), c.fichas);
    EXPECT_TRUE(ui.findByName("textoinvi"));
    EXPECT_TRUE(ui.findText("Invitarlos?"));
    p.lock()->removeSelf();
  }
  // Too few friends is a different case from a spent allowance: with fewer than two rows no panel
  // is created at all.
  for (int n : {0, 1}) {
    ofrecidos(n);
    EXPECT_FALSE(legacy::elinvi::nuevo(context).lock()) << n;
    EXPECT_FALSE(ui.findByName("elinvi"));
  }
  EXPECT_NE(modulos.feibuCargado(), nullptr) << "the friends cache is loaded, nothing of it called";
  EXPECT_TRUE(facebook.logins.empty());
}

TEST_F(ElinviTest, AStoredPictureShowsAtOnceIdZeroShowsThePlaceholder) {
  files.createFolder("fbpic");
  ASSERT_TRUE(files.write("fbpic/840000000000001.png", "stored"));
  // Only the first id has a file in "fbpic". The zero id is inserted second and expected in tile
  // 2, so the tiles follow insertion order, not id order.
  filas({{"840000000000001", "true"}, {"000000000000000", "true"}});
  LogCapture registro;
  auto panel = legacy::elinvi::nuevo(context);
  ASSERT_TRUE(panel.lock());
  auto foto = [&](int lugar) {
    auto f = std::dynamic_pointer_cast<engine::Group>(ui.findByName("ficha " + std::to_string(lugar)));
    for (const auto& h : f->children())
      if (h->name == "foto") return std::dynamic_pointer_cast<engine::Group>(h);
    return std::shared_ptr<engine::Group>();
  };
  auto imagen = [](const std::shared_ptr<engine::Group>& g) {
    return std::dynamic_pointer_cast<engine::Image>(g->children().front());
  };
  ASSERT_TRUE(foto(1) && foto(2));
  EXPECT_EQ(imagen(foto(1))->path(), "fbpic/840000000000001.png");
  EXPECT_EQ(imagen(foto(2))->path(), "usuario.png");
  EXPECT_TRUE(enviados(registro, "facebook/v2.0/000000000000000/picture").empty());
  EXPECT_TRUE(enviados(registro, "facebook/v2.0/840000000000001/picture").empty()) << "a stored picture is not fetched";
}

TEST_F(ElinviTest, PickedFriendsAreInvitedThroughTheServerAndNotOfferedAgain) {
  for (int idioma : {1, 2}) {
    game.idioma = idioma;
    ofrecidos(6);
    auto panel = legacy::elinvi::nuevo(context);
    ASSERT_TRUE(panel.lock());
    EXPECT_TRUE(ui.findText(std::string(legacy::invitaciones::kTextoInvitar(idioma))));
    EXPECT_TRUE(ui.findText(std::string(legacy::invitaciones::kInvitarlos(idioma))));
    captura("elinvi-" + std::to_string(idioma));
    panel.lock()->removeSelf();
  }
  game.invitaciones = 3;
  auto panel = legacy::elinvi::nuevo(context);
  tocar(fondo(1));
  tocar(fondo(2));
  tocar(fondo(3));
  tocar(fondo(2));  // unpicked again
  // Also false when the tile has no child called "flecha", so the check on tile 1 is what proves
  // that the mark exists.
  auto flecha = [&](int lugar) {
    auto f = std::dynamic_pointer_cast<engine::Group>(ui.findByName("ficha " + std::to_string(lugar)));
    for (const auto& h : f->children())
      if (h->name == "flecha") return h->isVisible;
    return false;
  };
  EXPECT_TRUE(flecha(1));
  EXPECT_FALSE(flecha(2));
  EXPECT_EQ(fondo(3)->alpha, 1);
  LogCapture registro;
  tocar(ui.findByName("enviar"));
  EXPECT_FALSE(panel.lock()) << "the button removes the panel";
  auto pedidos = enviados(registro, "tovik/invitaciones.php");
  ASSERT_EQ(pedidos.size(), 1u);
  // Each picked id is followed by a comma, encoded as %2C, including the last one; the unpicked
  // second id is absent.
  EXPECT_NE(pedidos[0].find("&envia=100000000000001&nombre=Yo&jugador=840000000000001%2C840000000000003%2C"),
            std::string::npos)
      << pedidos[0];
  // The count rises from 3 by the two friends sent, and only once the reply has arrived, so the
  // test waits before opening the next panel.
  ASSERT_TRUE(esperar([&] { return game.invitaciones == 5; }));
  // The rows are not seeded again here, since that would offer the invited friends once more; 6
  // less 2 leaves 4.
  auto otra = legacy::elinvi::nuevo(context);
  EXPECT_EQ(fichas(), 4) << "the invited two are not offered again";

  // Nothing picked: nothing sent, the panel goes.
  LogCapture otroRegistro;
  tocar(ui.findByName("enviar"));
  EXPECT_FALSE(otra.lock());
  EXPECT_TRUE(enviados(otroRegistro, "tovik/invitaciones.php").empty());
}

}  // namespace
}  // namespace tovik::testing
