// The game's scripts on the real tovik-server, reached over loopback as the client
// reaches them.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "server/consultas.hpp"
#include "server/proceso_servidor.hpp"

namespace tovik {
namespace {

using pruebas::Cambios;
using pruebas::objetivo;

// One server process serves the whole suite, so accounts made in one test are still there in the
// next; give every new test account names of its own. A derived suite starts the server with other
// options by declaring its own SetUpTestSuite and inherits the teardown. They can share the static
// pointer because suites run one after another.
class ServidorScripts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { servidor_ = new pruebas::ProcesoServidor(); }
  static void TearDownTestSuite() {
    delete servidor_;
    servidor_ = nullptr;
  }
  // A new client per test, so a connection left in a bad state does not reach the next test.
  void SetUp() override { cliente_ = servidor_->cliente(); }

  // An estado of 0 means that no HTTP reply arrived at all.
  struct Respuesta {
    int estado = 0;
    nlohmann::json cuerpo;
  };
  // Keys absent from cambios keep the test defaults, which is why many tests expect a nivel of 12
  // that they never sent.
  Respuesta pedir(const api::Script& script, const Cambios& cambios = {}) {
    return pedirObjetivo(script, objetivo(script, cambios));
  }
  Respuesta pedirObjetivo(const api::Script& script, const std::string& destino) {
    auto r = script.metodo == api::Metodo::Get ? cliente_->Get(destino.c_str()) : cliente_->Post(destino.c_str());
    if (!r) return {};
    // With exceptions off, a body that is not JSON becomes a discarded value, so the test fails on
    // its own expectation and not on a parse error.
    return {r->status, nlohmann::json::parse(r->body, nullptr, false)};
  }
  // A fresh account under `nombre` with the password "clave1234".
  void crearCuenta(const std::string& nombre, Cambios cambios = {}) {
    // The name argument wins over a "jugador" given in cambios. The assertions below end this
    // helper alone; the calling test carries on.
    cambios["jugador"] = nombre;
    auto r = pedir(api::kInscribir, cambios);
    ASSERT_EQ(r.estado, 200) << r.cuerpo;
    ASSERT_EQ(r.cuerpo["result"], "true");
  }
  // The default matches the password that crearCuenta leaves in place. A wrong one does not fail
  // here: the reply is then a lone "result" of "false".
  nlohmann::json descargar(const std::string& nombre, const std::string& clave = "clave1234") {
    return pedir(api::kDescarga, {{"jugador", nombre}, {"clave", clave}}).cuerpo;
  }

  static pruebas::ProcesoServidor* servidor_;
  std::unique_ptr<httplib::Client> cliente_;
};
pruebas::ProcesoServidor* ServidorScripts::servidor_ = nullptr;

TEST_F(ServidorScripts, EveryScriptAcceptsItsKeysInTheSharedOrderAndRefusesAnother) {
  for (const api::Script* s : api::todos()) {
    auto r = pedir(*s);
    ASSERT_TRUE(r.cuerpo.is_object() || r.cuerpo.is_array()) << s->ruta;
    // Other errors are fine at this point, since the default values need not suit every script; a
    // "keys" error alone would mean that the order was refused.
    EXPECT_FALSE(r.cuerpo.is_object() && r.cuerpo.value("error", "") == "keys") << s->ruta << " " << r.cuerpo;
    // Swapping needs at least two keys.
    if (s->claves.size() < 2) continue;
    // The same values with the first two keys swapped.
    auto v = pruebas::valores(*s);
    auto texto = *api::consulta(*s, v);
    // With "a=1&b=2&c=3" the separators are at 3 and 7, and the pieces are joined as
    // "b=2&a=1&c=3". With just two keys segunda is npos, so the second piece runs to the end and
    // nothing is appended.
    auto primera = texto.find('&'), segunda = texto.find('&', primera + 1);
    std::string cambiado =
        texto.substr(primera + 1, segunda == std::string::npos ? std::string::npos : segunda - primera - 1) + "&" +
        texto.substr(0, primera) + (segunda == std::string::npos ? "" : texto.substr(segunda));
    // The other method is told which one the script answers, unless the path has a form for it.
    std::string destino = objetivo(*s);
    auto metodo = s->metodo == api::Metodo::Get ? cliente_->Post(destino.c_str()) : cliente_->Get(destino.c_str());
    bool otraForma = false;
    // A path listed once for GET and once for POST answers both methods, so a 405 is expected only
    // where no such twin exists.
    for (const api::Script* t : api::todos()) otraForma = otraForma || (t->ruta == s->ruta && t->metodo != s->metodo);
    if (!otraForma) { EXPECT_EQ(metodo->status, 405) << s->ruta; }
    auto mal = pedirObjetivo(*s, "/" + std::string(s->ruta) + "?" + cambiado);
    EXPECT_EQ(mal.estado, 400) << s->ruta;
    EXPECT_EQ(mal.cuerpo.value("error", ""), "keys") << s->ruta;
  }
}

TEST_F(ServidorScripts, AWrongApiAccountIsRefusedAndTheOlderOneAccepted) {
  for (const api::Script* s : api::todos()) {
    // Scripts without a password key carry no API account to check.
    if (!s->posicion("password")) continue;
    // A wrong password, an unknown user and an empty password must all get the same answer.
    for (Cambios malo : {Cambios{{"password", "otra"}}, Cambios{{"usuario", "nadie"}}, Cambios{{"password", ""}}}) {
      auto r = pedir(*s, malo);
      EXPECT_EQ(r.estado, 403) << s->ruta;
      EXPECT_EQ(r.cuerpo.value("error", ""), "api account") << s->ruta;
    }
    auto viejo = pedir(*s, {{"usuario", pruebas::CuentaApiPrueba::usuarioViejo},
                            {"password", pruebas::CuentaApiPrueba::passwordViejo}});
    // The older account has to get past the account check and no further, so any other error
    // passes. Some replies are arrays, on which value() would throw, hence the is_object test.
    EXPECT_NE(viejo.cuerpo.is_object() ? viejo.cuerpo.value("error", "") : "", "api account") << s->ruta;
  }
  EXPECT_EQ(pedir(api::kFecha).estado, 200);  // carries no account
}

TEST_F(ServidorScripts, AccountCreationNameCheckAndLogIn) {
  // This script takes the account name under the key "id" and answers 1 when it is taken, 0 when
  // it is free.
  EXPECT_EQ(pedir(api::kExiste, {{"id", "cuentanueva1"}}).cuerpo["usuario"], 0);
  crearCuenta("cuentanueva1");
  EXPECT_EQ(pedir(api::kExiste, {{"id", "cuentanueva1"}}).cuerpo["usuario"], 1);

  // The second attempt brings another password and nivel, so an overwrite would show in the
  // download below, which still logs in with the first password.
  auto otraVez = pedir(api::kInscribir, {{"jugador", "cuentanueva1"}, {"clave", "otraclave99"}, {"nivel", "99"}});
  EXPECT_EQ(otraVez.estado, 409);
  EXPECT_EQ(otraVez.cuerpo["error"], "taken");
  EXPECT_EQ(descargar("cuentanueva1")["nivel"], 12);  // the first record stays

  struct Caso {
    std::string jugador, clave, resultado;
  };
  // The cases are the right password, one with an extra character, a name never registered, and
  // the guest with its own password, which is no login either.
  for (const Caso& c : {Caso{"cuentanueva1", "clave1234", "true"}, Caso{"cuentanueva1", "clave12345", "false"},
                        Caso{"cuentanueva2", "clave1234", "false"}, Caso{"invitado", "0", "false"}}) {
    auto r = pedir(api::kComprobacion, {{"jugador", c.jugador}, {"clave", c.clave}});
    EXPECT_EQ(r.cuerpo["result"], c.resultado) << c.jugador << " " << c.clave;
  }
}

TEST_F(ServidorScripts, TheDownloadCarriesTheRecordUnderItsReplyKeys) {
  crearCuenta("descarga01", {{"idfacebook", "555"},
                             {"idtwitter", "777"},
                             {"fortuna", "123456"},
                             {"nacion", "Rep. Dominicana"},
                             {"record", "12,300,4,5,"}});
  auto d = descargar("descarga01");
  EXPECT_EQ(d["usuario"], "descarga01");
  EXPECT_EQ(d["contrasena"], "clave1234");
  EXPECT_EQ(d["idfacebook"], "555");
  EXPECT_EQ(d["idtwitter"], "777");
  EXPECT_EQ(d["fortuna"], 123456);
  EXPECT_EQ(d["nacionalidad"], "Rep. Dominicana");
  EXPECT_EQ(d["record"], "12,300,4,5,");
  // Neither ventajas nor nivel was passed to crearCuenta; these two values come from the test
  // defaults.
  EXPECT_EQ(d["ventajas"], "2,0,1,0,0,0,0,0,");
  EXPECT_EQ(d["nivel"], 12);
  EXPECT_FALSE(d.contains("boveda"));  // the first upload carries none
  EXPECT_FALSE(d.contains("ultimagratis"));

  // Numbers come as the client writes them, exponents included.
  pedir(api::kActualizar, {{"jugador", "descarga01"},
                           {"sc", "2.5e+15"},
                           {"boveda", "1700000000"},
                           {"id", "31"},
                           {"ultimagratis", "1700000100"},
                           {"idfb", "556"},
                           {"riqueza", "12.75"}});
  // The update used the short upload keys sc and idfb, and the download must show them as fortuna
  // and idfacebook.
  d = descargar("descarga01");
  // 2.5e+15 is a whole number and comes back with all its digits.
  EXPECT_EQ(d["fortuna"], 2500000000000000LL);
  EXPECT_EQ(d["riqueza"], 12.75);
  EXPECT_EQ(d["boveda"], 1700000000);
  EXPECT_EQ(d["ultimagratis"], 1700000100);
  EXPECT_EQ(d["id"], 31);
  EXPECT_EQ(d["idfacebook"], "556");
  // The whole object is compared, so a refused download may not carry any field of the record
  // beside the result.
  EXPECT_EQ(descargar("descarga01", "malaclave1"), (nlohmann::json{{"result", "false"}}));
}

TEST_F(ServidorScripts, AnSqlLookingNameIsStoredVerbatim) {
  // Text that would end a quoted SQL literal and start a new statement if it were pasted into one.
  const std::string nombre = "Robert'); DROP TABLE cuentas;-- \"x\" España";
  crearCuenta("bobbytables", {{"nombre", nombre}, {"nacion", "'; DELETE FROM cuentas; --"}});
  auto d = descargar("bobbytables");
  EXPECT_EQ(d["nombre"], nombre);
  EXPECT_EQ(d["nacionalidad"], "'; DELETE FROM cuentas; --");
  // A further registration and a name check succeed only while the cuentas table is still there
  // and still holds the first account.
  crearCuenta("bobbytables2");
  EXPECT_EQ(pedir(api::kExiste, {{"id", "bobbytables"}}).cuerpo["usuario"], 1);
}

TEST_F(ServidorScripts, APasswordIsNeverReadableFromTheDatabase) {
  const std::string clave = "Zq8Wm3Xr5T";
  crearCuenta("secretos01", {{"clave", clave}});
  // The reply contains the password, so a download cannot tell how it is stored; the database and
  // the files are read directly for that.
  ASSERT_EQ(descargar("secretos01", clave)["contrasena"], clave);

  // A second, read-only connection to the file that the running server has open.
  SQLite::Database db((servidor_->datos() / "tovik.sqlite").string(), SQLite::OPEN_READONLY);
  SQLite::Statement hash(db, "SELECT hash FROM cuentas WHERE usuario = 'secretos01'");
  ASSERT_TRUE(hash.executeStep());
  // rfind with position 0 matches at the start alone, which makes this a prefix test.
  EXPECT_EQ(hash.getColumn(0).getString().rfind("$argon2id$", 0), 0u);
  // No file of the data folder holds the password in any form the game sends it.
  for (const auto& entrada : std::filesystem::recursive_directory_iterator(servidor_->datos())) {
    // The walk takes in whatever lies beside the database too, such as journal files, where a
    // value could linger after leaving the tables.
    if (!entrada.is_regular_file()) continue;
    std::ifstream f(entrada.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << f.rdbuf();
    EXPECT_EQ(bytes.str().find(clave), std::string::npos) << entrada.path();
  }
}

TEST_F(ServidorScripts, TwoUploadsAreAppliedInTheOrderTheyArrive) {
  crearCuenta("ordenado01");
  // One pair rises and the other falls, so a server that kept the highest or the lowest nivel
  // would fail one of them.
  for (auto [primero, segundo] : {std::pair{"5", "6"}, std::pair{"40", "3"}}) {
    auto a = pedir(api::kActualizar, {{"jugador", "ordenado01"}, {"nivel", primero}});
    auto b = pedir(api::kActualizar, {{"jugador", "ordenado01"}, {"nivel", segundo}});
    EXPECT_EQ(a.cuerpo["result"], "true");
    EXPECT_EQ(b.cuerpo["result"], "true");
    EXPECT_EQ(descargar("ordenado01")["nivel"], std::stoi(segundo));
  }
}

TEST_F(ServidorScripts, UploadsOfOthersAndOfTheGuestStoreNothing) {
  crearCuenta("victima001");
  // A wrong password and, below, an account that does not exist get the same 403.
  auto ajena = pedir(api::kActualizar, {{"jugador", "victima001"}, {"clave", "adivinada1"}, {"nivel", "1"}});
  EXPECT_EQ(ajena.estado, 403);
  auto fantasma = pedir(api::kActualizar, {{"jugador", "noexiste01"}, {"nivel", "1"}});
  EXPECT_EQ(fantasma.estado, 403);
  EXPECT_EQ(descargar("victima001")["nivel"], 12);

  // The guest's upload is answered with 200 so that it does not count as a failure, but the result
  // says "invitado" where a stored one says "true".
  auto invitado = pedir(api::kActualizar, {{"jugador", "invitado"}, {"clave", "0"}, {"nivel", "77"}});
  EXPECT_EQ(invitado.estado, 200);
  EXPECT_EQ(invitado.cuerpo["result"], "invitado");
  EXPECT_EQ(pedir(api::kDescarga, {{"jugador", "invitado"}, {"clave", "0"}}).cuerpo["result"], "false");
  auto registro = pedir(api::kInscribir, {{"jugador", "invitado"}, {"clave", "clave1234"}});
  EXPECT_EQ(registro.estado, 409);
  // The guest name is reported as taken although no account was ever created for it, in line with
  // the 409 above.
  EXPECT_EQ(pedir(api::kExiste, {{"id", "invitado"}}).cuerpo["usuario"], 1);
  // "0" is the guest too: its uploads stay on the device and it is no name to register.
  EXPECT_EQ(pedir(api::kActualizar, {{"jugador", "0"}, {"clave", "0"}}).cuerpo["result"], "invitado");
  EXPECT_EQ(pedir(api::kInscribir, {{"jugador", "0"}, {"clave", "clave1234"}}).estado, 409);
}

TEST_F(ServidorScripts, LostPasswordIsRecordedNeverMailedAndAnsweredAlikeForAnyName) {
  crearCuenta("olvidadiza1");
  for (const api::Script* s : {&api::kLostPassword, &api::kLostPassword2}) {
    for (const char* nombre : {"olvidadiza1", "noexiste999"}) {
      auto r = pedir(*s, {{"jugador", nombre}});
      EXPECT_EQ(r.estado, 200) << s->ruta << " " << nombre;
      EXPECT_EQ(r.cuerpo["result"], "true") << "an unknown name is not told apart";
      EXPECT_EQ(r.cuerpo["enviado"], false) << "this server mails nothing and says so";
    }
    // Malformed names are still refused: "corto" has fewer than 8 characters and the next one
    // contains a space. That reveals nothing about which accounts exist.
    EXPECT_EQ(pedir(*s, {{"jugador", "corto"}}).estado, 400);
    EXPECT_EQ(pedir(*s, {{"jugador", "con blanco1"}}).estado, 400);
  }
  SQLite::Database db((servidor_->datos() / "tovik.sqlite").string(), SQLite::OPEN_READONLY);
  // The filter would also return the unknown name if the server had recorded it, so the list below
  // proves that it was not.
  SQLite::Statement st(db, "SELECT usuario, idioma FROM recuperaciones WHERE usuario LIKE 'olvid%' OR usuario = 'noexiste999' ORDER BY id");
  std::vector<std::string> filas;
  while (st.executeStep()) filas.push_back(st.getColumn(0).getString() + ":" + st.getColumn(1).getString());
  // One row per script for the existing account; the second column tells the two scripts apart.
  EXPECT_EQ(filas, (std::vector<std::string>{"olvidadiza1:1", "olvidadiza1:2"}));
}

// Runs outside the fixture because the option is fixed at start: each mode gets a server of its
// own, which stops at the end of the loop body.
TEST(ServidorNumeros, TheAccountRepliesCanWriteTheirNumbersAsTexts) {
  for (const char* modo : {"yes", "mixed"}) {
    SCOPED_TRACE(modo);
    pruebas::ProcesoServidor servidor({"--numbers-as-text", modo});
    auto cliente = servidor.cliente();
    auto post = [&](const api::Script& s, const Cambios& c) { return cliente->Post(objetivo(s, c).c_str()); };
    auto creada = post(api::kInscribir, {{"jugador", "numerotexto"}, {"nivel", "14"}, {"coins", "300"}});
    ASSERT_TRUE(creada);
    ASSERT_EQ(creada->status, 200) << creada->body;
    auto bajada = cliente->Get(objetivo(api::kDescarga, {{"jugador", "numerotexto"}, {"clave", "clave1234"}}).c_str());
    ASSERT_TRUE(bajada);
    auto j = nlohmann::json::parse(bajada->body);
    int textos = 0, numeros = 0;
    for (const auto& [clave, valor] : j.items()) {
      // Counts texts made of digits, minus signs and points. Lists such as "2,0,1," contain commas
      // and are left out, so they cannot pass for converted numbers.
      textos += valor.is_string() && !valor.get<std::string>().empty() &&
                valor.get<std::string>().find_first_not_of("0123456789-.") == std::string::npos;
      numeros += valor.is_number();
    }
    EXPECT_GT(textos, 5);
    // "yes" must leave no JSON number in the reply, while "mixed" must show both kinds side by
    // side.
    if (std::string(modo) == "yes") {
      EXPECT_EQ(numeros, 0) << j;
    } else {
      EXPECT_GT(numeros, 0) << j;
    }
    auto existe = cliente->Get(objetivo(api::kExiste, {{"id", "numerotexto"}}).c_str());
    ASSERT_TRUE(existe);
    // The name check answers with a text in both modes.
    EXPECT_EQ(nlohmann::json::parse(existe->body)["usuario"], "1");
  }
}

TEST_F(ServidorScripts, MalformedValuesGetAJsonErrorAndChangeNothing) {
  crearCuenta("validado01");
  // Each entry spoils a single field: text where a number belongs, a list without its closing
  // comma, an overflowing exponent, a control character, bytes that are not UTF-8, or a name of
  // 101 characters.
  const Cambios casos[] = {
      {{"nivel", "abc"}},
      {{"nivel", "1e"}},
      {{"nivel", ""}},
      {{"objetivos", "1,2"}},
      {{"nivel", "1e999"}},
      {{"nivel", "inf"}},
      {{"nivel", "0x10"}},
      {{"nivel", "1.5."}},
      {{"noads", "yes"}},
      {{"idfb", "12a"}},
      {{"nombre", "a\x01z"}},
      {{"nombre", "\xff\xfe"}},
      {{"nombre", std::string(101, 'n')}},
      {{"record", "1,,2,"}},
      {{"sc", "--5"}},
  };
  for (Cambios c : casos) {
    // A valid name and password are filled in, so the spoiled field is the one reason left for the
    // 400.
    c["jugador"] = "validado01";
    c["clave"] = "clave1234";
    auto r = pedir(api::kActualizar, c);
    EXPECT_EQ(r.estado, 400) << c.begin()->first;
    EXPECT_EQ(r.cuerpo.value("error", ""), "value") << c.begin()->first;
  }
  // The defaults from registration are still in place after all the refused uploads.
  auto d = descargar("validado01");
  EXPECT_EQ(d["nivel"], 12);
  EXPECT_EQ(d["nombre"], "Jugador Uno");

  struct Creacion {
    std::string jugador, clave;
  };
  // Two bad names with a good password, then a good name with two bad passwords.
  for (const Creacion& c : {Creacion{"corto", "clave1234"}, Creacion{"con espacio1", "clave1234"},
                            Creacion{"buennombre1", "corta"}, Creacion{"buennombre1", "con-guion1"}}) {
    auto r = pedir(api::kInscribir, {{"jugador", c.jugador}, {"clave", c.clave}});
    EXPECT_EQ(r.estado, 400) << c.jugador << " " << c.clave;
  }
  // The refused passwords must not have left a half-made account behind.
  EXPECT_EQ(pedir(api::kExiste, {{"id", "buennombre1"}}).cuerpo["usuario"], 0);
}

TEST_F(ServidorScripts, ServerTimeIsNow) {
  auto r = pedir(api::kFecha);
  auto ahora = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  // The reply is an object whose key "0" holds the time in whole seconds since 1970.
  ASSERT_TRUE(r.cuerpo["0"].is_number_integer());
  // Two minutes of slack absorb a slow test machine.
  EXPECT_NEAR(r.cuerpo["0"].get<double>(), double(ahora.count()), 120);
}

TEST_F(ServidorScripts, NineHundredFriendIdsInOneQueryAndTheFriendsRanking) {
  std::string amigos;
  // Each id has 15 digits and a comma, so the list is 14400 characters long before
  // percent-encoding.
  for (int i = 0; i < 900; ++i) amigos += std::to_string(300000000000000LL + i) + ",";
  auto destino = objetivo(api::kInscribirAmigos, {{"jugador", "300000000099999"}, {"amigos", amigos}});
  // Makes sure the request is as long as the test needs before anything is concluded from its
  // success.
  ASSERT_GT(destino.size(), 16000u);
  auto r = pedirObjetivo(api::kInscribirAmigos, destino);
  EXPECT_EQ(r.estado, 200);
  EXPECT_EQ(r.cuerpo["amigos"], 900);

  // Friends 0 and 1 posted on level 7, friend 1 twice; a stranger and the player too.
  auto insertar = [&](std::string id, std::string nombre, std::string nivel, std::string valor) {
    auto i = pedir(api::kNivelesInsertar, {{"idfacebook", id}, {"nombre", nombre}, {"nivel", nivel}, {"valor", valor}});
    EXPECT_EQ(i.cuerpo["result"], "true") << i.cuerpo;
  };
  insertar("300000000000000", "Cero", "7", "1200");
  insertar("300000000000001", "Uno", "7", "800");
  insertar("300000000000001", "Uno B", "7", "2500");
  insertar("300000000000001", "Uno B", "7", "100");  // lower: the best stays
  insertar("399999999999999", "Extraño", "7", "99999");
  insertar("300000000099999", "Yo", "7", "50000");
  insertar("300000000000002", "Dos", "8", "10");
  // Of six posts on level 7, two entries remain: the best of each friend, 2500 and then 1200. The
  // stranger's 99999 and the player's own 50000 are higher and must still be missing, and Dos
  // posted on level 8.
  auto ranking = pedir(api::kNivelesRanking, {{"nivel", "7"}, {"idfacebook", "300000000099999"}}).cuerpo;
  ASSERT_TRUE(ranking.is_array());
  ASSERT_EQ(ranking.size(), 2u) << ranking;
  EXPECT_EQ(ranking[0], (nlohmann::json{{"nombre", "Uno B"}, {"score", 2500}, {"idfacebook", "300000000000001"}}));
  EXPECT_EQ(ranking[1]["nombre"], "Cero");
  // A level without posts gives an empty array and not an error.
  EXPECT_EQ(pedir(api::kNivelesRanking, {{"nivel", "9"}, {"idfacebook", "300000000099999"}}).cuerpo,
            nlohmann::json::array());

  // Doubling the list to 1800 entries takes it past what the script accepts.
  auto demasiados = pedir(api::kInscribirAmigos, {{"jugador", "300000000099999"}, {"amigos", amigos + amigos}});
  EXPECT_EQ(demasiados.estado, 400);
  EXPECT_EQ(pedir(api::kInscribirAmigos, {{"amigos", "12,x3,"}}).estado, 400);
  // An idfacebook of "0" is what an account without a link shows, so no score can be posted under
  // it.
  EXPECT_EQ(pedir(api::kNivelesInsertar, {{"idfacebook", "0"}}).estado, 400);
}

// Scores are whole numbers and travel as such: past 2^53 a double would round them.
TEST_F(ServidorScripts, LevelScoresPastTwoToThe53KeepEveryDigit) {
  // The ranking lists friends alone, so the friendship has to exist before any score can be read
  // back.
  ASSERT_EQ(pedir(api::kInscribirAmigos, {{"jugador", "310000000000001"}, {"amigos", "310000000000002,"}}).estado, 200);
  // Both values are odd and above 2^53 = 9007199254740992, where doubles are 2 apart:
  // 9007199254740995 would come back as 9007199254740996. The larger is sent last and must replace
  // the smaller.
  for (const char* valor : {"9007199254740993", "9007199254740995"}) {
    auto i = pedir(api::kNivelesInsertar,
                   {{"idfacebook", "310000000000002"}, {"nombre", "Grande"}, {"nivel", "3"}, {"valor", valor}});
    ASSERT_EQ(i.cuerpo["result"], "true") << i.cuerpo;
  }
  // Posts a score and returns the ranking of that level; each call below uses a fresh level, so
  // entry 0 is the score just sent.
  auto insertar = [&](const char* nivel, const char* valor) {
    pedir(api::kNivelesInsertar, {{"idfacebook", "310000000000002"}, {"nombre", "Grande"}, {"nivel", nivel}, {"valor", valor}});
    return pedir(api::kNivelesRanking, {{"nivel", nivel}, {"idfacebook", "310000000000001"}}).cuerpo;
  };
  auto ranking = pedir(api::kNivelesRanking, {{"nivel", "3"}, {"idfacebook", "310000000000001"}}).cuerpo;
  ASSERT_EQ(ranking.size(), 1u) << ranking;
  // The dumped text is compared because it shows every digit and whether the number is written as
  // an integer.
  EXPECT_EQ(ranking[0]["score"].dump(), "9007199254740995");
  EXPECT_EQ(insertar("4", "2.5")[0]["score"], 2.5);
  // An exponent form with a whole value is kept as an integer, so it is written out in digits.
  EXPECT_EQ(insertar("5", "1e+15")[0]["score"].dump(), "1000000000000000");
}

TEST_F(ServidorScripts, LinkingAFacebookIdTakesItFromAnyOtherAccount) {
  crearCuenta("vinculo001");
  crearCuenta("vinculo002");
  // The result is a code in text form: "200" when the id was taken away from another account,
  // "403" when there was none to take it from.
  auto vincular = [&](std::string jugador) {
    return pedir(api::kDesvinculaFb, {{"idfacebook", "4444"}, {"jugador", jugador}}).cuerpo["result"];
  };
  // "403" is not a refusal here: the id was free, and the download below shows that it was linked.
  EXPECT_EQ(vincular("vinculo001"), "403");
  EXPECT_EQ(vincular("vinculo001"), "403");  // already its own
  EXPECT_EQ(descargar("vinculo001")["idfacebook"], "4444");
  EXPECT_EQ(vincular("vinculo002"), "200");
  EXPECT_EQ(descargar("vinculo001")["idfacebook"], "0");
  EXPECT_EQ(descargar("vinculo002")["idfacebook"], "4444");
  // The guest cannot take the id, and the account that holds it keeps it.
  EXPECT_EQ(vincular("invitado"), "403");
  EXPECT_EQ(descargar("vinculo002")["idfacebook"], "4444");
  // The unlinked device still holds the id and uploads it: the binding stays with the link.
  pedir(api::kActualizar, {{"jugador", "vinculo001"}, {"idfb", "4444"}, {"fb", "4444"}, {"nivel", "30"}});
  auto d = descargar("vinculo001");
  // The idfb in the upload is ignored, yet the nivel sent with it is stored: the upload as a whole
  // is not refused.
  EXPECT_EQ(d["idfacebook"], "0");
  EXPECT_EQ(d["nivel"], 30);
  // Registering with an id that belongs to another account succeeds, but the new account starts
  // unlinked.
  crearCuenta("vinculo003", {{"idfacebook", "4444"}});
  EXPECT_EQ(descargar("vinculo003")["idfacebook"], "0");
  EXPECT_EQ(descargar("vinculo002")["idfacebook"], "4444");
}

TEST_F(ServidorScripts, UrlsUpTo64KbAreServedAndLongerOnesGet414) {
  // Builds a target of exactly total characters: the path up to the question mark, the 13 of
  // "id=largo00001", the 3 of "&x=", and filler for the rest.
  auto largo = [&](std::size_t total) {
    std::string base = objetivo(api::kExiste, {{"id", "largo00001"}});
    std::string relleno = "&x=";
    return base.substr(0, base.find('?') + 1) + "id=largo00001" + relleno +
           std::string(total - base.find('?') - 1 - 13 - relleno.size(), 'a');
  };
  for (std::size_t total : {std::size_t(8 * 1024), std::size_t(40 * 1024), std::size_t(64 * 1024)}) {
    auto r = cliente_->Get(largo(total).c_str());
    ASSERT_TRUE(r) << total;
    EXPECT_EQ(r->status, 400) << total;  // read (and refused for its extra key), not cut off
  }
  // A single character over the limit changes the answer from 400 to 414.
  auto r = cliente_->Get(largo(64 * 1024 + 1).c_str());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 414);
  EXPECT_EQ(nlohmann::json::parse(r->body, nullptr, false).value("error", ""), "uri too long");
  // The server goes on serving.
  EXPECT_EQ(servidor_->cliente()->Get("/tovik/fecha.php")->status, 200);
}

// The same scripts on a server that waits only a moment for a database another
// connection holds (a backup, the sqlite3 shell).
class ServidorOcupado : public ServidorScripts {
 protected:
  // Hides the base version, so this suite's server gives up on a locked database after 200 ms and
  // the refusals below come quickly.
  static void SetUpTestSuite() { servidor_ = new pruebas::ProcesoServidor({"--busy-ms", "200"}); }
};

TEST_F(ServidorOcupado, AnUploadWhileAnotherConnectionHoldsTheDatabaseGets503AndTheServerGoesOn) {
  crearCuenta("ocupado001");
  SQLite::Database otra((servidor_->datos() / "tovik.sqlite").string(), SQLite::OPEN_READWRITE);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, and it stays held until the ROLLBACK
  // further down.
  otra.exec("BEGIN IMMEDIATE");
  otra.exec("UPDATE cuentas SET email = email");
  const std::string subida = objetivo(api::kActualizar, {{"jugador", "ocupado001"}, {"nivel", "31"}});
  // The second round shows that the first refusal left the server and the connection usable.
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    auto r = cliente_->Post(subida.c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 503);
    EXPECT_EQ(r->get_header_value("Retry-After"), "1");
    EXPECT_EQ(nlohmann::json::parse(r->body, nullptr, false).value("error", ""), "busy");
    // Reads go on beside the held lock.
    EXPECT_EQ(descargar("ocupado001")["nivel"], 12);
  }
  // Writes of every kind: a new account, friends in a transaction of their own.
  const std::string alta = objetivo(api::kInscribir, {{"jugador", "ocupado002"}});
  const std::string amigos = objetivo(api::kInscribirAmigos, {{"jugador", "320000000000001"}, {"amigos", "320000000000002,"}});
  for (const std::string* destino : {&alta, &amigos}) {
    // Registration answers POST and the friends script GET, so the method follows from which
    // target it is.
    auto r = *destino == alta ? cliente_->Post(destino->c_str()) : cliente_->Get(destino->c_str());
    ASSERT_TRUE(r) << *destino;
    EXPECT_EQ(r->status, 503) << *destino;
    EXPECT_EQ(r->get_header_value("Retry-After"), "1");
  }
  // Frees the lock. The very same targets now succeed, which also shows that the refused attempts
  // left nothing behind: a stored ocupado002 would make the registration answer 409.
  otra.exec("ROLLBACK");
  auto r = pedirObjetivo(api::kActualizar, subida);
  EXPECT_EQ(r.estado, 200);
  EXPECT_EQ(r.cuerpo["result"], "true");
  EXPECT_EQ(descargar("ocupado001")["nivel"], 31);
  EXPECT_EQ(pedirObjetivo(api::kInscribir, alta).estado, 200);
  EXPECT_EQ(pedirObjetivo(api::kInscribirAmigos, amigos).cuerpo["amigos"], 1);
}

// A server with two threads and more keep-alive connections than that: a connection
// waiting between requests holds no thread, so every one is answered in turn.
class ServidorPocosHilos : public ServidorScripts {
 protected:
  // Two threads against the eight clients of the test, so most connections have to wait without
  // one.
  static void SetUpTestSuite() { servidor_ = new pruebas::ProcesoServidor({"--threads", "2"}); }
};

TEST_F(ServidorPocosHilos, IdleKeepAliveConnectionsHoldNoThread) {
  std::vector<std::unique_ptr<httplib::Client>> clientes;
  for (int i = 0; i < 8; ++i) {
    clientes.push_back(servidor_->cliente());
    // Far below the 5 s an idle connection may stay open.
    clientes.back()->set_read_timeout(std::chrono::seconds(2));
  }
  // The first round opens the connections and the later ones reuse them. If an idle connection
  // kept its thread, the third client would get no answer and run into its 2 second timeout.
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    for (std::size_t i = 0; i < clientes.size(); ++i) {
      auto r = clientes[i]->Get("/tovik/fecha.php");
      ASSERT_TRUE(r) << "connection " << i << ", round " << vuelta;
      EXPECT_EQ(r->status, 200);
    }
  }
}

}  // namespace
}  // namespace tovik
