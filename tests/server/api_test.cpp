// The shared description of the game server's scripts: what goes on the wire and how
// the server reads it back.
#include "shell/data/api.hpp"

#include <gtest/gtest.h>

#include <set>

#include "server/consultas.hpp"

namespace tovik {
namespace {

// Checks both directions on the same pairs, so encoder and decoder cannot drift apart. Escaping
// goes byte by byte: the ñ is two bytes in UTF-8 and becomes %C3%B1, with upper-case hex digits.
// The empty string stays empty both ways.
TEST(ServidorApiCodificacion, EscapesEveryByteButTheUnreservedOnes) {
  struct Caso {
    std::string valor;
    std::string esperado;
  };
  const Caso casos[] = {
      {"Estados Unidos", "Estados%20Unidos"},
      {"1,0,1,", "1%2C0%2C1%2C"},
      {"España", "Espa%C3%B1a"},
      {"a+b&c=d?", "a%2Bb%26c%3Dd%3F"},
      {"Robert'); DROP TABLE cuentas;--", "Robert%27%29%3B%20DROP%20TABLE%20cuentas%3B--"},
      {"az-AZ_09.~", "az-AZ_09.~"},
      {"", ""},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(api::codificar(c.valor), c.esperado) << c.valor;
    EXPECT_EQ(api::decodificar(c.esperado), c.valor) << c.esperado;
  }
}

// An escape needs two hex digits after the percent sign. "%4" and "abc%2" end too early, "%G1" has
// a letter outside the hex range, and in "%%20" the first sign is followed by "%2".
TEST(ServidorApiCodificacion, BrokenEscapesDoNotDecode) {
  for (std::string texto : {"%", "%4", "%G1", "abc%2", "%%20"}) EXPECT_FALSE(api::decodificar(texto)) << texto;
  EXPECT_EQ(api::decodificar("a+b"), "a b");  // the form encoding's blank
}

// The order is part of the format: `leer` refuses the same keys in another sequence, as a test
// below shows, so moving a key in a description breaks the exchange with the other side.
TEST(ServidorApiDescripcion, KeysInTheOrderTheWireCarries) {
  auto nombres = [](const api::Script& s) {
    std::vector<std::string> v;
    for (const auto& k : s.claves) v.emplace_back(k.nombre);
    return v;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(nombres(api::kFecha), V{});
  EXPECT_EQ(nombres(api::kDescarga), (V{"usuario", "password", "jugador", "clave"}));
  EXPECT_EQ(nombres(api::kComprobacion), (V{"jugador", "clave", "usuario", "password"}));
  EXPECT_EQ(nombres(api::kExiste), (V{"id", "usuario", "password"}));
  EXPECT_EQ(nombres(api::kInscribirAmigos), (V{"usuario", "password", "jugador", "amigos"}));
  EXPECT_EQ(nombres(api::kNivelesInsertar), (V{"usuario", "password", "idfacebook", "nombre", "nivel", "valor"}));
  EXPECT_EQ(nombres(api::kNivelesRanking), (V{"usuario", "password", "nivel", "idfacebook"}));
  EXPECT_EQ(nombres(api::kDesvinculaFb), (V{"usuario", "password", "idfacebook", "jugador"}));

  // The two uploads: the same fields in the same order, five keys differ.
  ASSERT_EQ(api::kActualizar.claves.size(), 42u);
  // Both sizes are asserted, not just expected, because the loop and the check of key 41 below
  // index straight into the lists.
  ASSERT_EQ(api::kInscribir.claves.size(), 41u);
  // Position, then the key in kActualizar and the key in kInscribir. "id" occurs in both scripts
  // but at different places: 39 in the first, 40 in the second.
  const std::map<std::size_t, std::pair<std::string, std::string>> distintas = {{2, {"idfb", "idfacebook"}},
                                                                                {6, {"tw", "idtwitter"}},
                                                                                {33, {"sc", "fortuna"}},
                                                                                {39, {"id", "email"}},
                                                                                {40, {"boveda", "id"}}};
  // Covers positions 0 to 40, which both scripts have. Position 41 exists in kActualizar alone and
  // is checked after the loop.
  for (std::size_t i = 0; i < 41; ++i) {
    auto a = api::kActualizar.claves[i].nombre, b = api::kInscribir.claves[i].nombre;
    if (auto it = distintas.find(i); it != distintas.end()) {
      EXPECT_EQ(a, it->second.first) << i;
      EXPECT_EQ(b, it->second.second) << i;
    } else {
      EXPECT_EQ(a, b) << i;
    }
  }
  EXPECT_EQ(api::kActualizar.claves[41].nombre, "ultimagratis");
  EXPECT_EQ(api::kActualizar.metodo, api::Metodo::Post);
  EXPECT_EQ(api::kNivelesRanking.metodo, api::Metodo::Get);
}

TEST(ServidorApiDescripcion, PasswordsAndTheEmailAreSecret) {
  for (const api::Script* s : api::todos()) {
    for (const auto& k : s->claves) {
      // The comparison works both ways: a password left unmarked fails, and so does an ordinary
      // key marked secret.
      EXPECT_EQ(k.secreta, k.nombre == "password" || k.nombre == "clave" || k.nombre == "email") << k.nombre;
    }
  }
}

TEST(ServidorApiLectura, EveryScriptReadsBackWhatItSent) {
  for (const api::Script* s : api::todos()) {
    // The changed name holds a blank, "&", "=" and "%", which would split into further keys or
    // form a broken escape if sent as they are. Scripts without a "nombre" key ignore the change
    // and send their default values.
    auto enviados = pruebas::valores(*s, {{"nombre", "Ana & Beto = 100%"}});
    auto texto = api::consulta(*s, enviados);
    ASSERT_TRUE(texto);
    EXPECT_EQ(api::leer(*s, *texto), enviados) << s->ruta;
  }
}

// Reading is strict: the same keys, once each, in the described order. The empty text fails here
// because this script has four keys.
TEST(ServidorApiLectura, RefusesAnyOtherKeySequence) {
  const api::Script& s = api::kNivelesRanking;
  const char* casos[] = {
      "password=a&usuario=b&nivel=1&idfacebook=2",          // swapped
      "usuario=b&password=a&nivel=1",                       // missing
      "usuario=b&password=a&nivel=1&idfacebook=2&extra=3",  // extra
      "usuario=b&password=a&nivel=1&nivel=1&idfacebook=2",  // repeated
      "usuario=b&password=a&nivel=1&idfacebook",            // no value
      "usuario=b&password=a&nivel=%ZZ&idfacebook=2",        // broken escape
      "",
  };
  for (const char* c : casos) EXPECT_FALSE(api::leer(s, c)) << c;
  // An empty value is accepted as long as the equals sign is there; the case above without the
  // sign is refused.
  EXPECT_TRUE(api::leer(s, "usuario=b&password=a&nivel=1&idfacebook="));
  // A script with no keys reads the empty text as an empty list, which is a success and differs
  // from the missing result of a refusal.
  EXPECT_EQ(api::leer(api::kFecha, ""), std::vector<std::string>{});
  EXPECT_FALSE(api::leer(api::kFecha, "x=1"));
}

TEST(ServidorApiLectura, LogFormHidesSecrets) {
  auto v = pruebas::valores(api::kDescarga, {{"clave", "supersecreta1"}});
  std::string linea = api::consultaParaLog(api::kDescarga, v);
  EXPECT_EQ(linea.find("supersecreta1"), std::string::npos);
  // Index 1 is "password" in the key order of kDescarga: usuario, password, jugador, clave.
  EXPECT_EQ(linea.find(v[1]), std::string::npos);  // the API account's password
  // An ordinary value must still show, otherwise an empty line would pass the two checks above.
  EXPECT_NE(linea.find("jugador=jugadorprueba1"), std::string::npos);
}

}  // namespace
}  // namespace tovik
