// The record as the upload sends it and as a download is written over it.
#include <gtest/gtest.h>

#include "shell/data/api.hpp"
#include "shell/sync/registro_servidor.hpp"

namespace tovik::shell::sync {
namespace {

// Values run parallel to the keys of kActualizar, so a key's position there is also the index of
// its value. An unknown key yields a visible marker instead of a crash, and at() throws if the
// values are too few. Lists built for kInscribir have their own key order and can't be read with
// this.
std::string valor(const std::vector<std::string>& v, std::string_view clave) {
  auto pos = api::kActualizar.posicion(clave);
  return pos ? v.at(*pos) : "<absent>";
}

TEST(RegistroServidor, UploadSendsTheWireFormsOfTheRecord) {
  Game g = recordNuevo(1700000000, "es");
  g.nacionalidad = "Estados Unidos";
  // Without an invitation total the upload sends 8 as id, as the table below expects.
  g.totalinvitacionesfb.reset();
  g.Mnegocios[0] = 10;
  // These two entries are what negociosContados finds, hence the 2 expected for negocios.
  g.Mnegocios[7] = 110;
  g.negocios = 5;  // stale: the upload recounts
  g.negocios = negociosContados(g);
  g.listaautos = "";
  // Emptied fields don't share one wire form: social goes out as 0, while listaautos stays an
  // empty text.
  g.social.clear();
  auto v = valoresActualizar(g, "api", "pw");
  ASSERT_EQ(v.size(), api::kActualizar.claves.size());
  struct Case {
    const char* clave;
    const char* esperado;
  };
  // Numeric lists end every element with a comma, the last one too, so four zeros read 0,0,0,0, on
  // the wire.
  for (Case c : {Case{"usuario", "api"}, Case{"password", "pw"}, Case{"jugador", "invitado"}, Case{"clave", "0"},
                 Case{"idfb", "0"}, Case{"tw", "0"}, Case{"negocios", "2"}, Case{"record", "0,0,0,0,"},
                 Case{"social", "0"}, Case{"listaautos", ""}, Case{"noads", "false"}, Case{"id", "8"},
                 Case{"boveda", "0"}, Case{"fecha", "0"}, Case{"ultimagratis", "0"}, Case{"fondos", "1,0,0,0,0,0,"},
                 Case{"nacion", "Estados Unidos"}}) {
    EXPECT_EQ(valor(v, c.clave), c.esperado) << c.clave;
  }
  auto query = api::consulta(api::kActualizar, v);
  ASSERT_TRUE(query);
  EXPECT_NE(query->find("nacion=Estados%20Unidos&"), std::string::npos);
}

TEST(RegistroServidor, UploadCarriesTimesAndInvitationsWhenPresent) {
  Game g = recordNuevo(1700000000, "es");
  g.ultimaboveda = 1700001111;
  // This one time feeds two keys of the update, fecha and ultimagratis.
  g.fechaultimagratis = 1700002222;
  g.totalinvitacionesfb = InvitacionesFb{17, {}};
  auto v = valoresActualizar(g, "api", "pw");
  EXPECT_EQ(valor(v, "boveda"), "1700001111");
  EXPECT_EQ(valor(v, "fecha"), "1700002222");
  EXPECT_EQ(valor(v, "ultimagratis"), "1700002222");
  EXPECT_EQ(valor(v, "id"), "17");
  // The same key names carry other things at sign-up: fecha is the time passed in here, not the
  // record's 1700002222, and id is the platform text, not the invitation total 17.
  auto first = valoresInscribir(g, "api", "pw", "a@b.c", 1800000000, "linux");
  ASSERT_EQ(first.size(), api::kInscribir.claves.size());
  EXPECT_EQ(first[*api::kInscribir.posicion("email")], "a@b.c");
  EXPECT_EQ(first[*api::kInscribir.posicion("fecha")], "1800000000");
  EXPECT_EQ(first[*api::kInscribir.posicion("id")], "linux");
}

TEST(RegistroServidor, ListsReadBackByCommasAsWholeNumbers) {
  using L = std::vector<std::int64_t>;
  EXPECT_EQ(leerLista("1,0,1,"), (L{1, 0, 1}));
  EXPECT_EQ(leerLista("0"), (L{0}));
  // An empty text is a valid list with no elements, distinct from the failed reads at the end,
  // which return no list at all.
  EXPECT_EQ(leerLista(""), (L{}));
  EXPECT_EQ(leerLista("5"), (L{5}));
  EXPECT_EQ(leerLista("10,1,"), (L{10, 1})) << "not read digit by digit";
  EXPECT_EQ(leerLista("12,300,4,5,"), (L{12, 300, 4, 5}));
  EXPECT_EQ(leerLista("12,300,4,5"), (L{12, 300, 4, 5}));
  EXPECT_FALSE(leerLista("1,x,"));
  // A final comma merely closes the last element, but an empty element between two commas makes
  // the whole list unreadable.
  EXPECT_FALSE(leerLista("1,,2,"));
}

TEST(RegistroServidor, DownloadedListsArePaddedOrCutToTheirSizes) {
  // One text is applied to two fields with different rules. For record, missing elements become 0
  // and extra ones are dropped, whatever was there before. For unlock, only the elements present
  // are written: 10,1, turns eight 7s into 5, 1 and six untouched 7s. Nine elements fill the eight
  // slots, the ninth is ignored, and 6, 7 and 8 are clamped to 5.
  struct Caso {
    const char* texto;
    std::vector<std::int64_t> record;
    std::vector<int> unlock;
  };
  const Caso casos[] = {
      {"5", {5, 0, 0, 0}, {5, 7, 7, 7, 7, 7, 7, 7}},
      {"", {0, 0, 0, 0}, {7, 7, 7, 7, 7, 7, 7, 7}},
      {"0", {0, 0, 0, 0}, {0, 7, 7, 7, 7, 7, 7, 7}},
      {"1,1,", {1, 1, 0, 0}, {1, 1, 7, 7, 7, 7, 7, 7}},
      {"10,1,", {10, 1, 0, 0}, {5, 1, 7, 7, 7, 7, 7, 7}},  // a booster level above 5 is clamped
      {"1,2,3,4,5,6,7,8,9,", {1, 2, 3, 4}, {1, 2, 3, 4, 5, 5, 5, 5}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    Game g = recordNuevo(1700000000, "es");
    g.record = {9, 9, 9, 9};
    // 7 lies above the clamp of 5, so an element left alone can't be mistaken for one that was
    // written.
    g.unlock.assign(8, 7);  // marks what the download leaves
    ASSERT_TRUE(aplicarDescarga(g, {{"nivel", 2}, {"record", c.texto}, {"ventajas", c.texto}}, false));
    EXPECT_EQ(g.record, c.record) << "replaced whole";
    EXPECT_EQ(g.unlock, c.unlock) << "element by element";
    EXPECT_EQ(g.Sventajas.size(), 8u);
  }
}

TEST(RegistroServidor, LevelRuleDecidesWhetherADownloadApplies) {
  // Unforced, a download applies only when its level is strictly higher: 11 over 10 does, 10 over
  // 10 doesn't. Forcing lets a lower level such as 3 through, but not a level that is missing or
  // isn't a number.
  struct Case {
    int local;
    nlohmann::json nivel;
    bool forzar;
    bool applies;
  };
  for (Case c : {Case{10, 10, false, false}, Case{10, 11, false, true}, Case{10, "11", false, true},
                 Case{10, 3, true, true}, Case{10, nullptr, true, false}, Case{10, "once", true, false}}) {
    SCOPED_TRACE(c.nivel.dump() + (c.forzar ? " forced" : ""));
    Game g = recordNuevo(1700000000, "es");
    g.levelcompleto = c.local;
    g.coins = 5;
    nlohmann::json r = {{"coins", "900"}};
    // A null case leaves the key out of the reply altogether, rather than sending a null.
    if (!c.nivel.is_null()) r["nivel"] = c.nivel;
    EXPECT_EQ(aplicarDescarga(g, r, c.forzar), c.applies);
    // coins shows whether the rest of the reply was written, and that digits sent as text are
    // accepted as a number.
    EXPECT_EQ(g.coins, c.applies ? 900 : 5);
    if (c.applies) {
      EXPECT_EQ(g.levelcompleto, c.nivel.is_string() ? 11 : c.nivel.get<int>());
    }
  }
}

TEST(RegistroServidor, DownloadWritesListsFieldByField) {
  Game g = recordNuevo(1700000000, "es");
  g.ultimaboveda = 123;
  g.fechaultimagratis = 456;
  g.Rnegocios[21] = 777;
  g.Sventajas[7] = 1;
  nlohmann::json r = {
      {"nivel", "30"},        {"ventajas", "2,0,1,0,0,0,0,0,"}, {"listanegocios", "1,1,0,"},
      {"record", "12,300,4,5,"}, {"fondos", "1,1,"},             {"fortuna", "1500000"},
      {"idfacebook", "0"},    {"contrasena", 12345678},          {"coins", "many"},
      {"lujoslista", "1,0,"}, {"id", 40},                        {"noads", "true"},
  };
  g.coins = 5;
  ASSERT_TRUE(aplicarDescarga(g, r, false));
  EXPECT_EQ(g.levelcompleto, 30);
  EXPECT_EQ(g.unlock, (std::vector<int>{2, 0, 1, 0, 0, 0, 0, 0}));
  // A downloaded level above 0 sets its flag, so 2,0,1 gives 1,0,1. A level of 0 doesn't clear
  // one: slot 7 was set beforehand and stays 1.
  EXPECT_EQ(g.Sventajas, (std::vector<int>{1, 0, 1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(g.totalnegocios, 2);
  EXPECT_EQ(g.listanegocios.size(), 20u);
  EXPECT_EQ(std::vector<int>(g.listanegocios.begin(), g.listanegocios.begin() + 3), (std::vector<int>{1, 1, 0}));
  // The reply has no earnings, so the entries of both R and M arrays are filled in from the list:
  // 9000 and 10 for the first business held, 19200 and 40 for the second, and earnings of 0 for
  // the third, which isn't held.
  EXPECT_EQ(g.Rnegocios[0], 9000);
  EXPECT_EQ(g.Rnegocios[1], 19200);
  EXPECT_EQ(g.Rnegocios[2], 0);
  EXPECT_EQ(g.Rnegocios[21], 777);  // beyond the 20 businesses of the list
  EXPECT_EQ(g.Mnegocios[0], 10);
  EXPECT_EQ(g.Mnegocios[1], 40);
  EXPECT_EQ(g.record, (std::vector<std::int64_t>{12, 300, 4, 5}));
  EXPECT_EQ(g.Sfondos, (std::vector<int>{1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(g.lujoslista.size(), 16u);
  EXPECT_EQ(g.lujoslista[0], 1);
  EXPECT_EQ(g.totalfortuna, 1500000);
  // The text 0 stands for no id on the wire, and is turned back into an empty one here.
  EXPECT_EQ(g.idfacebook, "");
  EXPECT_EQ(g.contrasena, "12345678");
  EXPECT_EQ(g.coins, 5);  // not a number: left as it was
  // Neither time is in the reply, so both keep their local values.
  EXPECT_EQ(g.ultimaboveda, 123);
  EXPECT_EQ(g.fechaultimagratis, 456);
  EXPECT_EQ(g.totalinvitacionesfb->total, 40);
  EXPECT_TRUE(g.NOADDS);
}

TEST(RegistroServidor, DownloadKeepsFieldsWhoseValuesAreMalformedAndClampsRanges) {
  Game g = recordNuevo(1700000000, "es");
  g.nombre = "ANTES";
  g.usuario = "cuentavieja";
  g.idtwitter = "720000000000001";
  nlohmann::json r = {{"nivel", "9"},        {"nombre", 12},       {"usuario", nullptr},
                      {"idfacebook", "123456789012345678901"}, {"idtwitter", 1e20},
                      {"fondo", 9},          {"lata", "0"},        {"prestige", 40},
                      {"objetivos", "1,a,"}, {"lujoslista", "1,0,1,0,1,0,1,0,1,0,1,0,1,0,1,0,1,0,"}};
  ASSERT_TRUE(aplicarDescarga(g, r, false));
  EXPECT_EQ(g.nombre, "ANTES") << "a text field takes texts only";
  EXPECT_EQ(g.usuario, "cuentavieja");
  EXPECT_EQ(g.idfacebook, "123456789012345678901") << "ids stay digit strings beyond 2^53";
  EXPECT_EQ(g.idtwitter, "720000000000001") << "an id that went through a double is refused";
  // Out of range numbers are pulled to the nearest limit instead of being refused: 9 drops to 6, 0
  // rises to 2, and 40 drops to 12.
  EXPECT_EQ(g.fondo, 6);
  EXPECT_EQ(g.lata, 2);
  EXPECT_EQ(g.prestige, 12);
  // One bad element discards the whole list, so even its valid leading 1 is not written.
  EXPECT_EQ(g.objetivos, std::vector<int>(21, 0));
  // The reply has 18 entries, stored as 20, whereas the two entries of the previous test were
  // stored as 16.
  EXPECT_EQ(g.lujoslista.size(), 20u) << "a longer luxury list keeps 20";

  // Every reply here is forced, so the level comparison can't be what refuses it: the reply is not
  // an object, or its level is unreadable, zero or missing.
  for (const nlohmann::json& malo : {nlohmann::json("texto"), nlohmann::json::array({1}),
                                     nlohmann::json{{"nivel", "once"}, {"coins", 5}},
                                     nlohmann::json{{"nivel", 0}, {"coins", 5}}, nlohmann::json{{"coins", 5}}}) {
    Game antes = recordNuevo(1700000000, "es");
    Game h = antes;
    EXPECT_FALSE(aplicarDescarga(h, malo, true)) << malo.dump();
    // Comparing whole records proves that the refusal comes before any field is written, including
    // the readable coins.
    EXPECT_EQ(h, antes) << malo.dump();
  }
}

}  // namespace
}  // namespace tovik::shell::sync
