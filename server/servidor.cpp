#include "server/servidor.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <thread>

#include "server/almacen.hpp"
#include "server/archivos.hpp"
#include "server/borrar_solicitudes.hpp"
#include "server/consola.hpp"
#include "server/contrasenas.hpp"
#include "server/http.hpp"
#include "server/invitaciones.hpp"
#include "server/respuestas.hpp"
#include "server/scripts.hpp"
#include "server/sociales.hpp"
#include "server/standin.hpp"

namespace tovik::servidor {

namespace {
// Bodies only matter for the stand-in's tweet with an image.
constexpr std::size_t kMaxCuerpo = 8 * 1024 * 1024;
// What a busy reply asks the client to wait before it tries again.
constexpr int kReintentoSegundos = 1;
// Threads only serve requests (idle connections wait off the pool), so a few per core
// keep the cores busy while one waits on the disk or hashes a password.
int hilosDe(const Ajustes& ajustes) {
  return ajustes.hilos > 0 ? ajustes.hilos : int(std::max(16u, std::thread::hardware_concurrency() * 2));
}

}  // namespace

struct Servidor::Partes {
  explicit Partes(Ajustes a)
      : ajustes(std::move(a)),
        almacen((std::filesystem::create_directories(ajustes.datos), ajustes.datos), ajustes.esperaOcupadaMs),
        contrasenas(ajustes.coste),
        scripts(ajustes, almacen, contrasenas),
        invitaciones(ajustes, ajustes.esperaOcupadaMs),
        solicitudes(ajustes.datos, ajustes.esperaOcupadaMs),
        scriptsSolicitudes(ajustes, solicitudes),
        sociales(ajustes, almacen),
        borrarSolicitudes(ajustes, solicitudes),
        archivos(ajustes),
        facebook(ajustes, almacen, solicitudes),
        twitter(ajustes, almacen),
        http(hilosDe(ajustes)) {
    almacen.sembrarJugadores();  // a fresh server's boards are full
    facebook.sembrar();          // and its stand-in user has fries waiting
  }

  Ajustes ajustes;
  Almacen almacen;
  Contrasenas contrasenas;
  Scripts scripts;
  Invitaciones invitaciones;
  Solicitudes solicitudes;
  ScriptsSolicitudes scriptsSolicitudes;
  ScriptsSociales sociales;
  BorrarSolicitudes borrarSolicitudes;
  Archivos archivos;
  StandinFacebook facebook;
  StandinTwitter twitter;
  ServidorHttp http;
  bool escuchando = false;
};

Servidor::Servidor(Ajustes ajustes) : partes_(std::make_unique<Partes>(std::move(ajustes))) {
  auto& http = partes_->http;
  http.set_payload_max_length(kMaxCuerpo);
  http.set_tcp_nodelay(true);
  http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty())
      responderError(res, res.status, "http", "the request failed with HTTP status " + std::to_string(res.status));
  });
  // A failed request answers alone and the server goes on: a database another process
  // holds (a backup, the sqlite3 shell) answers 503 with a retry hint; a full disk, an I/O
  // error or anything else answers 500.
  http.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
    std::string que = "unknown";
    bool ocupada = false;
    try {
      std::rethrow_exception(ep);
    } catch (const SQLite::Exception& e) {
      que = e.what();
      ocupada = e.getErrorCode() == SQLITE_BUSY || e.getErrorCode() == SQLITE_LOCKED;
    } catch (const std::exception& e) {
      que = e.what();
    } catch (...) {
    }
    aviso("request " + req.path + " failed: " + que);
    res.headers.clear();
    if (ocupada) {
      res.set_header("Retry-After", std::to_string(kReintentoSegundos));
      responderError(res, 503, "busy", "the database is busy, try again later");
    } else {
      responderError(res, 500, "server", "the request failed");
    }
  });
  partes_->scripts.montar(http);
  partes_->invitaciones.montar(http);
  partes_->scriptsSolicitudes.montar(http);
  partes_->sociales.montar(http);
  partes_->borrarSolicitudes.montar(http);
  partes_->archivos.montar(http);
  partes_->facebook.montar(http);
  partes_->twitter.montar(http);
}

Servidor::~Servidor() = default;

std::optional<int> Servidor::escuchar() {
  auto& http = partes_->http;
  int puerto = partes_->ajustes.puerto;
  if (puerto == 0) {
    puerto = http.bind_to_any_port("127.0.0.1");
    if (puerto <= 0) return std::nullopt;
  } else if (!http.bind_to_port("127.0.0.1", puerto)) {
    return std::nullopt;
  }
  if (!http.alargarCola()) aviso("could not lengthen the queue of new connections");
  partes_->escuchando = true;
  return puerto;
}

void Servidor::atender() {
  if (partes_->escuchando) partes_->http.listen_after_bind();
}

void Servidor::parar() { partes_->http.stop(); }

}  // namespace tovik::servidor
