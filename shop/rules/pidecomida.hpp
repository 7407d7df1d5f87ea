#pragma once
// Asking Facebook friends for fries: who may be asked (the game server's answer, kept in
// the possible-givers file), the overlay's list poll, and what an ask takes from the list
// and sends. No engine calls.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "flow/rules/texto.hpp"

namespace tovik::shop::pidecomida {

using flow::Par;

struct Amigo {
  std::string idfacebook;
  std::string nombre;
  bool operator==(const Amigo&) const = default;
};

inline constexpr std::size_t kMaxMostrados = 30;
inline constexpr int kMaxCargas = 10;
inline constexpr double kEsperaCargaMs = 1200;
inline constexpr int kPapasParaFecha = 50;

// "ampo" + usuario + ".json"; nothing for a user name that may not become a file name.
std::optional<std::string> archivoPosibles(std::string_view usuario);

// The rows of a `posiblerequests.php` reply that may be asked: those whose `puede` is
// not "no", with a digits-only id and a text name. Nothing when the reply is not a list.
std::optional<std::vector<Amigo>> posiblesDeRespuesta(const nlohmann::json& respuesta);

// The list kept in the file, as {idfacebook, nombre} objects, and read back; entries
// that are not such objects (a damaged or foreign file) are skipped.
nlohmann::json comoArchivo(const std::vector<Amigo>& amigos);
std::vector<Amigo> desdeArchivo(const nlohmann::json& archivo);

// What the overlay's poll does next.
enum class Sondeo { Mostrar, SinAmigos, Cargar };
Sondeo siguienteSondeo(const std::optional<std::vector<Amigo>>& lista, int cargas);

// An ask: the selected friends, in list order, leave the list; `para` are their ids.
struct Pedido {
  std::vector<Amigo> quedan;
  std::vector<std::string> para;
};
Pedido pedir(const std::vector<Amigo>& lista, const std::vector<bool>& elegidos);

// The ids as the game server's comma list: each followed by ",".
std::string listaComas(const std::vector<std::string>& ids);

inline constexpr Par kTitulo{"T. Ama las Papitas Fritas!", "T. Love French Fries!"};
inline constexpr Par kLinea{"Pide a tus amigos que te envien algunas...", "Ask to your friends for it..."};
inline constexpr Par kPie{"Cómetelas cuando tengas hambre si aún están calientes.",
                          "When you are hungry eat them if still hot."};
inline constexpr Par kEspera{
    "Recuerda que las papitas fritas se enfrian y entonces no te la podras comer, asi que mantente atento para "
    "cuando recibas estas papas de tus amigos!",
    "Remember that French Fries get cold and Mr. Tovik, dont like ir, keep in touch with your friends to know when "
    "new French Fries arrives..."};
inline constexpr Par kSinAmigos{"Al parecer no tienes amigos a quienes pedirle Papitas Fritas...Quizas más tarde!",
                                "It's look like you dont have friends to ask for French Fries...Maybe later!"};
// The ask button reads "Pedir N Papas fritas" / "Ask for N French fries".
std::string etiquetaPedir(int cuantos, int idioma);
// The askfor dialog's title and message, as the player reads them (encoded once, when sent).
inline constexpr Par kDialogoTitulo{"Tengo Hambre!!!", "Im' Hungry!!!"};
inline constexpr Par kDialogoMensaje{"Podrias enviarme unas papitas fritas por favor?",
                                     "Could you send me some French Fries please?"};

}  // namespace tovik::shop::pidecomida
