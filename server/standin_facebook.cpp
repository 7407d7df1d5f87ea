// The Facebook stand-in: the OAuth dialog (which signs in the configured seeded user at
// once), the code exchange, and the Graph calls the game makes, under /facebook/ with or
// without the version segment "v2.0".
#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>

#include "server/archivos.hpp"
#include "server/arte.hpp"
#include "server/consola.hpp"
#include "server/respuestas.hpp"
#include "server/standin.hpp"

namespace tovik::servidor {
namespace {

// The group is non-capturing, so `matches[1]` in the routes below stays the route's own id.
// cpp-httplib matches a pattern against the whole path, so "/me" does not also take "/me/friends".
const std::string kBase = "/facebook(?:/v2\\.0)?";
// A token is read back with the prefix it was issued under. The two prefixes keep a sign-in code
// from being asked for as an access token.
constexpr std::string_view kPrefijoFicha = "EAAstandin";
constexpr std::string_view kPrefijoCodigo = "codestandin";
// `limit` can lower this number but not raise it.
constexpr std::size_t kMaxInvitables = 12;
// Compared with `size()`, so it counts bytes, not characters; accented letters in UTF-8 use up
// more than one.
constexpr std::size_t kMaxMensaje = 63206;

// Gives the address of the entry in the seeded list itself, which is why the loop goes by
// reference. The id must match exactly; null means no seeded user has it, and callers test for
// that before using the pointer.
const UsuarioPrueba* buscar(std::string_view id) {
  for (const UsuarioPrueba& u : usuariosFacebook()) {
    if (u.id == id) return &u;
  }
  return nullptr;
}

std::string nombreCompleto(const UsuarioPrueba& u) { return std::string(u.nombre) + " " + std::string(u.apellido); }

// The HTTP status is 400 for each Graph error; the number that tells them apart is `code` in the
// body.
void errorGraph(httplib::Response& res, std::string_view mensaje, std::string_view tipo, int codigo) {
  responderJson(res, {{"error", {{"message", mensaje}, {"type", tipo}, {"code", codigo}}}}, 400);
}

// Graph's time form, "2014-05-01T10:00:00+0000".
std::string hora(long long segundos) {
  std::time_t t = static_cast<std::time_t>(segundos);
  // `gmtime_r` gives UTC, which is what makes the literal "+0000" true. It fills the caller's own
  // struct, so handlers running at once on several threads don't share a result.
  std::tm partes{};
  gmtime_r(&t, &partes);
  // The form takes 24 characters and the closing null for a four-digit year, so it fits.
  char texto[32];
  std::strftime(texto, sizeof texto, "%Y-%m-%dT%H:%M:%S+0000", &partes);
  return texto;
}

}  // namespace

// A configured user who is not seeded is only warned about. The server still starts, and the two
// dialogs then answer as if the person had refused or cancelled.
StandinFacebook::StandinFacebook(const Ajustes& ajustes, Almacen& almacen, Solicitudes& solicitudes)
    : ajustes_(ajustes), almacen_(almacen), solicitudes_(solicitudes), fichas_(ajustes.datos / "standin-facebook.key") {
  if (!buscar(ajustes.facebookUsuario)) aviso("Facebook stand-in: --fb-standin-user is not a seeded user");
}

// Hands over the signed-in user's id with the ids of their seeded friends. Without a seeded user
// it does nothing.
void StandinFacebook::sembrar() {
  const UsuarioPrueba* u = buscar(ajustes_.facebookUsuario);
  if (!u) return;
  std::vector<std::string> amigos;
  for (const UsuarioPrueba& otro : usuariosFacebook()) {
    if (sonAmigos(usuariosFacebook(), u->id, otro.id)) amigos.emplace_back(otro.id);
  }
  solicitudes_.sembrar(std::string(u->id), amigos);
}

// The handlers keep `this`, so this object must live as long as the server can call them. `yo` is
// a local, so each handler that needs it holds a copy.
void StandinFacebook::montar(httplib::Server& servidor) {
  // The user a Graph call speaks for; answers the OAuth error itself otherwise.
  auto yo = [this](const httplib::Request& req, httplib::Response& res) -> const UsuarioPrueba* {
    // Two things must hold: the token has to resolve to an id, and that id has to be a seeded
    // user. A missing parameter reads as an empty token and goes the same way.
    auto usuario = fichas_.usuarioDe(kPrefijoFicha, req.get_param_value("access_token"));
    const UsuarioPrueba* u = usuario ? buscar(*usuario) : nullptr;
    // The response is already written when null comes back, so a handler must return at once and
    // add nothing.
    if (!u) errorGraph(res, "Invalid OAuth access token.", "OAuthException", 190);
    return u;
  };

  servidor.Get(kBase + "/dialog/oauth", [this](const httplib::Request& req, httplib::Response& res) {
    std::string redireccion = req.get_param_value("redirect_uri");
    // Checked before any redirect: a wrong app id gets a JSON error and the browser is not sent
    // on.
    if (req.get_param_value("client_id") != ajustes_.facebookAppId || redireccion.empty()) {
      return errorGraph(res, "Invalid app ID or redirect_uri.", "OAuthException", 191);
    }
    const UsuarioPrueba* u = buscar(ajustes_.facebookUsuario);
    if (!u) {
      res.set_redirect(redireccion + "?error=access_denied");
      return;
    }
    // The code is issued for the user's id, and the exchange below gets that id back from it under
    // the same prefix.
    res.set_redirect(redireccion + "?code=" + fichas_.emitir(kPrefijoCodigo, u->id));
  });

  servidor.Get(kBase + "/oauth/access_token", [this](const httplib::Request& req, httplib::Response& res) {
    // The app is checked before the code, so a wrong secret gets the same answer whatever the code
    // is.
    if (req.get_param_value("client_id") != ajustes_.facebookAppId ||
        req.get_param_value("client_secret") != ajustes_.facebookSecreto) {
      return errorGraph(res, "Error validating client secret.", "OAuthException", 1);
    }
    auto usuario = fichas_.usuarioDe(kPrefijoCodigo, req.get_param_value("code"));
    if (!usuario || !buscar(*usuario)) {
      return errorGraph(res, "Invalid verification code format.", "OAuthException", 100);
    }
    // This answer is form-encoded text, unlike the JSON of the Graph calls, and the client has to
    // split it at "&" and "=".
    res.set_content("access_token=" + fichas_.emitir(kPrefijoFicha, *usuario) + "&expires=5183999", "text/plain");
  });

  servidor.Get(kBase + "/me", [yo](const httplib::Request& req, httplib::Response& res) {
    const UsuarioPrueba* u = yo(req, res);
    if (!u) return;
    responderJson(res, {{"id", u->id}, {"first_name", u->nombre}, {"name", nombreCompleto(*u)}});
  });

  servidor.Get(kBase + "/me/friends", [yo](const httplib::Request& req, httplib::Response& res) {
    const UsuarioPrueba* u = yo(req, res);
    if (!u) return;
    nlohmann::json datos = nlohmann::json::array();
    for (const UsuarioPrueba& otro : usuariosFacebook()) {
      if (sonAmigos(usuariosFacebook(), u->id, otro.id)) {
        // Each friend listed is marked `installed`, as the list holds seeded players only.
        datos.push_back(
            {{"id", otro.id}, {"first_name", otro.nombre}, {"name", nombreCompleto(otro)}, {"installed", true}});
      }
    }
    // The whole list goes out in one answer, so `paging` is an empty object and the total equals
    // the rows sent.
    responderJson(
        res, {{"data", datos}, {"paging", nlohmann::json::object()}, {"summary", {{"total_count", datos.size()}}}});
  });

  servidor.Get(kBase + "/me/invitable_friends", [yo](const httplib::Request& req, httplib::Response& res) {
    const UsuarioPrueba* u = yo(req, res);
    if (!u) return;
    std::size_t limite = kMaxInvitables;
    std::string texto = req.get_param_value("limit");
    // Only one to five digits reach `stoul`, so it cannot throw. A limit of 5 gives 5 rows, 500
    // gives 12, 0 gives an empty list, and "abc" is ignored and gives 12.
    if (!texto.empty() && texto.size() < 6 && std::all_of(texto.begin(), texto.end(), ::isdigit)) {
      limite = std::min(limite, std::size_t(std::stoul(texto)));
    }
    nlohmann::json datos = nlohmann::json::array();
    // Counting starts at 1. For a user with id 100 the third token is "AVinvitable100n3"; the
    // request dialog takes it apart again, so both places must build the prefix alike.
    for (std::size_t k = 1; k <= limite; ++k) {
      datos.push_back({{"id", "AVinvitable" + std::string(u->id) + "n" + std::to_string(k)},
                       {"name", "Invitable " + std::to_string(k)}});
    }
    responderJson(res, {{"data", datos}});
  });

  // Asks for no access token, so a plain image request works.
  servidor.Get(kBase + "/(\\d{1,32})/picture", [this](const httplib::Request& req, httplib::Response& res) {
    std::string id = req.matches[1].str();
    int lado = req.get_param_value("type") == "normal" ? 100 : 50;
    const UsuarioPrueba* u = buscar(id);
    std::string inicial = u ? std::string(u->nombre.substr(0, 1)) : "?";
    // Seeded users have a face each; every other id shares one, so made-up ids draw
    // and store nothing new.
    if (!u) id = "0";
    // The side is part of the name, so the two sizes of one face are separate files, such as
    // "fb0_50.png" and "fb0_100.png" for the shared face.
    auto ruta = ajustes_.datos / "retratos" / ("fb" + id + "_" + std::to_string(lado) + ".png");
    {
      // The lock covers the test and the drawing together. Otherwise two requests could both find
      // the file missing and draw it at once, or one could find a file the other is still writing.
      std::lock_guard lock(dibujando_);
      if (!std::filesystem::exists(ruta) && !arte::dibujarRetrato(id, inicial, lado, ruta, ajustes_.fuente)) {
        return responderError(res, 500, "image", "the picture could not be drawn");
      }
    }
    auto png = leerArchivo(ruta);
    if (!png) return responderError(res, 500, "image", "the picture could not be read");
    res.set_content(std::move(*png), "image/png");
  });

  // The request dialog: the signed-in user sends one request to each friend in `to`
  // (repeats once), then the redirect page hears `request` and `to[n]` as Facebook
  // writes them. More recipients than Facebook takes show its error page.
  servidor.Get(kBase + "/dialog/apprequests", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string redireccion = req.get_param_value("redirect_uri");
    if (req.get_param_value("app_id") != ajustes_.facebookAppId || redireccion.empty()) {
      return errorGraph(res, "Invalid app ID or redirect_uri.", "OAuthException", 191);
    }
    const UsuarioPrueba* u = buscar(ajustes_.facebookUsuario);
    if (!u) {
      res.set_redirect(redireccion + "?error_code=4201&error_message=User%20canceled%20the%20Dialog%20flow");
      return;
    }
    // An empty optional is the refusal, answered further down. The invitation branch comes first
    // and replaces this list, so it does not depend on what was read here.
    auto ids = listaIds(req.get_param_value("to"), Solicitudes::kMaxDestinatarios);
    // An invitation names nobody: the user picks among the suggested invitable friends.
    // The stand-in takes them in order, up to `max_recipients`, each under a user id of
    // its own (an invitable token "AVinvitable<user>n<k>" stands for 790000000000000 + k).
    if (!req.has_param("to") && req.has_param("suggestions")) {
      // With exceptions turned off, malformed text parses to a discarded value. That is no array,
      // so the next line answers it along with valid JSON of another type.
      auto sugeridos = nlohmann::json::parse(req.get_param_value("suggestions"), nullptr, false);
      if (!sugeridos.is_array()) return errorGraph(res, "(#100) suggestions must be a JSON list", "OAuthException", 100);
      const std::string texto = req.get_param_value("max_recipients");
      std::size_t maximo = Solicitudes::kMaxDestinatarios;
      // One to three digits are read and can only lower the maximum; other text leaves it as it
      // is.
      if (!texto.empty() && texto.size() < 4 && std::all_of(texto.begin(), texto.end(), ::isdigit))
        maximo = std::min(maximo, std::size_t(std::stoul(texto)));
      ids.emplace();
      // The user's id is part of the prefix, so a token made for another user does not match and
      // is skipped.
      const std::string prefijo = "AVinvitable" + std::string(u->id) + "n";
      for (const auto& s : sugeridos) {
        if (ids->size() == maximo || !s.is_string()) continue;
        const std::string token = s.get<std::string>();
        // For user 100, "AVinvitable100n3" leaves "3", which becomes 790000000000003. A token
        // without the prefix leaves an empty string and is dropped below.
        const std::string k = token.rfind(prefijo, 0) == 0 ? token.substr(prefijo.size()) : "";
        // At most six digits keeps `stoll` from overflowing and bounds the made-up ids at
        // 790000000999999.
        if (k.empty() || k.size() > 6 || !std::all_of(k.begin(), k.end(), ::isdigit)) continue;
        ids->push_back(std::to_string(790000000000000LL + std::stoll(k)));
      }
      const auto hechas = solicitudes_.enviar(std::string(u->id), *ids, req.get_param_value("message"), std::nullopt);
      // `front()` below needs at least one request, so an empty result ends here as a cancelled
      // dialog.
      if (hechas.empty()) {
        res.set_redirect(redireccion + "?error_code=4201&error_message=User%20canceled%20the%20Dialog%20flow");
        return;
      }
      // A request id has the recipient after an underscore; the redirect carries the part before
      // it, so "12_34" gives "12".
      std::string destino = redireccion + "?request=" + hechas.front().id.substr(0, hechas.front().id.find('_'));
      for (std::size_t n = 0; n < hechas.size(); ++n) destino += "&to%5B" + std::to_string(n) + "%5D=" + hechas[n].para;
      return res.set_redirect(destino);
    }
    if (!ids) {
      return errorGraph(res, "(#100) The to parameter takes at most 50 user ids", "OAuthException", 100);
    }
    std::vector<std::string> destinos;
    for (const std::string& id : *ids) {
      // Ids that are not friends of the user are dropped without an error. The dialog fails only
      // when none is left.
      if (sonAmigos(usuariosFacebook(), u->id, id)) destinos.push_back(id);
    }
    if (destinos.empty()) {
      res.set_redirect(redireccion + "?error_code=4201&error_message=User%20canceled%20the%20Dialog%20flow");
      return;
    }
    // The optional keeps a missing `data` apart from an empty one.
    std::optional<std::string> datos;
    if (req.has_param("data")) datos = req.get_param_value("data");
    const auto hechas = solicitudes_.enviar(std::string(u->id), destinos, req.get_param_value("message"), datos);
    std::string destino = redireccion + "?request=" + hechas.front().id.substr(0, hechas.front().id.find('_'));
    for (std::size_t n = 0; n < hechas.size(); ++n) destino += "&to[" + std::to_string(n) + "]=" + hechas[n].para;
    res.set_redirect(destino);
  });

  servidor.Get(kBase + "/me/apprequests", [this, yo](const httplib::Request& req, httplib::Response& res) {
    const UsuarioPrueba* u = yo(req, res);
    if (!u) return;
    nlohmann::json datos = nlohmann::json::array();
    for (const PeticionApp& p : solicitudes_.recibidas(std::string(u->id))) {
      const UsuarioPrueba* de = buscar(p.de);
      nlohmann::json fila = {{"id", p.id},
                             {"application", {{"name", "Tovik"}, {"id", ajustes_.facebookAppId}}},
                             {"to", {{"id", u->id}, {"name", nombreCompleto(*u)}}},
                             {"message", p.mensaje},
                             {"created_time", hora(p.creada)}};
      // The sender may be no seeded user, and then the row goes out without `from`.
      if (de) fila["from"] = {{"id", de->id}, {"name", nombreCompleto(*de)}};
      if (p.datos) fila["data"] = *p.datos;
      datos.push_back(std::move(fila));
    }
    responderJson(res, {{"data", datos}, {"paging", nlohmann::json::object()}});
  });

  servidor.Delete(kBase + "/(\\d{1,18}_\\d{1,32})", [this, yo](const httplib::Request& req, httplib::Response& res) {
    const UsuarioPrueba* u = yo(req, res);
    if (!u) return;
    // The caller's id goes along with the request id, so the store can tell whose request is being
    // deleted. A false answer becomes a Graph error.
    if (!solicitudes_.borrar(req.matches[1].str(), std::string(u->id))) {
      return errorGraph(res, "(#100) Unsupported delete request.", "GraphMethodException", 100);
    }
    responderJson(res, {{"success", true}});
  });

  servidor.Post(kBase + "/me/feed", [this, yo](const httplib::Request& req, httplib::Response& res) {
    const UsuarioPrueba* u = yo(req, res);
    if (!u) return;
    std::string mensaje = req.get_param_value("message");
    if (mensaje.empty() || mensaje.size() > kMaxMensaje) {
      return errorGraph(res, "(#100) Missing message or attachment", "OAuthException", 100);
    }
    long long id = almacen_.publicar("facebook", std::string(u->id), mensaje);
    // The post id has the form "<user>_<post>", with the number the store gave.
    responderJson(res, {{"id", std::string(u->id) + "_" + std::to_string(id)}});
  });

  servidor.Post(kBase + "/me/scores", [this, yo](const httplib::Request& req, httplib::Response& res) {
    const UsuarioPrueba* u = yo(req, res);
    if (!u) return;
    std::string texto = req.get_param_value("score");
    // Digits only, so "-5" and "1.5" are refused. Eighteen digits fit a `long long`, so `stoll`
    // cannot overflow.
    if (texto.empty() || texto.size() > 18 || !std::all_of(texto.begin(), texto.end(), ::isdigit)) {
      return errorGraph(res, "(#100) Score must be a whole number", "OAuthException", 100);
    }
    almacen_.guardarPuntaje(std::string(u->id), std::stoll(texto));
    responderJson(res, {{"success", true}});
  });

  servidor.Get(kBase + "/(\\d{1,32})/scores", [this, yo](const httplib::Request& req, httplib::Response& res) {
    // The id in the path has to be the game's own app id. This comes before the token check, so a
    // wrong id gets this error with or without a token.
    if (req.matches[1].str() != ajustes_.facebookAppId) {
      return errorGraph(res, "Unsupported get request.", "GraphMethodException", 100);
    }
    const UsuarioPrueba* u = yo(req, res);
    if (!u) return;
    std::vector<std::pair<long long, const UsuarioPrueba*>> filas;
    for (const UsuarioPrueba& otro : usuariosFacebook()) {
      // The caller's own score is part of the table, next to those of their friends.
      if (otro.id != u->id && !sonAmigos(usuariosFacebook(), u->id, otro.id)) continue;
      // A user with no stored score gets no row, rather than a zero.
      if (auto puntaje = almacen_.puntaje(std::string(otro.id))) filas.emplace_back(*puntaje, &otro);
    }
    // Highest first. The sort is stable, so equal scores keep the order of the seeded list: 50,
    // 80, 50 becomes 80 and then the two 50s as they stood.
    std::stable_sort(filas.begin(), filas.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    nlohmann::json datos = nlohmann::json::array();
    for (const auto& [puntaje, otro] : filas) {
      datos.push_back({{"user", {{"id", otro->id}, {"name", nombreCompleto(*otro)}}},
                       {"score", puntaje},
                       {"application", {{"name", "Tovik"}, {"id", ajustes_.facebookAppId}}}});
    }
    responderJson(res, {{"data", datos}});
  });
}

}  // namespace tovik::servidor
