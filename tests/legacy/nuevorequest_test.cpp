// The request-list fries popup against the real server: rows from the saved record's
// `res`, marking for good, Done deleting the marked requests (counted once they are
// gone), the close button, the texts for a player without requests, in both languages.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include "legacy/nuevorequest/nuevorequest.hpp"
#include "legacy/rules/invitaciones.hpp"
#include "legados_fixture.hpp"

namespace tovik::testing {
namespace {

using Totales = legacy::Modulos::Totales;

// Checks that the popup, the saved game file and the server's deletion store agree with one
// another. Tests put notes in the store with nota(), write the rows with guardar(), open the popup
// with nuevo() and tap its objects by name. They then compare totales() with what notas() finds on
// the server. Deletion is answered later than the tap on Done, so a test has to wait before it
// reads the final totals.
class NuevoRequestTest : public LegadosRealTest {
 protected:
  // A fries note on the server, as enviarrequests.php keeps them; its id.
  std::string nota() {
    // The server process may hold a lock on this same file, so SQLite is told to retry for up to
    // 5000 ms instead of failing at once. Without the create flag, opening throws if the store is
    // not there yet.
    SQLite::Database db((real.datos() / "solicitudes.sqlite").string(), SQLite::OPEN_READWRITE, 5000);
    db.exec("INSERT INTO envios(accion, de, para, nombre, fecha, cerrado) VALUES('enviar', '1', '2', 'A', 0, 0)");
    return std::to_string(db.getLastInsertRowid());
  }
  // Counts every row whatever its sender, so an expected number holds only if the test knows all
  // the notes that went in.
  int notas() {
    SQLite::Database db((real.datos() / "solicitudes.sqlite").string(), SQLite::OPEN_READONLY, 5000);
    return db.execAndGet("SELECT count(*) FROM envios").getInt();
  }
  // The ASSERT leaves only this helper when saving fails: the memory copy is then not reset and
  // the calling test runs on.
  void guardar(nlohmann::json res) {
    game.res = std::move(res);
    ASSERT_TRUE(tables.saveGame(game));
    game.res.reset();  // the popup reads the saved file, not the record in memory
  }
  // Each row's button carries the same name, so the search goes through the children of one row,
  // counted from 1. A missing row and a row without a button both give null, which tocar() reports
  // as a failure.
  std::shared_ptr<engine::DisplayObject> boton(int fila) {
    auto f = std::dynamic_pointer_cast<engine::Group>(ui.findByName("request row " + std::to_string(fila)));
    if (!f) return nullptr;
    for (const auto& h : f->children())
      if (h->name == "row button") return h;
    return nullptr;
  }
  Totales totales() { return legacy::nuevorequest::TOTALES(context); }
};

TEST_F(NuevoRequestTest, MarkedRowsAreDeletedOnTheServerAndCountedOnceGone) {
  // Polls until the server process gives any reply, since it may still be starting; the status of
  // that reply does not matter.
  ASSERT_EQ(ui.deliverUntil([&] { return real.cliente()->Get("/tovik/fecha.php") != nullptr; }), true);
  // The store exists once the server has answered one deletion.
  real.cliente()->Post("/tovik/deleterequests.php?usuario=cuentaprueba&password=Cl4vePrueba&ids=");
  // `otra` never enters the popup's list. It is the control row that must survive, so notas() ends
  // at 3 - 2 = 1.
  const std::string pedido = nota(), regalo = nota(), otra = nota();
  for (int idioma : {1, 2}) {
    SCOPED_TRACE(idioma);
    game.idioma = idioma;
    // The third row has neither `accion` nor `id`, only a `valor`, and must still be worded as a
    // gift.
    guardar({{{"accion", "pedir"}, {"idfacebook", "810000000000001"}, {"nombre", "Ana"}, {"id", pedido}},
             {{"accion", "enviar"}, {"idfacebook", "810000000000002"}, {"nombre", "Luis"}, {"id", regalo}},
             {{"nombre", "Eva"}, {"idfacebook", "12"}, {"valor", 3400}}});
    auto popup = legacy::nuevorequest::nuevo(context);
    ASSERT_TRUE(popup.lock());
    EXPECT_EQ(totales(), (Totales{0, 0, false}));
    EXPECT_TRUE(ui.findText(idioma == 1 ? "Ana te ha pedido unas papitas fritas..." : "Ana has ask you for a french fries..."));
    EXPECT_TRUE(ui.findText(idioma == 1 ? "Eva te ha enviado unas papitas fritas." : "Eva has sent you a hot french fries."))
        << "a level score row shows as a gift";
    EXPECT_TRUE(ui.findText(idioma == 1 ? "Listo!" : "Done!"));
    captura("nuevorequest-" + std::to_string(idioma));
    if (idioma == 1) {
      auto cerrar = ui.findByName("close");
      tocar(boton(1));
      tocar(cerrar);
      EXPECT_FALSE(popup.lock());
      EXPECT_EQ(totales(), (Totales{0, 0, true})) << "the close button sends nothing";
      // The Spanish pass ends here without sending, so all three notes are still on the server for
      // the English pass.
      continue;
    }
    tocar(boton(1));
    EXPECT_FALSE(boton(1)->isVisible) << "marked for good";
    // A second tap on row 1 must not unmark it: if it did, one deletion would remain and the wait
    // for two messages below would fail.
    tocar(boton(1));
    tocar(boton(2));
    tocar(ui.findByName("done"));
    EXPECT_FALSE(popup.lock());
    EXPECT_EQ(totales(), (Totales{0, 0, true})) << "nothing counted before the server has deleted them";
    ASSERT_TRUE(esperar([&] { return totales().mensajes == 2; }));
    // One ask and one gift were marked, and their deletions give 2 and 1 here.
    EXPECT_EQ(totales(), (Totales{2, 1, true}));
    EXPECT_EQ(notas(), 1) << "the two marked requests are gone, the other stays";
  }
  (void)otra;
  legacy::nuevorequest::nuevo(context);
  EXPECT_EQ(totales(), (Totales{0, 0, false})) << "a new opening starts afresh";
}

TEST_F(NuevoRequestTest, AFailedDeletionCountsNothing) {
  // Has to be set before Done is tapped, because the deletion is sent with this account.
  settings.apiAccount = {"nadie", "mala"};  // the server refuses the account
  guardar({{{"accion", "enviar"}, {"idfacebook", "810000000000002"}, {"nombre", "Luis"}, {"id", "7"}}});
  legacy::nuevorequest::nuevo(context);
  tocar(boton(1));
  tocar(ui.findByName("done"));
  // Waits until no request is pending; otherwise the zeros below could just mean that the refusal
  // had not arrived yet.
  ASSERT_TRUE(esperar([&] { return http.pendingCount() == 0; }));
  EXPECT_EQ(totales(), (Totales{0, 0, true}));
}

TEST_F(NuevoRequestTest, WithoutRequestsItAsksToInviteOrSaysThereIsNothingYet) {
  struct Caso {
    int idioma;
    int invitaciones;
    const char* texto;
    const char* boton;  // nothing: no Done button
  };
  // 199 and 200 sit on either side of the limit: below 200 invitations the popup offers to invite,
  // from 200 on it says there is nothing yet and hides Done.
  const Caso casos[] = {
      {1, 199, legacy::invitaciones::kTextoInvitar.es.data(), "Invitarlos?"},
      {2, 199, legacy::invitaciones::kTextoInvitar.en.data(), "Invite them?"},
      {1, 200, legacy::invitaciones::kSinRegalos.es.data(), nullptr},
      {2, 200, legacy::invitaciones::kSinRegalos.en.data(), nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    game.idioma = c.idioma;
    game.invitaciones = c.invitaciones;
    guardar(nlohmann::json::array());
    auto popup = legacy::nuevorequest::nuevo(context);
    EXPECT_TRUE(ui.findText(c.texto));
    auto done = ui.findByName("done");
    ASSERT_TRUE(done);
    EXPECT_EQ(done->isVisible, c.boton != nullptr);
    if (c.boton) { EXPECT_TRUE(ui.findText(c.boton)); }
    captura("nuevorequest-vacio-" + std::to_string(c.idioma) + "-" + std::to_string(c.invitaciones));
    // Taps the spot directly, shown or not, because a hidden Done must ignore the touch and leave
    // the popup open.
    ui.tap(done->contentPosition().x, done->contentPosition().y);
    EXPECT_EQ(bool(popup.lock()), c.boton == nullptr) << "only a shown Done closes";
    if (popup.lock()) tocar(ui.findByName("close"));
    EXPECT_FALSE(popup.lock());
  }

  // No saved file at all: an empty list, Done keeps its label and closes.
  files.remove("xlsm32v55.json");
  // The backup goes as well, so that no copy of the record is left to read.
  files.remove(shell::TableFiles::backupName("xlsm32v55.json"));
  game.idioma = 1;
  auto popup = legacy::nuevorequest::nuevo(context);
  EXPECT_TRUE(ui.findText("Listo!"));
  tocar(ui.findByName("done"));
  EXPECT_FALSE(popup.lock());
}

TEST_F(NuevoRequestTest, FiftyOneRowsShowFiftyAndTheFriendsCacheIsLoaded) {
  nlohmann::json res = nlohmann::json::array();
  // One row more than the popup shows, so row 50 must exist and row 51 must not.
  for (int k = 1; k <= 51; ++k) res.push_back({{"nombre", "F" + std::to_string(k)}, {"id", std::to_string(k)}});
  guardar(res);
  legacy::nuevorequest::nuevo(context);
  EXPECT_TRUE(ui.findByName("request row 50"));
  EXPECT_FALSE(ui.findByName("request row 51"));
  EXPECT_NE(modulos.feibuCargado(), nullptr) << "the friends cache is loaded afresh";
}

}  // namespace
}  // namespace tovik::testing
