#pragma once
// The older invitation popups: the invite-for-reward popup's pay and thank-you texts,
// how its dialog's return address is read, and the invitation texts that the
// request-list popup and the invitation panel share.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "legacy/rules/textos.hpp"

namespace tovik::legacy::invitaciones {

inline constexpr int kLimite = 250;      // invitations in all that pay
inline constexpr int kMaxFichas = 50;    // tiles a grid shows
inline constexpr std::int64_t kBilletesPorAmigo = 1000;
inline constexpr std::int64_t kMonedasPorAmigo = 20;

// What the dialog's return to the redirect page says.
enum class Regreso { Otra, Enviada, Cancelada };
// The redirect page is a return: cancelled when it is followed by "?error" or "?#_=_",
// sent otherwise; any other address is Otra.
Regreso regreso(std::string_view direccion, std::string_view pagina);
// The ids a sent dialog's address carries as `to[n]` (bracketed or percent-encoded), in order.
std::vector<std::string> invitados(std::string_view direccion);

// What a sent dialog pays: every returned id up to the invitations left before the limit.
struct Pago {
  int invitados = 0;
  std::int64_t billetes = 0;
  std::int64_t monedas = 0;
  std::int64_t total = 0;  // the new total of invitations
};
Pago pagar(std::size_t devueltos, std::int64_t total);

// The thank-you dialog.
inline constexpr Par kGraciasTitulo{"Invitaciones Enviadas!", "Friend Invites Sent!"};
inline constexpr Par kGraciasBoton{"GRACIAS", "THANKS"};
std::string textoGracias(int idioma, const Pago& pago);

// The invite-for-reward popup.
inline constexpr Par kGanaTitulo{"Gana $1,000 TBilletes!", "Earn $1,000 TBills!"};
inline constexpr Par kGanaTexto{
    "Invita a tus amigos de Facebook a jugar y recibirás $1,000 TBilletes y 20 TMonedas por cada uno de ellos! "
    "Oferta Limitada...",
    "Invite your friends to play Tovik and recieve $1,000 TBills and 20 TCoins for each one! Limited offer..."};
inline constexpr Par kGanaPie{"Es más ventajoso caminar acompañados!", "It's Better to walk together!"};
std::string textoBotonInvitar(int idioma, int elegidos);
// Already in query form; they go as they stand.
inline constexpr Par kDialogoTitulo{"Debes%20jugar%20Tovik!!!", "You%20Have%20To%20Play%20Tovik!!!"};
inline constexpr Par kDialogoMensaje{
    "Tiene%20buenos%20graficos%20muchos%20niveles%20gratis%20y%20super%20adictivo!!!",
    "Beautifull%20graphics%20a%20lot%20of%20levels%20to%20play%20its%20free%20and%20super%20adictive!!!"};

// Shared by the request-list popup and the invitation panel.
inline constexpr Par kTextoInvitar{
    "Parece que tus amigos aún no juegan Tovik, se el primero en invitarlos y cuando sincronicen el juego con "
    "Facebook te daremos $2,500 TBilletes por cada uno de ellos!",
    "It's look like your friends haven't heard about Tovik, be the first to invite them and when they log into their "
    "FACEBOOK account throught the game, you will recieve $2,500 TBills for each one!"};
inline constexpr Par kInvitarlos{"Invitarlos?", "Invite them?"};
inline constexpr Par kListo{"Listo!", "Done!"};
inline constexpr Par kSinRegalos{
    "No tienes ningún regalo aún. Y has enviado todas las invitaciones posibles a tus amigos...",
    "You don't have any gift yet. And you invited the maximum amount of your friends to play ..."};

}  // namespace tovik::legacy::invitaciones
