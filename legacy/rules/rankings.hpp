#pragma once
// The older fortune rankings (`traeranking`'s four boards and the `leaderboard`
// prototype): the ranking id list in chunks, the ten positions of a world or country
// board, and the saved Facebook ranking with the player's own place. No engine calls.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "legacy/rules/textos.hpp"

namespace tovik::legacy::rankings {

inline constexpr std::size_t kTwitterPorPedido = 95;
inline constexpr std::size_t kFacebookPorPedido = 65;
inline constexpr std::size_t kLeaderboardPorPedido = 95;
inline constexpr std::size_t kPosiciones = 10;

using Clave = std::pair<std::string, std::string>;
// `am[0]` = the player's id, then `am[n]` = the id of friend n of the list (from 1),
// from the last friend to the first; a chunk closes at `porPedido` friend ids or with
// friend 1; only the first carries `am[0]`.
std::vector<std::vector<Clave>> trozos(const std::string& propio, const std::vector<std::string>& amigos,
                                       std::size_t porPedido);

// A fortune as a ranking row gives it: a number or a text of digits; nothing otherwise.
std::optional<std::int64_t> fortunaDe(const nlohmann::json& v);
// A text field of a row (numbers as their digits); "" when absent.
std::string textoDe(const nlohmann::json& fila, const char* clave);

struct Posicion {
  std::int64_t numero = 0;
  std::string nombre;
  std::int64_t fortuna = 0;
  bool propia = false;
};
// The ten positions of a world or country board: nothing unless the reply is a
// non-empty list whose first row has a numeric `posicionjugador`. Position p (that
// value + 1) is the player's with the record's name and fortune; above 10 the tenth
// becomes the player's, numbered p. A position without a row stays empty.
std::optional<std::vector<std::optional<Posicion>>> posiciones(const nlohmann::json& filas, const std::string& nombre,
                                                               std::int64_t fortuna);

// One entry of "leaderboardfb.json".
struct Entrada {
  std::int64_t posicion = 0;
  std::string id;
  std::string nombre;
  std::int64_t fortuna = 0;
};
struct FilaFb {
  std::string nombre;
  std::string idfacebook;
  std::int64_t fortuna = 0;
};
// The ten richest rows (richest first) with places 1 to 10; when the player is not
// among them, the last becomes the player's at 1 + the number of richer rows. With no
// row at all the player's entry is the only one.
std::vector<Entrada> leaderboard(const std::vector<FilaFb>& porFortuna, const std::string& idfacebook,
                                 const std::string& nombre, std::int64_t totalfortuna);
nlohmann::json comoTabla(const std::vector<Entrada>& entradas);

inline constexpr Par kMundial{"Mundial", "World"};

}  // namespace tovik::legacy::rankings
