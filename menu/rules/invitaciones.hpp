#pragma once
// Facebook invitations from the menu: the invite dialog's address, what its redirect
// says, and the reward: 1,000 TBills per newly invited friend, 250 invitations in all.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "flow/rules/texto.hpp"
#include "shell/data/game.hpp"

namespace tovik::menu {

inline constexpr std::int64_t kMaxInvitaciones = 250;
inline constexpr std::int64_t kPremioInvitacion = 1000;
inline constexpr std::size_t kMaxSugerencias = 50;
inline constexpr double kInvitacionRevisionMs = 1000;
inline constexpr double kBannerInvitacionMs = 5000;

inline constexpr flow::Par kInvitacionTitulo{"Gana 1,000 TBilletes c/u  !!!", "Earn 1,000 TBills each friend!!!"};
inline constexpr flow::Par kInvitacionMensaje{"Debes jugar Tovik!", "You Should play Tovik!"};
inline constexpr flow::Par kGraciasTitulo{"Invitaciones enviadas!", "Invites sent!"};
inline constexpr flow::Par kGraciasBoton{"Gracias", "Thanks"};

// The invitable friends' ids the dialog suggests: the first 50 of `lista` with an id.
std::vector<std::string> sugerencias(const nlohmann::json& lista);
// `suggestions` as the dialog reads it: a JSON list of the ids as texts.
std::string sugerenciasJson(const std::vector<std::string>& ids);

// What the redirect page's address says: nothing for another address; cancelled for
// "?error..."; else the recipients, `to[k]` in order (brackets plain or encoded), each a
// digit string once.
struct FinInvitacion {
  bool cancelada = false;
  std::vector<std::string> invitados;
};
std::optional<FinInvitacion> leerFinInvitacion(std::string_view direccion, std::string_view pagina);

// Pays the invitations: each recipient not already in `invitados`, up to 250 in all, is
// appended and counted. The number paid (1,000 TBills each).
std::int64_t pagarInvitaciones(InvitacionesFb& registro, const std::vector<std::string>& recibidos);

// The thank-you text for `pagadas` invitations, the new total already counted.
std::string textoGracias(int idioma, std::int64_t pagadas, std::int64_t total);

// The invitation file: the Facebook id followed by "i.json".
std::string archivoInvitaciones(std::string_view idfacebook);
// The record the file holds ({"total", "invitados"}); nothing when it does not read as one.
std::optional<InvitacionesFb> leerRegistroInvitaciones(const nlohmann::json& tabla);
nlohmann::json tablaInvitaciones(const InvitacionesFb& registro);

}  // namespace tovik::menu
