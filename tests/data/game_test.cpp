/*
 * Guards the saved player record: archivoJson turns a Game into JSON, leerArchivo reads it back
 * together with the keys it had to reject, and the next save must lose nothing. Optional fields
 * keep "absent" apart from "zero", and keys the reader does not know travel through otros. The
 * password and access token stay out of the file: secretos takes them from the record and
 * ponerSecretos puts them back after a load. A change to a field's stored form has to hold in both
 * directions here.
 */
#include <gtest/gtest.h>

#include <set>

#include "shell/data/game.hpp"

namespace {

using nlohmann::json;
using tovik::Game;

// UTF-8 for "José Ñandú" and a grinning face.
const std::string kNombre = "Jos\xC3\xA9 \xC3\x91" "and\xC3\xBA \xF0\x9F\x98\x80";

// A record with most kinds of field away from their fresh values: accents, a 17-digit id kept as
// text, a total beyond 32 bits, nested JSON and both secrets. The round trip, unknown key and
// secret tests all start from it.
Game recordLleno() {
  Game g = tovik::recordNuevo(1700000000, "es");
  g.usuario = "pepe77";
  g.contrasena = "s3creta";
  g.nombre = kNombre;
  g.idfacebook = "10152345678901234";
  g.access_token = "EAAtoken";
  g.amigosaexluir = std::vector<std::string>{"1", "22"};
  g.coins = 12345;
  g.totalfortuna = 9876543210LL;
  g.levelcompleto = 57;
  g.Mnegocios[23] = 900;
  g.dificultad.valores = {1, 0, 9, 0, 0};
  g.dificultad.piedras = std::vector<int>{3, 3, 3, 4};
  g.limitepolicia = std::vector<int>{1, 1};
  // False and 0 are set here because a writer that skipped falsy values would lose them, and the
  // comparison after loading would fail.
  g.arrestado = false;
  g.fechaarresto = 0;
  g.res = json::array({{{"nombre", "Ana"}, {"score", "1200"}, {"idfacebook", "5"}}});
  g.menuayudasayuda = true;
  g.infodelluvia = true;
  g.maxmusica = 0.5;
  g.SUF = "@2x";
  g.RATIOX = 1.2;
  return g;
}

TEST(GameRecord, FreshRecordValues) {
  Game g = tovik::recordNuevo(1234, "en");
  EXPECT_EQ(g.idioma, 2);
  EXPECT_EQ(g.fecha, 1234);
  EXPECT_EQ(g.usuario, "invitado");
  EXPECT_EQ(g.nombre, "INVITADO");
  EXPECT_EQ(g.target, 16000);
  EXPECT_EQ(g.probabilidadespecial, 140);
  EXPECT_EQ(g.lata, 2);
  EXPECT_EQ(g.objetivos.size(), 21u);
  EXPECT_EQ(g.Rnegocios.size(), 24u);
  EXPECT_EQ(g.lujoslista.size(), 16u);
  EXPECT_EQ(g.valorllenado, (std::vector<int>{1, 1, 2, 2, 3}));
  ASSERT_TRUE(g.totalinvitacionesfb);
  EXPECT_EQ(g.totalinvitacionesfb->total, 0);
  // Only the exact text "en" selects language 2. A region suffix, capitals, another language or no
  // text at all gives 1.
  for (const char* lang : {"es", "en-US", "EN", "fr", ""}) EXPECT_EQ(tovik::recordNuevo(0, lang).idioma, 1) << lang;

  json file = tovik::archivoJson(g);
  // An id that is empty text in the record is written as the number 0.
  EXPECT_EQ(file["idfacebook"], 0);
  EXPECT_EQ(file["idtwitter"], 0);
  EXPECT_EQ(file["totalinvitacionesfb"], (json{{"total", 0}, {"invitados", json::array()}}));
  // Without stones the difficulty is a plain list of five numbers. With stones it becomes an
  // object that also holds "piedras", as the round trip test shows.
  EXPECT_EQ(file["dificultad"], json::array({0, 0, 0, 0, 0}));
  EXPECT_EQ(file["Sfondos"], json::array({1, 0, 0, 0, 0, 0}));
  for (const char* absent : {"access_token", "amigosaexluir", "arrestado", "NOEP", "policia", "agua", "res", "intentos",
                             "nuncamas", "ultimaboveda", "maxefectos", "menuayudasayuda", "viocinemapolicia", "casa"})
    EXPECT_FALSE(file.contains(absent)) << absent;
}

// Three of these flags are written as 0 and one as true, yet all four read back as set, because
// the reader looks at whether the key is there and not at its value. Treating 0 as false would
// show the help again to players who have already seen it.
TEST(GameRecord, HelpFlagsAreStoredWithTheirOwnValuesAndReadBackByPresence) {
  struct Caso {
    bool Game::*campo;
    const char* clave;
    json guardado;
  };
  for (const Caso& c : {Caso{&Game::infodearresto, "infodearresto", 0}, Caso{&Game::infodelluvia, "infodelluvia", 0},
                       Caso{&Game::storemostradoayuda, "storemostradoayuda", 0},
                       Caso{&Game::menuayudasayuda, "menuayudasayuda", true}}) {
    SCOPED_TRACE(c.clave);
    Game g = tovik::recordNuevo(0, "es");
    g.*c.campo = true;
    json file = tovik::archivoJson(g);
    EXPECT_EQ(file[c.clave], c.guardado);
    auto back = tovik::leerArchivo(file);
    ASSERT_TRUE(back);
    EXPECT_TRUE((back->game).*c.campo) << "a 0 still means shown";
  }
}

TEST(GameRecord, RoundTripKeepsAccentsEmojiAndEveryField) {
  Game g = recordLleno();
  // Through the value and through its printable-ASCII text, as the file holds it.
  for (const json& file : {tovik::archivoJson(g), json::parse(tovik::archivoJson(g).dump(-1, ' ', true))}) {
    auto back = tovik::leerArchivo(file);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->clavesMalas.empty());
    EXPECT_FALSE(back->traiaSecretos);
    // The file never carried the two secrets, so they are cleared from the expected record before
    // comparing. All other fields must match.
    Game expected = g;
    expected.contrasena.clear();  // secrets come back from the protected storage
    expected.access_token.reset();
    EXPECT_EQ(back->game, expected);
    EXPECT_EQ(back->game.nombre, kNombre);
  }
  EXPECT_EQ(tovik::archivoJson(g)["dificultad"]["piedras"], json::array({3, 3, 3, 4}));
}

// "Never set" and "set to 0" are different states, so a stored 0 must come back as a value and a
// missing key as an empty optional. The reader must not fill a missing optional from the fresh
// record, even where a fresh record has a value for it.
TEST(GameRecord, AbsentFieldsStayAbsentAndPresentZeroStaysPresent) {
  Game g = tovik::recordNuevo(0, "es");
  g.arrestado = false;
  g.fechaarresto = 0;
  g.policia = 0;
  auto back = tovik::leerArchivo(tovik::archivoJson(g));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->game.fechaarresto, 0);
  EXPECT_EQ(back->game.policia, 0);
  EXPECT_FALSE(back->game.agua);
  EXPECT_FALSE(back->game.ultimaboveda);
  EXPECT_FALSE(back->game.intentos);
  EXPECT_FALSE(back->game.menuayudasayuda);
  // A file without a field the fresh record has (an older file) leaves it absent too.
  json old = tovik::archivoJson(g);
  old.erase("totalinvitacionesfb");
  old.erase("fecha");
  back = tovik::leerArchivo(old);
  EXPECT_FALSE(back->game.totalinvitacionesfb);
  EXPECT_FALSE(back->game.fecha);
}

// A file written by a newer build must survive a load and save in this one. The unknown keys are
// not reported as bad, and the second file equals the first as a whole, not just in the two added
// keys.
TEST(GameRecord, UnknownKeysSurvive) {
  json file = tovik::archivoJson(recordLleno());
  file["mascota"] = {{"nombre", "Rata"}, {"nivel", 3}};
  file["temporada"] = 4;
  auto back = tovik::leerArchivo(file);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->clavesMalas.empty());
  json again = tovik::archivoJson(back->game);
  EXPECT_EQ(again["mascota"], file["mascota"]);
  EXPECT_EQ(again["temporada"], 4);
  EXPECT_EQ(again, file);
}

TEST(GameRecord, SecretsNeverInFileAndMoveOutOfLegacyFile) {
  Game g = recordLleno();
  json file = tovik::archivoJson(g);
  EXPECT_FALSE(file.contains("contrasena"));
  EXPECT_FALSE(file.contains("access_token"));
  // Searching the whole text also catches a secret that slipped in under another key or inside a
  // nested value.
  EXPECT_EQ(file.dump().find("s3creta"), std::string::npos);
  EXPECT_EQ(file.dump().find("EAAtoken"), std::string::npos);
  EXPECT_EQ(tovik::secretos(g), (tovik::Secretos{"s3creta", "EAAtoken"}));
  EXPECT_EQ(tovik::secretos(tovik::recordNuevo(0, "es")), tovik::Secretos{});

  // An older file still holds them: they are read, flagged, and the next file drops them.
  json legacy = file;
  legacy["contrasena"] = "vieja";
  legacy["access_token"] = "tok";
  auto back = tovik::leerArchivo(legacy);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->traiaSecretos);
  EXPECT_EQ(back->game.contrasena, "vieja");
  EXPECT_EQ(back->game.access_token, "tok");
  // A secret read from an older file goes to its own field only. Left in otros as well, it would
  // be one more way back into the file.
  EXPECT_FALSE(back->game.otros.contains("contrasena"));
  json next = tovik::archivoJson(back->game);
  EXPECT_FALSE(next.contains("contrasena"));
  EXPECT_FALSE(next.contains("access_token"));
  // Even when otros does hold a secret's key, the writer must drop it, so the rule does not depend
  // on the reader alone.
  Game conOtros = g;
  conOtros.otros["contrasena"] = "colada";
  EXPECT_FALSE(tovik::archivoJson(conOtros).contains("contrasena"));

  // The protected storage's copy goes back into the record; what it lacks is left alone.
  Game loaded = tovik::leerArchivo(file)->game;
  // nullopt means the storage has no token. The password is set and the token stays as the file
  // left it, here absent.
  tovik::ponerSecretos(loaded, {"s3creta", std::nullopt});
  EXPECT_EQ(loaded.contrasena, "s3creta");
  EXPECT_FALSE(loaded.access_token);
  json numeric = file;
  numeric["contrasena"] = 0;  // the fresh value of a guest
  EXPECT_EQ(tovik::leerArchivo(numeric)->game.contrasena, "");
}

// One bad value must not cost the player the whole record: the key is listed in clavesMalas, its
// field keeps the fresh value, and the other fields still load.
TEST(GameRecord, WrongTypesAreReportedAndKeepFreshValues) {
  json file = tovik::archivoJson(tovik::recordNuevo(0, "es"));
  file["coins"] = "mucho";
  file["levelcompleto"] = 12.5;
  // A list is taken whole or not at all: the valid 1 is dropped along with "x", and the field
  // stays at its 21 zeros.
  file["objetivos"] = {1, "x"};
  file["nombre"] = 7;
  file["arrestado"] = "si";
  file["dificultad"] = "duro";
  file["idfacebook"] = true;
  file["sustento"] = 6.0;          // a whole number written with a point reads fine
  file["idtwitter"] = 4455;        // ids may come as numbers
  file["unlock"] = {1, 2, 3};      // an older, shorter list
  file["menuayudasayuda"] = 0;     // presence is what counts
  auto back = tovik::leerArchivo(file);
  ASSERT_TRUE(back);
  // Going through a set leaves the order of the reports free.
  std::set<std::string> bad(back->clavesMalas.begin(), back->clavesMalas.end());
  EXPECT_EQ(bad, (std::set<std::string>{"coins", "levelcompleto", "objetivos", "nombre", "arrestado", "dificultad",
                                        "idfacebook"}));
  const Game& g = back->game;
  EXPECT_EQ(g.coins, 0);
  EXPECT_EQ(g.levelcompleto, 1);
  EXPECT_EQ(g.objetivos, std::vector<int>(21, 0));
  EXPECT_EQ(g.nombre, "INVITADO");
  EXPECT_FALSE(g.arrestado);
  EXPECT_EQ(g.dificultad, tovik::Dificultad{});
  EXPECT_EQ(g.idfacebook, "");
  EXPECT_EQ(g.sustento, 6);
  EXPECT_EQ(g.idtwitter, "4455");
  // Three stored entries fill the front of the list and zeros complete it to eight, so code that
  // indexes the full length still works.
  EXPECT_EQ(g.unlock, (std::vector<int>{1, 2, 3, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(g.menuayudasayuda);
  // Only an object can be a record. Other JSON gives no result at all, rather than a fresh record
  // that a later save could write over the player's file.
  EXPECT_FALSE(tovik::leerArchivo(json::array({1, 2})));
  EXPECT_FALSE(tovik::leerArchivo(json("game")));
}

// The object form has keys that count from 1 while valores counts from 0, so "2" lands in
// valores[1]. The missing "4" and "5" become 0.
TEST(GameRecord, DificultadReadsBothForms) {
  json file = tovik::archivoJson(tovik::recordNuevo(0, "es"));
  file["dificultad"] = {{"1", 0}, {"2", 10}, {"3", 2}, {"piedras", {1, 1, 7, 7}}};
  auto g = tovik::leerArchivo(file)->game;
  EXPECT_EQ(g.dificultad.valores, (std::vector<int>{0, 10, 2, 0, 0}));
  EXPECT_EQ(g.dificultad.piedras, (std::vector<int>{1, 1, 7, 7}));
}

// Without a density the screen size decides. A density can override it: 1080x1920 gives "@3x"
// alone but "@2x" with mdpi. In the xxxhdpi and hdpi rows the result is the same as for the size
// alone.
TEST(GameRecord, ImagePrefix) {
  struct Caso {
    int w, h;
    std::optional<std::string_view> densidad;
    const char* suf;
  };
  const Caso casos[] = {
      {320, 480, std::nullopt, ""},   {640, 960, std::nullopt, "@2x"},    {640, 1136, std::nullopt, "@2.5x"},
      {768, 1024, std::nullopt, "@3x"}, {1080, 1920, std::nullopt, "@3x"}, {1080, 1920, "mdpi", "@2x"},
      {320, 480, "xxhdpi", "@3x"},    {640, 960, "xxxhdpi", "@2x"},       {640, 1136, "hdpi", "@2.5x"},
      {640, 1136, "ldpi", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(tovik::sufijoHD(c.w, c.h, c.densidad), c.suf) << c.w << "x" << c.h;
}

}  // namespace
