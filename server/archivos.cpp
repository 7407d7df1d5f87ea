/*
 * Serves the game's downloads over HTTP. The level table is encoded and scrambled once, when the
 * object is built, and that text answers every level request; images are drawn on their first
 * request and read back from disk. The handlers keep a pointer to this object, and the object
 * keeps a reference to its settings, so both must outlive the server's use of them.
 */
#include "server/archivos.hpp"

#include <fstream>
#include <random>
#include <sstream>

#include "engine/portable/json.hpp"
#include "engine/random.hpp"
#include "server/arte.hpp"
#include "server/consola.hpp"
#include "server/respuestas.hpp"
#include "shell/data/niveles.hpp"
#include "shell/data/tablas.hpp"

namespace tovik::servidor {

// An empty file gives an empty string; only a failed open gives nullopt.
std::optional<std::string> leerArchivo(const std::filesystem::path& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  if (!entrada) return std::nullopt;
  std::stringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

std::optional<std::string> archivoNiveles() {
  // The save files' encoder keeps the text printable, which the scramble needs.
  auto texto = json::encode(niveles::archivo());
  if (!texto) return std::nullopt;
  std::random_device semilla;
  // Two draws fill the high and low halves of a 64-bit seed. The cast comes before the shift,
  // since shifting a 32-bit value by 32 is undefined.
  Random rng((std::uint64_t(semilla()) << 32) | semilla());
  return tablas::scramble(*texto, rng);
}

Archivos::Archivos(const Ajustes& ajustes) : ajustes_(ajustes), imagenes_(ajustes.datos / "imagenes") {
  auto niveles = archivoNiveles();
  // Failing here stops construction, so no handler is ever mounted without a level text.
  if (!niveles) throw std::runtime_error("the level table does not encode");
  niveles_ = std::move(*niveles);
}

void Archivos::montar(httplib::Server& servidor) {
  servidor.Get("/tovik/nuevos8niveles.json", [this](const httplib::Request&, httplib::Response& res) {
    res.set_content(niveles_, "application/json");
  });

  servidor.Get("/tovik/imagenes/(.+)", [this](const httplib::Request& req, httplib::Response& res) {
    auto pedido = arte::pedidoDe(req.matches[1].str());
    if (!pedido) return responderError(res, 404, "image", "no such image");
    // The file name comes from our own list, never from the request.
    auto ruta = imagenes_ / (pedido->prefijo + pedido->nombre);
    {
      // Check and drawing share one lock, so two first requests for an image draw it once. The
      // lock ends before the read, letting finished images be read in parallel.
      std::lock_guard lock(dibujando_);
      if (!std::filesystem::exists(ruta) && !arte::dibujar(*pedido, ruta, ajustes_.fuente)) {
        return responderError(res, 500, "image", "the image could not be drawn");
      }
    }
    auto png = leerArchivo(ruta);
    if (!png) return responderError(res, 500, "image", "the image could not be read");
    res.set_content(std::move(*png), "image/png");
  });

  servidor.Get("/home.php", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("<!doctype html><title>Tovik</title><p>Tovik</p>", "text/html");
  });
}

}  // namespace tovik::servidor
