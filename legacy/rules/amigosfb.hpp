#pragma once
// `feibu`, the Facebook friends cache: how a friends list is cut into registration
// batches, how the fortunes are asked for, and the friends ranking with the player's
// own place. No engine calls.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "legacy/rules/textos.hpp"

namespace tovik::legacy::amigosfb {

inline constexpr std::size_t kPorInscripcion = 900;  // ids a registration batch holds
inline constexpr std::size_t kPorFortunas = 1000;    // ids a fortunes request holds
inline constexpr std::size_t kMaxJuegan = 999;       // rows AMIGOSJUEGAN reads
inline constexpr int kLimiteInscribirSegundos = 2400;
inline constexpr std::size_t kPuestos = 10;

// One entry of a Graph friends list.
struct Amigo {
  std::string id;
  std::string nombre;
  bool installed = false;
};
// The entries of a `me/friends` reply; nothing when it holds no `data` list. Entries
// without an id are skipped; numeric ids are read as their digits.
std::optional<std::vector<Amigo>> amigosDe(const nlohmann::json& respuesta);

// The `amigos` texts sent for the friends who play (`juegan`) or the others: walking
// the whole list, a batch is sent when it holds 900 ids or the list's last entry has
// been walked, so the last one goes also when empty.
std::vector<std::string> lotesInscripcion(const std::vector<Amigo>& amigos, bool juegan);

// The fortunes requests: `am[k]` for k counted over all ids, 1000 a request.
struct LoteFortunas {
  std::size_t desde = 0;  // k of the first id
  std::vector<std::string> ids;
};
std::vector<LoteFortunas> lotesFortunas(const std::vector<std::string>& ids);

struct Puesto {
  std::string nombre;
  std::int64_t fortuna = 0;
  std::string idfacebook;
  std::int64_t pos = 0;
};
// The ranking from every row, richest first: the first ten with places 1 to 10; when
// more rows than ten are richer than the player, the tenth is the player's, placed at
// the number of richer rows.
std::vector<Puesto> ranking(const std::vector<Puesto>& porFortuna, std::int64_t totalfortuna, Puesto jugador);

// The waiting overlay and the unlink warning of the cache (accent-less Spanish kept).
inline constexpr Par kEsperaTitulo{"Espera...!", "Wait...!"};
inline constexpr Par kEsperaTexto{
    "Estamos Colectando información de tus amigos de Facebook, esto puede tardar unos segundos pero agilizará el "
    "proceso del juego...No Desesperes!",
    "We are collecting some facebook friends information that's can take few seconds but just because it's the "
    "first time!"};
inline constexpr Par kAvisoTitulo{"AVISO!", "WARNING!"};
inline constexpr Par kAvisoTexto{
    "Hemos desvinculado otra cuenta Tovik que estaba sincronizada con este usuario de Facebook, solo puedes tener "
    "una a la vez. Si en algun momento deseas usar otra cuenta de Facebook entonces solo cierra tu sesion de "
    "Facebook e inicia nuevamente la aplicacion.",
    "We have disconected another Tovik account that was synchronized with this Facebook User, you can only have one "
    "at time. If you want to use another Facebook Account then need to close Facebook sesion and relaunch the "
    "aplication."};
inline constexpr Par kAvisoBoton{"Entendido", "Understood!"};

}  // namespace tovik::legacy::amigosfb
