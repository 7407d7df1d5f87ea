// deleterequests.php on the real tovik-server: the menu's GET and the request list's POST.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/consultas.hpp"
#include "server/proceso_servidor.hpp"

namespace tovik {
namespace {

// Every test starts its own server, so the counts depend only on the notes that test adds. The
// tests write notes straight into the server's database file while it runs, then ask over HTTP for
// their removal.
class ServidorBorrarSolicitudes : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor_ = std::make_unique<pruebas::ProcesoServidor>();
    cliente_ = servidor_->cliente();
  }
  void TearDown() override { servidor_.reset(); }

  struct Respuesta {
    int estado = 0;
    nlohmann::json cuerpo;
  };
  // No reply at all leaves `estado` at 0, which matches no expected status. A body that is not
  // JSON becomes a discarded value instead of an exception.
  Respuesta pedir(const api::Script& script, const std::string& ids) {
    const std::string destino = pruebas::objetivo(script, {{"ids", ids}});
    // The method comes from the script's description; the ids travel in the query string for GET
    // and POST alike.
    auto r = script.metodo == api::Metodo::Get ? cliente_->Get(destino.c_str()) : cliente_->Post(destino.c_str());
    if (!r) return {};
    return {r->status, nlohmann::json::parse(r->body, nullptr, false)};
  }
  SQLite::Database base() {
    // Opened without the create flag, so a missing file throws instead of leaving an empty
    // database. The 5000 is the time in milliseconds to wait when the server holds the lock.
    return SQLite::Database((servidor_->datos() / "solicitudes.sqlite").string(), SQLite::OPEN_READWRITE, 5000);
  }
  long long nota(const std::string& para, bool cerrada) {
    auto db = base();
    SQLite::Statement st(db, "INSERT INTO envios(accion, de, para, nombre, fecha, cerrado) "
                             "VALUES('enviar', '710000000000009', ?, 'Ana', 0, ?)");
    st.bind(1, para);
    st.bind(2, cerrada ? 1 : 0);
    st.exec();
    // The row number belongs to this connection's own last insert, so writes by the server cannot
    // change it. The tests use it as the note's id.
    return db.getLastInsertRowid();
  }
  // The condition becomes part of the SQL text, so it has to be a complete expression written by
  // the test.
  int quedan(const std::string& donde) {
    auto db = base();
    return db.execAndGet("SELECT count(*) FROM envios WHERE " + donde).getInt();
  }

  std::unique_ptr<pruebas::ProcesoServidor> servidor_;
  std::unique_ptr<httplib::Client> cliente_;
};

TEST_F(ServidorBorrarSolicitudes, TheMenusGetClearsThePlayersClosedNotesOnly) {
  pedir(api::kBorrarSolicitudes, "810000000000001");  // the store exists once the server runs
  nota("810000000000001", true);
  nota("810000000000001", true);
  nota("810000000000001", false);  // not yet taken: stays
  nota("810000000000002", true);   // someone else's
  auto r = pedir(api::kBorrarSolicitudes, "810000000000001");
  ASSERT_EQ(r.estado, 200) << r.cuerpo;
  // Four notes go in: two closed ones for this player are deleted, while the player's open one and
  // the other player's closed one stay.
  EXPECT_EQ(r.cuerpo["borradas"], 2);
  EXPECT_EQ(quedan("para = '810000000000001'"), 1);
  EXPECT_EQ(quedan("para = '810000000000002'"), 1);
}

TEST_F(ServidorBorrarSolicitudes, ThePostDeletesTheListedNotesWhateverTheirState) {
  const long long a = nota("810000000000001", false), b = nota("810000000000002", true), c = nota("810000000000003", false);
  // The list form ends every id with a comma, the last one too, as in "1,2,".
  auto r = pedir(api::kBorrarSolicitudesLista, std::to_string(a) + "," + std::to_string(b) + ",");
  ASSERT_EQ(r.estado, 200) << r.cuerpo;
  EXPECT_EQ(r.cuerpo["borradas"], 2);
  EXPECT_EQ(quedan("id = " + std::to_string(c)), 1);
  // The pattern matches the receivers of all three notes, so one left means a and b are gone, the
  // open and the closed one alike.
  EXPECT_EQ(quedan("para LIKE '81%'"), 1);
  // An empty list is a valid POST that deletes nothing, whereas the GET with empty ids is refused
  // in the next test.
  EXPECT_EQ(pedir(api::kBorrarSolicitudesLista, "").cuerpo["borradas"], 0);
}

TEST_F(ServidorBorrarSolicitudes, IdsThatAreNotDigitsDeleteNothing) {
  // The note is closed, so a GET that took the bad id for this player's would delete it and the
  // final count would show it.
  const long long c = nota("810000000000003", true);
  struct Caso {
    const api::Script* script;
    std::string ids;
  };
  // "0" is made of digits but is still refused as a player. The list form also refuses SQL after a
  // number, a missing last comma and an empty entry between two commas.
  for (const Caso& caso : std::vector<Caso>{
           {&api::kBorrarSolicitudes, "0"},
           {&api::kBorrarSolicitudes, "810000000000003' OR '1'='1"},
           {&api::kBorrarSolicitudes, ""},
           {&api::kBorrarSolicitudesLista, std::to_string(c) + " OR 1=1,"},
           {&api::kBorrarSolicitudesLista, std::to_string(c)},  // no closing comma
           {&api::kBorrarSolicitudesLista, "1,,"},
       }) {
    auto r = pedir(*caso.script, caso.ids);
    EXPECT_EQ(r.estado, 400) << caso.ids;
    EXPECT_EQ(r.cuerpo.value("error", ""), "value") << caso.ids;
  }
  EXPECT_EQ(quedan("para LIKE '81%'"), 1);
}

}  // namespace
}  // namespace tovik
