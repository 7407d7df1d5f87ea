// The whole path of a table file's text: record or level table -> printable JSON ->
// scramble -> unscramble -> decode, as the save and the level download take it.
#include <gtest/gtest.h>

#include "engine/portable/json.hpp"
#include "shell/data/game.hpp"
#include "shell/data/niveles.hpp"
#include "shell/data/tablas.hpp"

namespace {

std::optional<nlohmann::json> ida_y_vuelta(const nlohmann::json& value, std::uint64_t seed) {
  auto text = tovik::json::encode(value);
  if (!text) return std::nullopt;
  for (char c : *text) {
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) return std::nullopt;
  }
  tovik::Random rng(seed);
  auto plain = tovik::tablas::unscramble(tovik::tablas::scramble(*text, rng));
  if (!plain) return std::nullopt;
  return tovik::json::decode(*plain);
}

TEST(ArchivoCifrado, RecordWithAccentsAndEmojiSurvivesTheFile) {
  tovik::Game g = tovik::recordNuevo(1700000000, "es");
  g.nombre = "Mar\xC3\xAD" "a \xF0\x9F\x90\x80";  // "María" and a rat
  g.nacionalidad = "Espa\xC3\xB1" "a";
  g.totalfortuna = 123456789;
  g.otros["futuro"] = "\xE2\x82\xAC";  // a newer build's key, with a euro sign
  auto back = ida_y_vuelta(tovik::archivoJson(g), 11);
  ASSERT_TRUE(back);
  auto lectura = tovik::leerArchivo(*back);
  ASSERT_TRUE(lectura);
  EXPECT_TRUE(lectura->clavesMalas.empty());
  EXPECT_EQ(lectura->game, g);
}

TEST(ArchivoCifrado, LevelFileSurvivesTheFile) {
  auto back = ida_y_vuelta(tovik::niveles::archivo(), 3);
  ASSERT_TRUE(back);
  ASSERT_TRUE(back->is_array());
  ASSERT_EQ(back->size(), 200u);
  for (std::size_t i = 0; i < back->size(); ++i)
    EXPECT_EQ(tovik::niveles::filaDesdeJson((*back)[i]), tovik::niveles::tabla()[i]) << i + 1;
}

}  // namespace
