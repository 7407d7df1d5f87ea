#pragma once
// The friends boards (Facebook and Twitter): the rows the server sends, the grid of ten
// slots in two columns, the friend detail popup's lines, the ranking id list in pieces,
// and the Twitter replies the link and the friends pages read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "flow/rules/texto.hpp"
#include "shell/data/api.hpp"

namespace tovik::menu {

inline constexpr flow::Par kVerMas{"Ver Más", "See More"};
inline constexpr flow::Par kYo{"Yo", "Me"};
inline constexpr flow::Par kMiAmigo{"Mi amigo ", "My friend "};
inline constexpr flow::Par kSinCasa{"NO TIENE NINGUNA CASA AUN!", "DO NOT HAVE A HOUSE YET!"};
inline constexpr flow::Par kAvisoTwTitulo{"AVISO!", "WARNING!"};
inline constexpr flow::Par kAvisoTwTexto{
    "Hemos desvinculado otra cuenta Tovik que estaba sincronizada con este usuario de TWITTER, solo puedes tener una a "
    "la vez. Si en algun momento deseas usar otra cuenta de TWITTER entonces solo cierra tu sesion e inicia nuevamente "
    "la aplicación.",
    "We have disconected another Tovik account that was synchronized with this TWITTER User, you can only have one at "
    "time. If you want to use another TWITTER Account then need to close TWITTER sesion and relaunch the aplication."};
inline constexpr flow::Par kAvisoTwBoton{"Entendido", "Understood!"};

inline constexpr int kCasillas = 10;
// Friend ids one datosamigostw.php request carries (the first one carries the player's too).
inline constexpr std::size_t kIdsPorPieza = 1000;

// Slot k (1 to 10): two columns of five, in the board's design units.
struct Casilla {
  double x, y;
};
Casilla casilla(int k);

// One ranking row of datosamigos.php or datosamigostw.php.
struct FilaAmigo {
  std::string nombre;
  std::string id;  // `idfacebook` or `idtwitter`, as text
  std::int64_t fortuna = 0, nivel = 0, lujosB = 0, lujosM = 0, lacasa = 0, coins = 0, negocios = 0;
  std::vector<std::int64_t> record;
};
enum class RedAmigos { Facebook, Twitter };
// A row of the reply; numbers as numbers or numeric texts, missing ones 0. A Twitter row
// needs a numeric `fortuna` (nothing otherwise); a Facebook row reads a missing one as 0.
std::optional<FilaAmigo> filaAmigo(const nlohmann::json& fila, RedAmigos red);
// The Facebook board's rows: the first ten of a list, in its order; nothing for a non-list.
std::optional<std::vector<FilaAmigo>> filasFacebook(const nlohmann::json& respuesta);

// Two digit strings naming one number, whatever their leading zeros (ids compared as numbers).
bool mismoNumero(std::string_view a, std::string_view b);

// A comma list of records: each piece a comma ends is one number, text after the last
// comma is left out, an empty text gives the single value 0.
std::vector<std::int64_t> leerRecord(std::string_view texto);

// The popup's eleven lines, in order; the house line says there is none for `lacasa` 0.
std::vector<std::string> lineasDetalle(const FilaAmigo& fila, int idioma);

// The ranking id list as the requests carry it: friend n of the saved list (from 1) as
// `am[n]`, the last friend first, 1000 friends a piece counted from the end; the first
// piece starts with the player's own `am[0]`.
std::vector<std::vector<api::EntradaRanking>> piezasRanking(const std::string& propio,
                                                            const std::vector<std::string>& amigos);

// Where the player's own entry goes when no drawn row is his: after the n rows, or over
// the tenth when ten were drawn, with his own rank.
struct PuestoPropio {
  int casilla;
  std::int64_t rango;
};
PuestoPropio puestoPropio(int filasDibujadas, std::int64_t rango);

// The Twitter profile (tags "users" and "foto"): the id from `id_str` (digits only),
// `friends_count`, `profile_image_url`.
struct PerfilTwitter {
  std::string id;
  std::int64_t amigos = 0;
  std::string imagen;
};
std::optional<PerfilTwitter> perfilTwitter(const nlohmann::json& respuesta);

// One friends page: users with a digits-only `id_str`, and whether another page follows
// (`next_cursor_str` a number above 0).
struct AmigoTwitter {
  std::string id, nombre, imagen;
};
struct PaginaAmigos {
  std::vector<AmigoTwitter> amigos;
  std::optional<std::string> siguiente;
};
std::optional<PaginaAmigos> paginaAmigos(const nlohmann::json& respuesta);

}  // namespace tovik::menu
