/*
 * Asks the player's friends for fries in one chain of plug-in callbacks. `ejecutar` starts the
 * friend picker and a log-in; a successful log-in opens the ask dialog, and that dialog's result
 * comes back to the same listener. `destinatarios` turns the result into a list of ids, which
 * `avisarServidor` posts to the game server. No step waits in place, so the listener must keep
 * working after `ejecutar` has returned.
 */
#include "legacy/otraforma/otraforma.hpp"

#include "engine/http/http_client.hpp"
#include "engine/log.hpp"
#include "engine/platform/facebook_plugin.hpp"
#include "engine/portable/json.hpp"
#include "engine/settings/settings.hpp"
#include "legacy/rules/textos.hpp"
#include "shell/data/game.hpp"

namespace tovik::legacy::otraforma {
namespace {

using Kind = engine::FacebookEvent::Kind;

inline constexpr Par kTitulo{"Ayuda al Hambriento!", "Help this begger!"};
inline constexpr Par kMensaje{"Podrias enviarme unas papitas por favor!!! tengo mucha hambre!!!",
                              "Could you send me a French Fries Please? im too hungry!!!"};

// The recipients of a dialog result: every `to` element's `user_id`, each followed by
// ","; nothing when the response is not JSON or holds no `to` list.
std::optional<std::string> destinatarios(const std::string& respuesta) {
  // A reply that does not decode, is not an object or has no `to` array stops here, so the caller
  // sends no notice for it.
  auto cuerpo = json::decode(respuesta);
  if (!cuerpo || !cuerpo->is_object() || !cuerpo->contains("to") || !(*cuerpo)["to"].is_array()) return std::nullopt;
  std::string lista;
  // Ids arrive as strings or as whole numbers and both end up as bare digits: "12" followed by 34
  // gives "12,34,". Elements without a usable `user_id` are skipped and do not spoil the rest.
  for (const auto& d : (*cuerpo)["to"]) {
    if (!d.is_object() || !d.contains("user_id")) continue;
    const auto& id = d["user_id"];
    if (id.is_string()) lista += id.get<std::string>() + ",";
    else if (id.is_number_integer() || id.is_number_unsigned()) lista += id.dump() + ",";
  }
  return lista;
}

void avisarServidor(shell::AppContext& c, const std::string& jugador) {
  const auto& cuenta = c.settings.apiAccount;
  engine::HttpRequest pedido;
  pedido.method = engine::HttpMethod::Post;
  pedido.url = c.settings.script("enviarrequests.php");
  pedido.query.add("usuario", cuenta.usuario)
      .add("password", cuenta.password)
      .add("accion", "pedir")
      .add("tipo", "papitas")
      .add("jugador", jugador)
      .add("nombre", c.game.nombre)
      .add("envia", c.game.idfacebook);
  // The reply is only logged, cut to 200 characters. The callback captures nothing, so it does not
  // matter what is still alive when the answer comes.
  c.http.request(std::move(pedido), [](const engine::HttpReply& r) {
    log::info("otraforma: enviarrequests.php answered " + std::to_string(r.status) + " " + r.body.substr(0, 200));
  });
}

}  // namespace

void ejecutar(shell::AppContext& context) {
  auto* facebook = context.facebook;
  if (!facebook) {
    log::warn("otraforma: no Facebook plug-in on this platform");
    return;
  }
  facebook->pickFriends([](const engine::FriendPickerEvent& e) {
    log::info("otraforma: friend picker " + e.name + " " + e.type);
    for (const auto& [clave, valor] : e.data) log::info("otraforma: " + clave + " = " + valor);
  });
  // The run's context and plug-in outlive every listener the plug-in keeps.
  auto* c = &context;
  // One listener takes both kinds of event, told apart by `kind`. The language is read when the
  // log-in succeeds, not when the script starts.
  facebook->login(context.settings.facebookAppId, [c, facebook](const engine::FacebookEvent& e) {
    if (e.kind == Kind::Session) {
      if (e.phase != "login" || e.isError) return;
      const int idioma = c->game.idioma;
      facebook->showDialog("apprequests", {{"frictionless", "1"},
                                           {"title", std::string(kTitulo(idioma))},
                                           {"message", std::string(kMensaje(idioma))},
                                           {"data", "regalo"},
                                           {"action_type", "askfor"},
                                           {"object_id", c->settings.friesObjectEs}});
    } else if (e.kind == Kind::Dialog) {
      // Logged before the error check, so a failed dialog leaves a trace too.
      log::info("otraforma: dialog " + e.response.substr(0, 200));
      if (e.isError) return;
      if (auto lista = destinatarios(e.response)) avisarServidor(*c, *lista);
    }
  });
}

}  // namespace tovik::legacy::otraforma
