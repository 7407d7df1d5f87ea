// invitaciones.php and marcarinvitacion.php on the real tovik-server: invitations kept
// once per sender and friend, taken up when the friend's Facebook id opens a session,
// and the ids, names and account checked.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "server/consultas.hpp"
#include "server/proceso_servidor.hpp"

namespace tovik {
namespace {

// Every test starts its own server, so no invitation from another test can change the counts.
class ServidorInvitaciones : public ::testing::Test {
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
  // Sends the values in the query string of a POST. Keys not named in `cambios` keep their valid
  // defaults, and a missing reply leaves `estado` at 0, which no test expects.
  Respuesta pedir(const api::Script& script, const pruebas::Cambios& cambios) {
    const std::string destino = pruebas::objetivo(script, cambios);
    auto r = cliente_->Post(destino.c_str());
    if (!r) return {};
    return {r->status, nlohmann::json::parse(r->body, nullptr, false)};
  }
  // `jugador` is a list here, with a comma after every id including the last; `envia` is a single
  // id.
  Respuesta invitar(const std::string& envia, const std::string& jugador) {
    return pedir(api::kInvitaciones, {{"envia", envia}, {"jugador", jugador}});
  }
  Respuesta marcar(const std::string& recibio) { return pedir(api::kMarcarInvitacion, {{"recibio", recibio}}); }

  std::unique_ptr<pruebas::ProcesoServidor> servidor_;
  std::unique_ptr<httplib::Client> cliente_;
};

TEST_F(ServidorInvitaciones, InvitationsCountOncePerFriendAndAreTakenUpByTheFriendsSession) {
  auto r = invitar("810000000000001", "820000000000001,820000000000002,820000000000001,");
  ASSERT_EQ(r.estado, 200) << r.cuerpo;
  EXPECT_EQ(r.cuerpo["invitados"], 2) << "a friend named twice is invited once";
  // The first id is already invited by this sender, so only the one ending in 3 is new.
  EXPECT_EQ(invitar("810000000000001", "820000000000002,820000000000003,").cuerpo["invitados"], 1);
  // The same friend counts again for another sender, since an invitation is told apart by sender
  // and friend together.
  EXPECT_EQ(invitar("810000000000009", "820000000000002,").cuerpo["invitados"], 1) << "another sender's own";
  // An empty list is accepted and invites nobody.
  EXPECT_EQ(invitar("810000000000001", "").cuerpo["invitados"], 0);

  // The friend ending in 2 was invited by the senders ending in 1 and 9, hence two. Asking again
  // gives 0 because the first call already marked both.
  EXPECT_EQ(marcar("820000000000002").cuerpo["marcadas"], 2) << "both senders' invitations";
  EXPECT_EQ(marcar("820000000000002").cuerpo["marcadas"], 0) << "taken up once";
  EXPECT_EQ(marcar("820000000000099").cuerpo["marcadas"], 0);

  struct stat info {};
  ASSERT_EQ(::stat((servidor_->datos() / "invitaciones.sqlite").c_str(), &info), 0);
  // The mask drops the file type bits from the mode; 0600 leaves reading and writing to the owner
  // alone.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(ServidorInvitaciones, MalformedIdsNamesAndAccountsAreRefused) {
  struct Caso {
    const api::Script* script;
    pruebas::Cambios cambios;
    int estado;
    const char* error;
  };
  // Each case changes one key of an otherwise valid request, so the refusal can only come from
  // that key. Malformed values answer 400 and a wrong API account 403, for the password as well as
  // for the user name.
  const Caso casos[] = {
      {&api::kInvitaciones, {{"jugador", "820000000000001"}}, 400, "value"},       // no trailing comma
      {&api::kInvitaciones, {{"jugador", "82000000000000a,"}}, 400, "value"},
      {&api::kInvitaciones, {{"jugador", "0,"}}, 400, "value"},
      {&api::kInvitaciones, {{"envia", "0"}}, 400, "value"},
      {&api::kInvitaciones, {{"envia", "'); DROP TABLE invitaciones;--"}}, 400, "value"},
      {&api::kInvitaciones, {{"nombre", std::string(300, 'a')}}, 400, "value"},
      {&api::kInvitaciones, {{"password", "otra"}}, 403, "api account"},
      {&api::kMarcarInvitacion, {{"recibio", "0"}}, 400, "value"},
      {&api::kMarcarInvitacion, {{"recibio", "../../x"}}, 400, "value"},
      {&api::kMarcarInvitacion, {{"usuario", "nadie"}}, 403, "api account"},
  };
  for (const auto& c : casos) {
    // Names the script and the changed key when a check in the loop fails. It reads the first
    // entry, so a case needs at least one change.
    SCOPED_TRACE(std::string(c.script->ruta) + " " + c.cambios.begin()->first);
    auto r = pedir(*c.script, c.cambios);
    EXPECT_EQ(r.estado, c.estado) << r.cuerpo;
    EXPECT_EQ(r.cuerpo.value("error", ""), c.error);
  }
  std::string muchos;
  // The 251 ids are all different and well formed, from 830000000000000 to 830000000000250, each
  // with its comma, so their number is the one thing left to refuse.
  for (int k = 0; k < 251; ++k) muchos += std::to_string(830000000000000LL + k) + ",";
  EXPECT_EQ(invitar("810000000000001", muchos).estado, 400) << "more ids than one request takes";
  // After all the refusals, one of which carried a DROP TABLE, an ordinary invitation is still
  // stored and counted as new.
  EXPECT_EQ(invitar("810000000000001", "820000000000001,").cuerpo["invitados"], 1) << "the store is whole";
}

}  // namespace
}  // namespace tovik
