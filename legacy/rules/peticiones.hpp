#pragma once
// `REQUEST`, the fries gift popup: which of the player's Facebook app requests make rows,
// and what Done sends. Gifts ("regalo") are fries a friend sent; asks ("comida") are
// fries a friend asked for.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "legacy/rules/textos.hpp"

namespace tovik::legacy::peticiones {

inline constexpr std::size_t kMaxFilas = 50;

struct Entrada {
  bool pide = false;      // an ask; else a gift
  std::string nombre;     // the sender's name
  std::string id;         // the sender's Facebook id
  std::string idrequest;  // the app request's own id
};

// The rows of a `me/apprequests` reply, in its order, at most 50: requests without
// `data` or `from`, the player's own, other data values and a second ask from one
// sender make none; gifts are never merged.
std::vector<Entrada> filas(const nlohmann::json& respuesta, std::string_view idfacebook);

// What Done does with the marked rows (`marcadas[i]` for `entradas[i]`).
struct Listo {
  std::string destinatarios;         // the marked askers' ids, each followed by ","
  std::vector<std::string> respondidas;  // their request ids, deleted once the send completes
  std::vector<std::string> regalos;      // the marked gifts' request ids: credited and deleted now
};
Listo alPulsarListo(const std::vector<Entrada>& entradas, const std::vector<bool>& marcadas);

// The send dialog's parameters; shown only when the recipients list is longer than 3.
std::map<std::string, std::string> dialogoEnvio(const std::string& destinatarios, int idioma,
                                                const std::string& objetoPapas);
inline bool hayEnvio(const std::string& destinatarios) { return destinatarios.size() > 3; }

// The request-list form: rows from the saved record's `res` list, one per element in
// order, at most 50; "pedir" makes an ask, anything else a gift. Texts of a missing key
// stay empty. Nothing when `res` is not a list.
struct Guardada {
  bool pide = false;
  std::string nombre;
  std::string idfacebook;
  std::string id;  // the request's id on the game server
};
std::optional<std::vector<Guardada>> guardadas(const nlohmann::json& res);

// What marking rows leaves for Done, in the order of marking.
struct Marcadas {
  std::string ids;        // every marked row's `id`, each followed by ","
  std::string pedidores;  // the marked asks' senders, each followed by ","
  int filas = 0;
  int regalos = 0;
  void marcar(const Guardada& g);
};

inline constexpr Par kTitulo{"T. Ama las Papitas Fritas!", "T. Love French Fries!"};
inline constexpr Par kSubtitulo{"Envia y Recibe tus papitas fritas aquí...", "Send or recive your French Fries here!..."};
inline constexpr Par kEnvio{" te ha enviado unas papitas fritas.", " has sent you a hot french fries."};
inline constexpr Par kPedido{" te ha pedido unas papitas fritas...", " has ask you for a french fries..."};
inline constexpr Par kAceptar{"Aceptar", "Accept"};
inline constexpr Par kEnviar{"Enviar", "Send"};
inline constexpr Par kListo{"Listo!", "Done!"};
inline constexpr Par kDialogoTitulo{"Aqui Te mando tus papitas fritas", "Here is comming your French Fries!"};
inline constexpr Par kDialogoMensaje{"Recuerda comertelas antes que se enfrien, Buena Suerte!",
                                     "Remember to eat them all before get cold, good luck!"};

}  // namespace tovik::legacy::peticiones
