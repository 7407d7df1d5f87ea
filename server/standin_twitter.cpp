// The Twitter stand-in: the OAuth 1.0a sign-in (request token, authenticate, which
// signs in the configured seeded user at once, access token) and the REST 1.1 calls the game
// makes, under /twitter/ (with or without "1.1/"). It checks the consumer key and the tokens of the OAuth header,
// not the signature.
#include <sodium.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "server/archivos.hpp"
#include "server/arte.hpp"
#include "server/respuestas.hpp"
#include "server/standin.hpp"
#include "shell/data/api.hpp"

namespace tovik::servidor {
namespace {

// A request token is looked up in `llamadas_`; the verifier and the access token are resolved by
// `fichas_`, each under its own prefix.
constexpr std::string_view kPrefijoSolicitud = "rtstandin";
constexpr std::string_view kPrefijoVerificador = "vstandin";
constexpr std::string_view kPrefijoAcceso = "atstandin";
constexpr std::size_t kMaxLlamadas = 1000;
// Counted in bytes: a UTF-8 character takes at most four, so 280 characters always fit in these
// 1120. A longer text in plain ASCII also passes.
constexpr std::size_t kMaxTuit = 280 * 4;
// The REST calls answer with or without the version segment.
const std::string kRest = "/twitter(?:/1\\.1)?";

// A seeded player, or the game's own account when it is set.
const UsuarioPrueba* buscarEn(std::string_view id, const UsuarioPrueba& juego) {
  for (const UsuarioPrueba& u : usuariosTwitter()) {
    // `apellido` holds the screen name here, so one lookup serves both ids and screen names.
    if (u.id == id || u.apellido == id) return &u;
  }
  // An empty id means the game's account is not set. Without this test an empty search text would
  // match it.
  if (!juego.id.empty() && (juego.id == id || juego.apellido == id)) return &juego;
  return nullptr;
}

// The fields of an "OAuth k="v", ..." header, decoded.
std::map<std::string, std::string> cabeceraOauth(const httplib::Request& req) {
  std::map<std::string, std::string> campos;
  std::string texto = req.get_header_value("Authorization");
  // Any other scheme, or no header at all, gives an empty map, and `campo` then falls back to the
  // request's parameters.
  if (texto.rfind("OAuth ", 0) != 0) return campos;
  std::size_t i = 6;
  while (i < texto.size()) {
    while (i < texto.size() && (texto[i] == ' ' || texto[i] == ',')) ++i;
    auto igual = texto.find('=', i);
    // A piece without `="` ends the reading, and the fields found so far are kept.
    if (igual == std::string::npos || igual + 1 >= texto.size() || texto[igual + 1] != '"') break;
    auto cierre = texto.find('"', igual + 2);
    if (cierre == std::string::npos) break;
    // For `OAuth k="v"`, `i` is 6, `igual` 7 and `cierre` 10, so one character is taken from place
    // 9 and reading goes on at 11. A value that cannot be decoded loses that field alone.
    auto valor = api::decodificar(texto.substr(igual + 2, cierre - igual - 2));
    if (valor) campos[texto.substr(i, igual - i)] = *valor;
    i = cierre + 1;
  }
  return campos;
}

// The header wins over a parameter of the same name. When neither is there the result is empty.
std::string campo(const httplib::Request& req, const std::map<std::string, std::string>& oauth,
                  const std::string& nombre) {
  auto it = oauth.find(nombre);
  if (it != oauth.end()) return it->second;
  return req.get_param_value(nombre.c_str());
}

void errorTwitter(httplib::Response& res, int estado, int codigo, std::string_view mensaje) {
  // The extra braces make `errors` a list holding one object, the shape in which Twitter sends its
  // errors.
  responderJson(res, {{"errors", {{{"code", codigo}, {"message", mensaje}}}}}, estado);
}

std::string secreto() {
  unsigned char bytes[16];
  randombytes_buf(bytes, sizeof bytes);
  // Sixteen bytes give 32 hex digits, and `sodium_bin2hex` needs one more place for the closing
  // null.
  char hex[33];
  sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
  return hex;
}

nlohmann::json usuarioJson(const httplib::Request& req, const UsuarioPrueba& u, int amigos) {
  // Built from the Host header, so the client fetches pictures under the same name and port it
  // used for this call.
  std::string imagen = "http://" + req.get_header_value("Host") + "/twitter/pictures/" + std::string(u.id) + ".png";
  // `stoll` throws on text that is no number, so each user passed in needs a numeric id. The
  // constructor checks this for the game's account.
  return {{"id", std::stoll(std::string(u.id))},
          {"id_str", u.id},
          {"name", u.nombre},
          {"screen_name", u.apellido},
          {"friends_count", amigos},
          {"followers_count", amigos},
          {"profile_image_url", imagen},
          {"profile_image_url_https", imagen}};
}

}  // namespace

StandinTwitter::StandinTwitter(const Ajustes& ajustes, Almacen& almacen)
    : ajustes_(ajustes),
      almacen_(almacen),
      fichas_(ajustes.datos / "standin-twitter.key"),
      juego_{ajustes.twitterCuentaJuego, "Tovik", ajustes.twitterNombreJuego} {
  // Ids travel as numbers too; an id that is none leaves the game's account out.
  bool numerica = !juego_.id.empty() && juego_.id.size() <= 18 &&
                  std::all_of(juego_.id.begin(), juego_.id.end(), [](char c) { return c >= '0' && c <= '9'; });
  // An empty id is what `buscarEn` takes as no game account.
  if (!numerica) juego_ = UsuarioPrueba{};
  const int n = ajustes.twitterAmigos.value_or(0);
  // Room for three texts a friend is reserved first, and the friends are built in a second loop
  // once no text is added any more. So no string moves after a friend has been made from it.
  textosInventados_.reserve(std::size_t(n) * 3);
  for (int i = 1; i <= n; ++i) {
    // The first id is 1000000000000000001, nineteen digits, which still fits a `long long`.
    textosInventados_.push_back(std::to_string(1000000000000000000LL + i));
    textosInventados_.push_back("Amigo " + std::to_string(i));
    textosInventados_.push_back("amigo" + std::to_string(i));
  }
  // Steps by three: id, name and screen name lie next to each other.
  for (std::size_t i = 0; i < textosInventados_.size(); i += 3)
    inventados_.push_back({textosInventados_[i], textosInventados_[i + 1], textosInventados_[i + 2]});
}

std::vector<const UsuarioPrueba*> StandinTwitter::amigosDe(const UsuarioPrueba& u) const {
  std::vector<const UsuarioPrueba*> amigos;
  // Tests whether the setting is present, not its value: a count of 0 gives the signed-in user an
  // empty list, while an unset one gives the seeded friends. `buscarEn` does not look among the
  // invented friends, so they cannot be looked up by id or name.
  if (ajustes_.twitterAmigos && u.id == ajustes_.twitterUsuario) {
    for (const UsuarioPrueba& otro : inventados_) amigos.push_back(&otro);
    return amigos;
  }
  for (const UsuarioPrueba& otro : usuariosTwitter()) {
    if (sonAmigos(usuariosTwitter(), u.id, otro.id)) amigos.push_back(&otro);
  }
  return amigos;
}

// The handlers keep `this`, so this object must outlive the server's use of them. The small
// lambdas are locals and are copied into each handler.
void StandinTwitter::montar(httplib::Server& servidor) {
  auto buscar = [this](std::string_view id) { return buscarEn(id, juego_); };
  // The signed-in user of a REST call; answers the error itself otherwise.
  auto yo = [this, buscar](const httplib::Request& req, httplib::Response& res) -> const UsuarioPrueba* {
    auto oauth = cabeceraOauth(req);
    const UsuarioPrueba* u = nullptr;
    // A wrong consumer key leaves `u` null, so it gets the same 401 as a bad token.
    if (campo(req, oauth, "oauth_consumer_key") == ajustes_.twitterClave) {
      auto usuario = fichas_.usuarioDe(kPrefijoAcceso, campo(req, oauth, "oauth_token"));
      if (usuario) u = buscar(*usuario);
    }
    if (!u) errorTwitter(res, 401, 89, "Invalid or expired token.");
    return u;
  };
  // Stores the text and builds the answer from the id the store gives. The id goes out as a number
  // and as a string, since large ids lose digits in clients that read numbers as doubles.
  auto tuit = [this](const UsuarioPrueba& u, const std::string& texto, bool conImagen) {
    long long id = almacen_.publicar("twitter", std::string(u.id), texto);
    nlohmann::json t = {{"id", id},
                        {"id_str", std::to_string(id)},
                        {"text", texto},
                        {"user", {{"id_str", u.id}, {"screen_name", u.apellido}}}};
    // The image itself is not passed on to the store; the media entry just repeats the tweet's id.
    if (conImagen) t["entities"] = {{"media", {{{"id_str", std::to_string(id)}, {"type", "photo"}}}}};
    return t;
  };

  servidor.Post("/twitter/oauth/request_token", [this](const httplib::Request& req, httplib::Response& res) {
    auto oauth = cabeceraOauth(req);
    if (campo(req, oauth, "oauth_consumer_key") != ajustes_.twitterClave) {
      return errorTwitter(res, 401, 32, "Could not authenticate you.");
    }
    // One request token per sign-in, each with its own callback.
    std::string solicitud = std::string(kPrefijoSolicitud) + secreto();
    {
      // Requests run on several threads, and the map is shared by the three sign-in steps.
      std::lock_guard lock(cerrojo_);
      // At the limit the whole table is emptied, so sign-ins still under way then get "Invalid
      // request token" and have to start again.
      if (llamadas_.size() >= kMaxLlamadas) llamadas_.clear();
      llamadas_[solicitud] = campo(req, oauth, "oauth_callback");
    }
    // The token secret is handed out but not kept, as no later step compares it.
    res.set_content("oauth_token=" + api::codificar(solicitud) + "&oauth_token_secret=" + secreto() +
                        "&oauth_callback_confirmed=true",
                    "text/plain");
  });

  servidor.Get("/twitter/oauth/(authenticate|authorize)",
               [this, buscar](const httplib::Request& req, httplib::Response& res) {
                 std::string solicitud = req.get_param_value("oauth_token");
                 std::string llamada;
                 {
                   // The callback is copied out under the lock, since another request may erase
                   // the entry once it is released. The entry itself stays until the access token
                   // step.
                   std::lock_guard lock(cerrojo_);
                   auto it = llamadas_.find(solicitud);
                   if (it == llamadas_.end()) return errorTwitter(res, 401, 89, "Invalid request token.");
                   llamada = it->second;
                 }
                 const UsuarioPrueba* u = buscar(ajustes_.twitterUsuario);
                 if (!u) return errorTwitter(res, 401, 32, "The stand-in's signed-in user is not a seeded user.");
                 std::string verificador = fichas_.emitir(kPrefijoVerificador, u->id);
                 // With no callback, or "oob", there is nowhere to redirect to, so the page shows
                 // the verifier as a PIN to type in.
                 if (llamada.empty() || llamada == "oob") {
                   res.set_content("<!doctype html><title>Tovik</title><p>PIN " + verificador + "</p>", "text/html");
                   return;
                 }
                 // A callback that already has a query is extended with "&"; one without gets "?".
                 llamada += llamada.find('?') == std::string::npos ? "?" : "&";
                 res.set_redirect(llamada + "oauth_token=" + api::codificar(solicitud) +
                                  "&oauth_verifier=" + api::codificar(verificador));
               });

  servidor.Post("/twitter/oauth/access_token", [this, buscar](const httplib::Request& req, httplib::Response& res) {
    auto oauth = cabeceraOauth(req);
    std::string solicitud = campo(req, oauth, "oauth_token");
    {
      std::lock_guard lock(cerrojo_);
      // Erasing is both the test and the use: a request token works once. It is spent even when
      // the verifier or the consumer key fails just below.
      if (!llamadas_.erase(solicitud)) return errorTwitter(res, 401, 89, "Invalid request token.");
    }
    auto usuario = fichas_.usuarioDe(kPrefijoVerificador, campo(req, oauth, "oauth_verifier"));
    const UsuarioPrueba* u = usuario ? buscar(*usuario) : nullptr;
    if (!u || campo(req, oauth, "oauth_consumer_key") != ajustes_.twitterClave) {
      return errorTwitter(res, 401, 32, "Could not authenticate you.");
    }
    res.set_content("oauth_token=" + api::codificar(fichas_.emitir(kPrefijoAcceso, u->id)) + "&oauth_token_secret=" +
                        secreto() + "&user_id=" + std::string(u->id) + "&screen_name=" + std::string(u->apellido),
                    "text/plain");
  });

  servidor.Get(kRest + "/users/show\\.json", [this, yo, buscar](const httplib::Request& req, httplib::Response& res) {
    if (!yo(req, res)) return;
    // `user_id` wins whenever it is present, even if empty; the screen name is read only without
    // it.
    std::string quien = req.has_param("user_id") ? req.get_param_value("user_id") : req.get_param_value("screen_name");
    const UsuarioPrueba* u = buscar(quien);
    if (!u) return errorTwitter(res, 404, 50, "User not found.");
    responderJson(res, usuarioJson(req, *u, int(amigosDe(*u).size())));
  });

  // Pages of `count` users; the cursor is the place of the page's first user, 0 after the last.
  servidor.Get(kRest + "/friends/list\\.json", [this, yo](const httplib::Request& req, httplib::Response& res) {
    const UsuarioPrueba* u = yo(req, res);
    if (!u) return;
    const std::vector<const UsuarioPrueba*> amigos = amigosDe(*u);
    // Reads a number from the query. Missing text, more than 18 characters or anything left after
    // the digits gives the default; the rest is clamped. For `count`, 500 becomes 200, 0 becomes 1
    // and "abc" becomes 20.
    auto numero = [&](const char* nombre, long long porDefecto, long long minimo, long long maximo) {
      std::string texto = req.get_param_value(nombre);
      if (texto.empty() || texto.size() > 18) return porDefecto;
      char* fin = nullptr;
      long long v = std::strtoll(texto.c_str(), &fin, 10);
      return *fin ? porDefecto : std::clamp(v, minimo, maximo);
    };
    long long cuenta = numero("count", 20, 1, 200);
    // A cursor of -1, the value for the first page, and a cursor of 0 both start at the first
    // friend.
    long long desde = std::max(0LL, numero("cursor", -1, -1, 1000000));
    nlohmann::json usuarios = nlohmann::json::array();
    for (long long i = desde; i < (long long)amigos.size() && i < desde + cuenta; ++i) {
      usuarios.push_back(usuarioJson(req, *amigos[size_t(i)], int(amigosDe(*amigos[size_t(i)]).size())));
    }
    // With 45 friends and a count of 20, the pages start at 0, 20 and 40, and the next cursors are
    // 20, 40 and 0. A cursor past the end gives an empty page and 0.
    long long siguiente = desde + cuenta < (long long)amigos.size() ? desde + cuenta : 0;
    responderJson(res, {{"users", usuarios},
                        {"next_cursor", siguiente},
                        {"next_cursor_str", std::to_string(siguiente)},
                        {"previous_cursor", 0},
                        {"previous_cursor_str", "0"}});
  });

  servidor.Post(kRest + "/friendships/create\\.json", [this, yo, buscar](const httplib::Request& req,
                                                                   httplib::Response& res) {
    if (!yo(req, res)) return;
    std::string quien = req.has_param("user_id") ? req.get_param_value("user_id") : req.get_param_value("screen_name");
    const UsuarioPrueba* u = buscar(quien);
    if (!u) return errorTwitter(res, 404, 108, "Cannot find specified user.");
    // Nothing is stored: the answer says `following`, but the friend lists and counts stay as they
    // were.
    auto respuesta = usuarioJson(req, *u, int(amigosDe(*u).size()));
    respuesta["following"] = true;
    responderJson(res, respuesta);
  });

  servidor.Post(kRest + "/statuses/update\\.json", [yo, tuit](const httplib::Request& req, httplib::Response& res) {
    const UsuarioPrueba* u = yo(req, res);
    if (!u) return;
    std::string texto = req.get_param_value("status");
    // An empty status gets this same error.
    if (texto.empty() || texto.size() > kMaxTuit) return errorTwitter(res, 403, 186, "Status is over 280 characters.");
    responderJson(res, tuit(*u, texto, false));
  });

  servidor.Post(kRest + "/statuses/update_with_media\\.json", [yo, tuit](const httplib::Request& req,
                                                                         httplib::Response& res) {
    const UsuarioPrueba* u = yo(req, res);
    if (!u) return;
    // In a multipart form the text comes as a part of its own, which cpp-httplib keeps with the
    // files; otherwise it is an ordinary parameter.
    std::string texto = req.has_file("status") ? req.get_file_value("status").content : req.get_param_value("status");
    if (!req.has_file("media[]") && !req.has_file("media")) {
      return errorTwitter(res, 400, 44, "media parameter is missing.");
    }
    // Only the length is tested, so an image may be posted without text, unlike in the plain
    // update.
    if (texto.size() > kMaxTuit) return errorTwitter(res, 403, 186, "Status is over 280 characters.");
    responderJson(res, tuit(*u, texto, true));
  });

  servidor.Get(
      "/twitter/pictures/(\\d{1,32})\\.png", [this, buscar](const httplib::Request& req, httplib::Response& res) {
        std::string id = req.matches[1].str();
        const UsuarioPrueba* u = buscar(id);
        std::string inicial = u ? std::string(u->nombre.substr(0, 1)) : "?";
        // Seeded users have a face each; every other id shares one, so made-up ids
        // draw and store nothing new.
        if (!u) id = "0";
        // The "tw" prefix keeps these files apart from the Facebook faces in the same folder.
        // There is one size, so the name carries none.
        auto ruta = ajustes_.datos / "retratos" / ("tw" + id + ".png");
        {
          // Held over both the test and the drawing, so one face is not drawn twice at once or
          // found half written.
          std::lock_guard lock(dibujando_);
          if (!std::filesystem::exists(ruta) && !arte::dibujarRetrato(id, inicial, 48, ruta, ajustes_.fuente)) {
            return responderError(res, 500, "image", "the picture could not be drawn");
          }
        }
        auto png = leerArchivo(ruta);
        if (!png) return responderError(res, 500, "image", "the picture could not be read");
        res.set_content(std::move(*png), "image/png");
      });
}

}  // namespace tovik::servidor
