// The Facebook stand-in: the OAuth dialog (which signs in the configured seeded user at
// once), the code exchange, and the Graph calls the game makes, under /facebook/ with or
// without the version segment "v2.0".
#include <algorithm>
#include <fstream>
#include <sstream>

#include "server/archivos.hpp"
#include "server/arte.hpp"
#include "server/consola.hpp"
#include "server/respuestas.hpp"
#include "server/standin.hpp"

namespace tovik::servidor {
namespace {

const std::string kBase = "/facebook(?:/v2\\.0)?";
constexpr std::string_view kPrefijoFicha = "EAAstandin";
constexpr std::string_view kPrefijoCodigo = "codestandin";
constexpr std::size_t kMaxInvitables = 12;
constexpr std::size_t kMaxMensaje = 63206;

const UsuarioPrueba* buscar(std::string_view id) {
  for (const UsuarioPrueba& u : usuariosFacebook()) {
    if (u.id == id) return &u;
  }
  return nullptr;
}

std::string nombreCompleto(const UsuarioPrueba& u) { return std::string(u.nombre) + " " + std::string(u.apellido); }

void errorGraph(httplib::Response& res, std::string_view mensaje, std::string_view tipo, int codigo) {
  responderJson(res, {{"error", {{"message", mensaje}, {"type", tipo}, {"code", codigo}}}}, 400);
}

}  // namespace

StandinFacebook::StandinFacebook(const Ajustes& ajustes, Almacen& almacen)
    : ajustes_(ajustes), almacen_(almacen), fichas_(ajustes.datos / "standin-facebook.key") {
  if (!buscar(ajustes.facebookUsuario)) aviso("Facebook stand-in: --fb-standin-user is not a seeded user");
}

void StandinFacebook::montar(httplib::Server& servidor) {
  // The user a Graph call speaks for; answers the OAuth error itself otherwise.
  auto yo = [this](const httplib::Request& req, httplib::Response& res) -> const UsuarioPrueba* {
    auto usuario = fichas_.usuarioDe(kPrefijoFicha, req.get_param_value("access_token"));
    const UsuarioPrueba* u = usuario ? buscar(*usuario) : nullptr;
    if (!u) errorGraph(res, "Invalid OAuth access token.", "OAuthException", 190);
    return u;
  };

  servidor.Get(kBase + "/dialog/oauth", [this](const httplib::Request& req, httplib::Response& res) {
    std::string redireccion = req.get_param_value("redirect_uri");
    if (req.get_param_value("client_id") != ajustes_.facebookAppId || redireccion.empty()) {
      return errorGraph(res, "Invalid app ID or redirect_uri.", "OAuthException", 191);
    }
    const UsuarioPrueba* u = buscar(ajustes_.facebookUsuario);
    if (!u) {
      res.set_redirect(redireccion + "?error=access_denied");
      return;
    }
    res.set_redirect(redireccion + "?code=" + fichas_.emitir(kPrefijoCodigo, u->id));
  });

  servidor.Get(kBase + "/oauth/access_token", [this](const httplib::Request& req, httplib::Response& res) {
    if (req.get_param_value("client_id") != ajustes_.facebookAppId ||
        req.get_param_value("client_secret") != ajustes_.facebookSecreto) {
      return errorGraph(res, "Error validating client secret.", "OAuthException", 1);
    }
    auto usuario = fichas_.usuarioDe(kPrefijoCodigo, req.get_param_value("code"));
    if (!usuario || !buscar(*usuario)) {
      return errorGraph(res, "Invalid verification code format.", "OAuthException", 100);
    }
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
        datos.push_back(
            {{"id", otro.id}, {"first_name", otro.nombre}, {"name", nombreCompleto(otro)}, {"installed", true}});
      }
    }
    responderJson(
        res, {{"data", datos}, {"paging", nlohmann::json::object()}, {"summary", {{"total_count", datos.size()}}}});
  });

  servidor.Get(kBase + "/me/invitable_friends", [yo](const httplib::Request& req, httplib::Response& res) {
    const UsuarioPrueba* u = yo(req, res);
    if (!u) return;
    std::size_t limite = kMaxInvitables;
    std::string texto = req.get_param_value("limit");
    if (!texto.empty() && texto.size() < 6 && std::all_of(texto.begin(), texto.end(), ::isdigit)) {
      limite = std::min(limite, std::size_t(std::stoul(texto)));
    }
    nlohmann::json datos = nlohmann::json::array();
    for (std::size_t k = 1; k <= limite; ++k) {
      datos.push_back({{"id", "AVinvitable" + std::string(u->id) + "n" + std::to_string(k)},
                       {"name", "Invitable " + std::to_string(k)}});
    }
    responderJson(res, {{"data", datos}});
  });

  servidor.Get(kBase + "/(\\d{1,32})/picture", [this](const httplib::Request& req, httplib::Response& res) {
    std::string id = req.matches[1].str();
    int lado = req.get_param_value("type") == "normal" ? 100 : 50;
    const UsuarioPrueba* u = buscar(id);
    std::string inicial = u ? std::string(u->nombre.substr(0, 1)) : "?";
    // Seeded users have a face each; every other id shares one, so made-up ids draw
    // and store nothing new.
    if (!u) id = "0";
    auto ruta = ajustes_.datos / "retratos" / ("fb" + id + "_" + std::to_string(lado) + ".png");
    {
      std::lock_guard lock(dibujando_);
      if (!std::filesystem::exists(ruta) && !arte::dibujarRetrato(id, inicial, lado, ruta, ajustes_.fuente)) {
        return responderError(res, 500, "image", "the picture could not be drawn");
      }
    }
    auto png = leerArchivo(ruta);
    if (!png) return responderError(res, 500, "image", "the picture could not be read");
    res.set_content(std::move(*png), "image/png");
  });

  servidor.Post(kBase + "/me/feed", [this, yo](const httplib::Request& req, httplib::Response& res) {
    const UsuarioPrueba* u = yo(req, res);
    if (!u) return;
    std::string mensaje = req.get_param_value("message");
    if (mensaje.empty() || mensaje.size() > kMaxMensaje) {
      return errorGraph(res, "(#100) Missing message or attachment", "OAuthException", 100);
    }
    long long id = almacen_.publicar("facebook", std::string(u->id), mensaje);
    responderJson(res, {{"id", std::string(u->id) + "_" + std::to_string(id)}});
  });

  servidor.Post(kBase + "/me/scores", [this, yo](const httplib::Request& req, httplib::Response& res) {
    const UsuarioPrueba* u = yo(req, res);
    if (!u) return;
    std::string texto = req.get_param_value("score");
    if (texto.empty() || texto.size() > 18 || !std::all_of(texto.begin(), texto.end(), ::isdigit)) {
      return errorGraph(res, "(#100) Score must be a whole number", "OAuthException", 100);
    }
    almacen_.guardarPuntaje(std::string(u->id), std::stoll(texto));
    responderJson(res, {{"success", true}});
  });

  servidor.Get(kBase + "/(\\d{1,32})/scores", [this, yo](const httplib::Request& req, httplib::Response& res) {
    if (req.matches[1].str() != ajustes_.facebookAppId) {
      return errorGraph(res, "Unsupported get request.", "GraphMethodException", 100);
    }
    const UsuarioPrueba* u = yo(req, res);
    if (!u) return;
    std::vector<std::pair<long long, const UsuarioPrueba*>> filas;
    for (const UsuarioPrueba& otro : usuariosFacebook()) {
      if (otro.id != u->id && !sonAmigos(usuariosFacebook(), u->id, otro.id)) continue;
      if (auto puntaje = almacen_.puntaje(std::string(otro.id))) filas.emplace_back(*puntaje, &otro);
    }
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
