/*
 * Mounts the game's scripts on the HTTP server, with handlers that share one path: `leer` picks
 * the query form and checks the API account, the values are checked, Almacen and Contrasenas do
 * the work, and a JSON reply goes out. A step that fails answers at once and ends the handler, so
 * nothing is stored from a query with a refused value. Scripts keeps no changing state of its own,
 * only references. Exceptions are not caught here; they reach the handler Servidor installs, which
 * answers 503 or 500.
 */
#include "server/scripts.hpp"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/consola.hpp"
#include "server/lectura.hpp"
#include "server/registro.hpp"
#include "server/respuestas.hpp"
#include "shell/data/api.hpp"
#include "shell/data/game.hpp"

namespace tovik::servidor {
namespace {

// The account replies' numbers as the stand-in's setting asks: numbers, numeric texts,
// or every other numeric key as a text.
nlohmann::json comoPide(Numeros modo, nlohmann::json respuesta) {
  if (modo == Numeros::Numeros || !respuesta.is_object()) return respuesta;
  // The turn passes only at numeric keys, in the object's key order, which nlohmann::json keeps
  // sorted. With autos, bombas and nivel, the first and third become texts and bombas stays a
  // number.
  bool turno = true;
  for (auto& [clave, valor] : respuesta.items()) {
    if (!valor.is_number()) continue;
    // dump writes a fraction in short form, 2.5 as "2.5", where std::to_string would give
    // "2.500000".
    if (modo == Numeros::Textos || turno) valor = valor.is_number_integer() ? std::to_string(valor.get<long long>()) : valor.dump();
    turno = !turno;
  }
  return respuesta;
}

}  // namespace

// Only references are kept, so the three objects must outlive this one.
Scripts::Scripts(const Ajustes& ajustes, Almacen& almacen, Contrasenas& contrasenas)
    : ajustes_(ajustes), almacen_(almacen), contrasenas_(contrasenas) {}

// The mounted handlers hold `this`, so this object must stay alive for as long as the server can
// call them.
void Scripts::montar(httplib::Server& servidor) {
  // Reads the query with the first script form it fits, refuses a wrong API account.
  auto leer = [this](const httplib::Request& req, httplib::Response& res,
                     std::initializer_list<const api::Script*> formas) {
    // An empty result means the refusal is already written to `res`; handlers then just return.
    return leerConsulta(ajustes_, req, res, formas);
  };
  auto malo = [](httplib::Response& res, std::string_view clave) { responderMalo(res, clave); };
  auto montarScript = [&](const api::Script& script, httplib::Server::Handler manejador) {
    // The qualified name is needed because the lambda's own name hides the function.
    tovik::servidor::montarScript(servidor, script, std::move(manejador));
  };

  montarScript(api::kFecha, [leer](const httplib::Request& req, httplib::Response& res) {
    if (!leer(req, res, {&api::kFecha})) return;
    // Whole seconds since 1970, sent under the key "0".
    auto ahora = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    responderJson(res, {{"0", static_cast<long long>(ahora.count())}});
  });

  // login2.php answers two callers: the record download and the log-in check.
  montarScript(api::kDescarga, [this, leer](const httplib::Request& req, httplib::Response& res) {
    // The first form that fits is taken, and script() tells further down which one it was.
    auto consulta = leer(req, res, {&api::kDescarga, &api::kComprobacion});
    if (!consulta) return;
    const std::string& jugador = (*consulta)["jugador"];
    const std::string& clave = (*consulta)["clave"];
    std::optional<Cuenta> cuenta;
    // A guest, a malformed name or an overlong password leaves `cuenta` empty, so it ends as
    // "false", like an unknown account, and not as a 400. Such texts also never reach the database
    // or the password check.
    if (nombreCuentaValido(jugador) && !esInvitado(jugador) && clave.size() <= 64) cuenta = almacen_.cuenta(jugador);
    // The order matters: without an account there is no hash to read.
    bool aceptada = cuenta && contrasenas_.comprobar(jugador, clave, cuenta->hash);
    // The log-in check gets true or false in either case; the download gets this short reply only
    // when refused.
    if (&consulta->script() == &api::kComprobacion || !aceptada) {
      responderJson(res, {{"result", aceptada ? "true" : "false"}});
      return;
    }
    nlohmann::json respuesta = cuenta->registro;
    respuesta["usuario"] = jugador;
    respuesta["contrasena"] = clave;  // the password the caller just proved
    // The name and password are texts, so comoPide leaves them alone and changes only the record's
    // numbers.
    responderJson(res, comoPide(ajustes_.numeros, std::move(respuesta)));
  });

  montarScript(api::kActualizar, [this, leer, malo](const httplib::Request& req, httplib::Response& res) {
    auto consulta = leer(req, res, {&api::kActualizar});
    if (!consulta) return;
    std::string error;
    auto subida = leerSubida(api::kActualizar, consulta->valores(), error);
    if (!subida) return malo(res, error);
    // Must come before the account lookup: the guest has no account and would otherwise get the
    // 403 below.
    if (esInvitado(subida->jugador)) {
      responderJson(res, {{"result", "invitado"}});  // the guest's record stays on the device
      return;
    }
    auto cuenta = almacen_.cuenta(subida->jugador);
    if (!cuenta || !contrasenas_.comprobar(subida->jugador, subida->clave, cuenta->hash)) {
      responderError(res, 403, "credentials", "unknown account or wrong password");
      return;
    }
    // The account was found a moment ago, but the write can still report failure, and that must
    // not be answered as "true".
    if (!almacen_.actualizar(subida->jugador, subida->registro)) {
      responderError(res, 403, "credentials", "unknown account");
      return;
    }
    responderJson(res, {{"result", "true"}});
  });

  montarScript(api::kInscribir, [this, leer, malo](const httplib::Request& req, httplib::Response& res) {
    auto consulta = leer(req, res, {&api::kInscribir});
    if (!consulta) return;
    std::string error;
    auto subida = leerSubida(api::kInscribir, consulta->valores(), error);
    if (!subida) return malo(res, error);
    // Has to precede the name check: "invitado" has eight letters and would pass as an account
    // name, while "0" would answer 400 instead of 409.
    if (esInvitado(subida->jugador)) {
      responderError(res, 409, "reserved", "the guest's name cannot be registered");
      return;
    }
    // leerSubida lets through names from one character and passwords up to 64 bytes; a new account
    // has to meet these stricter rules as well.
    if (!nombreCuentaValido(subida->jugador)) return malo(res, "jugador");
    if (!contrasenaValida(subida->clave)) return malo(res, "clave");
    // Spares the cost of hashing when the name is already taken. The deciding test is crear,
    // further down.
    if (almacen_.existe(subida->jugador)) {
      responderError(res, 409, "taken", "the user name is taken");
      return;
    }
    auto hash = contrasenas_.hash(subida->clave);
    if (!hash) {
      responderError(res, 500, "hash", "the password could not be stored");
      return;
    }
    // Two requests for one name can both get past existe before either creates it; the one refused
    // here gets the same 409.
    if (!almacen_.crear(subida->jugador, *hash, subida->email, subida->dispositivo, subida->registro)) {
      responderError(res, 409, "taken", "the user name is taken");
      return;
    }
    info("account created: " + subida->jugador);
    responderJson(res, {{"result", "true"}});
  });

  montarScript(api::kExiste, [this, leer, malo](const httplib::Request& req, httplib::Response& res) {
    auto consulta = leer(req, res, {&api::kExiste});
    if (!consulta) return;
    const std::string& id = (*consulta)["id"];
    if (!nombreCuentaValido(id)) return malo(res, "id");
    // "invitado" passes the check above and counts as taken, in line with the 409 of kInscribir;
    // "0" is too short and has already answered 400.
    bool tomado = esInvitado(id) || almacen_.existe(id);
    // This reply has a single numeric key, so the alternating setting also turns it into a text,
    // "1" or "0".
    responderJson(res, comoPide(ajustes_.numeros, {{"usuario", tomado ? 1 : 0}}));
  });

  // Lost password: recorded for a known account, never mailed; the reply is the same
  // for any well-formed name, so it tells nobody which names exist.
  for (const api::Script* script : {&api::kLostPassword, &api::kLostPassword2}) {
    const int idioma = script == &api::kLostPassword ? 1 : 2;
    // `script` and `idioma` are captured by value because the loop's variables are gone by the
    // time a request arrives.
    montarScript(*script, [this, leer, malo, script, idioma](const httplib::Request& req, httplib::Response& res) {
      auto consulta = leer(req, res, {script});
      if (!consulta) return;
      const std::string& jugador = (*consulta)["jugador"];
      if (!nombreCuentaValido(jugador)) return malo(res, "jugador");
      // Only the recording depends on this test; the reply after it does not.
      if (!esInvitado(jugador) && almacen_.existe(jugador)) {
        almacen_.registrarRecuperacion(jugador, idioma);
        info("lost-password request recorded (no mail sent): " + jugador);
      }
      responderJson(res, {{"result", "true"},
                          {"enviado", false},
                          {"mensaje", "request recorded; this server sends no mail"}});
    });
  }

  montarScript(api::kInscribirAmigos, [this, leer, malo](const httplib::Request& req, httplib::Response& res) {
    auto consulta = leer(req, res, {&api::kInscribirAmigos});
    if (!consulta) return;
    const std::string& jugador = (*consulta)["jugador"];
    // Here `jugador` is a social id, not an account name. idSocialValido accepts "0", which means
    // no id, so it is refused separately.
    if (!idSocialValido(jugador) || jugador == "0") return malo(res, "jugador");
    auto amigos = idsDe((*consulta)["amigos"], kMaxAmigos);
    if (!amigos) return malo(res, "amigos");
    almacen_.registrarAmigos(jugador, *amigos);
    // The count is that of the ids read from the query; it does not tell how many were new.
    responderJson(res, {{"result", "true"}, {"amigos", amigos->size()}});
  });

  montarScript(api::kNivelesInsertar, [this, leer, malo](const httplib::Request& req, httplib::Response& res) {
    auto consulta = leer(req, res, {&api::kNivelesInsertar});
    if (!consulta) return;
    const std::string& idfacebook = (*consulta)["idfacebook"];
    const std::string& nombre = (*consulta)["nombre"];
    // A score needs an owner, so "0" is refused here, though the ranking script accepts it.
    if (!idSocialValido(idfacebook) || idfacebook == "0") return malo(res, "idfacebook");
    // An empty name passes; only its length, encoding and control characters are checked.
    if (!textoValido(nombre, 100)) return malo(res, "nombre");
    auto nivel = enteroEn((*consulta)["nivel"], 0, 100000);
    if (!nivel) return malo(res, "nivel");
    const std::string& valor = (*consulta)["valor"];
    if (!numeroValido(valor)) return malo(res, "valor");
    // The score is handed on as a number, not as the text received: "1e3" arrives as 1000.
    almacen_.insertarNivel(idfacebook, nombre, *nivel, numeroJson(valor));
    responderJson(res, {{"result", "true"}});
  });

  montarScript(api::kNivelesRanking, [this, leer, malo](const httplib::Request& req, httplib::Response& res) {
    auto consulta = leer(req, res, {&api::kNivelesRanking});
    if (!consulta) return;
    auto nivel = enteroEn((*consulta)["nivel"], 0, 100000);
    if (!nivel) return malo(res, "nivel");
    const std::string& idfacebook = (*consulta)["idfacebook"];
    if (!idSocialValido(idfacebook)) return malo(res, "idfacebook");
    nlohmann::json filas = nlohmann::json::array();
    // An asker without a Facebook id gets an empty array, with no lookup and no error.
    if (idfacebook != "0") {
      for (const FilaNivel& fila : almacen_.ranking(*nivel, idfacebook, kMaxRanking)) {
        filas.push_back({{"nombre", fila.nombre}, {"score", fila.valor}, {"idfacebook", fila.idfacebook}});
      }
    }
    responderJson(res, filas);
  });

  // The world and country boards: the richest stored players and the asker's place among
  // them at the fortune he reports (what is stored of him may be older).
  for (const api::Script* script : {&api::kMundial, &api::kPais}) {
    montarScript(*script, [this, leer, malo, script](const httplib::Request& req, httplib::Response& res) {
      auto consulta = leer(req, res, {script});
      if (!consulta) return;
      const std::string& jugador = (*consulta)["jugador"];
      // The guest may ask for a board although no account exists for him, so both of his names are
      // accepted.
      if (!nombreCuentaValido(jugador) && !esInvitado(jugador)) return malo(res, "jugador");
      auto fortuna = enteroEn((*consulta)["mifortuna"], 0, kMaxFortuna);
      if (!fortuna) return malo(res, "mifortuna");
      std::optional<std::string> pais;
      // For kMundial `pais` stays empty and clasificacion gets a null pointer. For kPais the
      // pointer refers to this local text, which lives until the handler ends.
      if (script == &api::kPais) {
        pais = (*consulta)["nacionalidad"];
        if (pais->empty() || !textoValido(*pais, 100)) return malo(res, "nacionalidad");
      }
      const Clasificacion c = almacen_.clasificacion(jugador, *fortuna, pais ? &*pais : nullptr, kFilasFortuna);
      nlohmann::json filas = nlohmann::json::array();
      for (const FilaFortuna& f : c.filas) {
        // posicionjugador and fens describe the asker, not the player of the row, so they repeat
        // in each one. With no rows the reply is an empty array and carries no position.
        nlohmann::json fila = {{"usuario", f.usuario}, {"fortuna", f.fortuna}, {"posicionjugador", c.posicion},
                               {"fens", *fortuna}};
        if (pais) fila["nacionalidad"] = *pais;
        filas.push_back(std::move(fila));
      }
      responderJson(res, filas);
    });
  }

  montarScript(api::kDesvinculaFb, [this, leer, malo](const httplib::Request& req, httplib::Response& res) {
    auto consulta = leer(req, res, {&api::kDesvinculaFb});
    if (!consulta) return;
    const std::string& idfacebook = (*consulta)["idfacebook"];
    const std::string& jugador = (*consulta)["jugador"];
    if (!idSocialValido(idfacebook) || idfacebook == "0") return malo(res, "idfacebook");
    // The guest is let through on purpose, to get the "403" result below and not a 400.
    if (!esInvitado(jugador) && !nombreCuentaValido(jugador)) return malo(res, "jugador");
    // A guest holds no account to bind to; the id stays where it is.
    std::optional<int> quitadas =
        esInvitado(jugador) ? std::optional<int>(0) : almacen_.vincularFacebook(idfacebook, jugador);
    // The codes are texts in the body, while the HTTP status stays 200. Only a positive count
    // gives "200"; zero, a missing value and the guest give "403".
    responderJson(res, {{"result", quitadas.value_or(0) > 0 ? "200" : "403"}});
  });
}

}  // namespace tovik::servidor
