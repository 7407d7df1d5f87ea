#include "server/servidor.hpp"

#include <algorithm>
#include <thread>

#include "server/almacen.hpp"
#include "server/archivos.hpp"
#include "server/consola.hpp"
#include "server/contrasenas.hpp"
#include "server/http.hpp"
#include "server/respuestas.hpp"
#include "server/scripts.hpp"
#include "server/standin.hpp"

namespace tovik::servidor {

namespace {
// Bodies only matter for the stand-in's tweet with an image.
constexpr std::size_t kMaxCuerpo = 8 * 1024 * 1024;
}  // namespace

struct Servidor::Partes {
  explicit Partes(Ajustes a)
      : ajustes(std::move(a)),
        almacen((std::filesystem::create_directories(ajustes.datos), ajustes.datos)),
        contrasenas(ajustes.coste),
        scripts(ajustes, almacen, contrasenas),
        archivos(ajustes),
        facebook(ajustes, almacen),
        twitter(ajustes, almacen) {
    almacen.sembrarJugadores();  // a fresh server's boards are full
  }

  Ajustes ajustes;
  Almacen almacen;
  Contrasenas contrasenas;
  Scripts scripts;
  Archivos archivos;
  StandinFacebook facebook;
  StandinTwitter twitter;
  ServidorHttp http;
  bool escuchando = false;
};

Servidor::Servidor(Ajustes ajustes) : partes_(std::make_unique<Partes>(std::move(ajustes))) {
  auto& http = partes_->http;
  int hilos =
      partes_->ajustes.hilos > 0 ? partes_->ajustes.hilos : int(std::max(16u, std::thread::hardware_concurrency() * 2));
  http.new_task_queue = [hilos] { return new httplib::ThreadPool(size_t(hilos)); };
  http.set_payload_max_length(kMaxCuerpo);
  http.set_tcp_nodelay(true);
  http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty())
      responderError(res, res.status, "http", "the request failed with HTTP status " + std::to_string(res.status));
  });
  http.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
    std::string que = "unknown";
    try {
      std::rethrow_exception(ep);
    } catch (const std::exception& e) {
      que = e.what();
    } catch (...) {
    }
    aviso("request " + req.path + " failed: " + que);
    responderError(res, 500, "server", "the request failed");
  });
  partes_->scripts.montar(http);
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
  partes_->escuchando = true;
  return puerto;
}

void Servidor::atender() {
  if (partes_->escuchando) partes_->http.listen_after_bind();
}

void Servidor::parar() { partes_->http.stop(); }

}  // namespace tovik::servidor
