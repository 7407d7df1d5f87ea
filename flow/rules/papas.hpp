#pragma once
// Fries requests on the level card: Facebook app requests whose `data` says fries were
// sent ("enviapapas") or asked for ("pidepapas"). What the card counts, which rows the
// fries dialog lists, and what Done takes and sends. No engine calls.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "flow/rules/texto.hpp"

namespace tovik::flow::papas {

struct Solicitud {
  std::string id;      // the request's own id, for its DELETE
  std::string deId;    // the sender's Facebook id
  std::string nombre;  // the sender's name
  std::string datos;   // "enviapapas" is a gift; any other value counts as an ask
  bool regalo() const { return datos == "enviapapas"; }
};

struct Solicitudes {
  int pendientes = 0;            // the requests that carry `data`
  std::vector<Solicitud> filas;  // those of them the dialog can list, in reply order
};

// A `me/apprequests` reply. Requests without `data` (invitations) are not counted; a
// request without a usable sender or id is counted but not listed (its id would become
// an address, its sender's a file name and a query list: digits only).
Solicitudes leerSolicitudes(const nlohmann::json& respuesta);

// A request id as Graph writes it: digits, or digits "_" digits.
bool idSolicitudValido(std::string_view id);

struct Listo {
  std::vector<std::string> regalos;          // the chosen gifts' senders
  std::vector<std::string> borrarRegalos;    // their request ids: deleted now, a ration each
  std::vector<std::string> pedidores;        // the chosen asks' senders: the send dialog's `to`
  std::vector<std::string> borrarPedidos;    // their request ids: deleted once the fries went out
};
Listo alPulsarListo(const std::vector<Solicitud>& filas, const std::vector<bool>& elegidos);

// The game server's comma list: each id followed by ",".
std::string listaComas(const std::vector<std::string>& ids);

inline constexpr Par kSinConexionTitulo{"DESCONECTADO!", "DISCONECTED!"};
inline constexpr Par kSinConexion{"Necesitas conexión a internet para acceder a tus regalos!",
                                  "You need internet conection to see your Gifts!"};
inline constexpr Par kTitulo{"T. Ama las Papitas Fritas!", "T. Love French Fries!"};
inline constexpr Par kLinea{"Envia y Recibe tus regalos aquí...", "Send or recive your Gift here!..."};
inline constexpr Par kEnvio{" te ha enviado unas papitas fritas.", " has sent you a hot french fries."};
inline constexpr Par kPedido{" te ha pedido unas papitas fritas...", " has ask you for a french fries..."};
inline constexpr Par kAceptar{"Aceptar", "Accept"};
inline constexpr Par kEnviar{"Enviar", "Send"};
inline constexpr Par kListo{"Listo!", "Done!"};
// The send dialog's title and message as the player reads them (encoded once, when sent).
inline constexpr Par kDialogoTitulo{"Aqui Te mando tus papitas fritas", "Here is comming your French Fries!"};
inline constexpr Par kDialogoMensaje{"Recuerda comertelas antes que se enfrien, Buena Suerte!",
                                     "Remember to eat them all before get cold, good luck!"};

inline constexpr Par kConectar{"CONECTAR PARA COMPETIR CON TUS AMIGOS!", "CONNECT TO COMPETE WITH YOUR FRIENDS!"};
inline constexpr std::string_view kErrorPosibles =
    "Inténtalo más tarde, al parecer tuvimos un problema intentando conectar con el servidor...";

}  // namespace tovik::flow::papas
