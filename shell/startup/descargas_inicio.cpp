/*
 * Fetches the level file and the HD images from the game server and opens the intro story once the
 * images are in place. The count `totaladescargar` on the master ties the steps together: it must
 * hold the number of images before `imagenes()` runs, each image found or fetched takes one off,
 * and the poll waits for zero. `textos()` reads the same count, so it belongs after `imagenes()`.
 * The download and timer callbacks capture `this`, so the object has to outlive them.
 */
#include "shell/startup/descargas_inicio.hpp"

#include "engine/files/files.hpp"
#include "engine/http/http_client.hpp"
#include "engine/log.hpp"
#include "engine/settings/settings.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"
#include "shell/startup/splash.hpp"

namespace tovik::shell {

std::string nombreRemoto(std::string_view stored) {
  std::string out;
  for (char c : stored) {
    if (c == ' ')
      out += "%20";
    else
      out.push_back(c);
  }
  return out;
}

std::string DescargasInicio::base() const {
  // A server setting with or without its final slash gives the same base; an empty one gives just
  // "tovik/".
  std::string b = context_.settings.server;
  if (!b.empty() && b.back() != '/') b += '/';
  return b + "tovik/";
}

void DescargasInicio::archivoDeNiveles() {
  auto target = context_.files.pathFor("zidevuda.json");
  if (!target) return;
  engine::HttpRequest request;
  request.url = base() + "nuevos8niveles.json";
  context_.http.download(request, *target, [this](const engine::HttpReply& reply) {
    // A failed or empty download is dropped: the level card keeps the older file or the built-in table.
    if (reply.isError || reply.status < 200 || reply.status >= 300) {
      log::warn("level file not downloaded: " + (reply.isError ? reply.errorMessage : std::to_string(reply.status)));
      return;
    }
    context_.files.excludeFromBackup("zidevuda.json");
  });
}

void DescargasInicio::imagenes() {
  auto& m = context_.master;
  for (auto name : kImagenesHD) {
    std::string stored = context_.game.SUF + std::string(name);
    if (context_.files.exists(stored))
      --m.totaladescargar;
    else
      traer(stored);
  }
  encuesta();
}

void DescargasInicio::traer(const std::string& stored) {
  if (!context_.master.internet()) return;  // offline: not fetched, not retried
  auto target = context_.files.pathFor(stored);
  if (!target) return;
  engine::HttpRequest request;
  request.url = base() + "imagenes/" + nombreRemoto(stored);
  context_.http.download(request, *target, [this, stored](const engine::HttpReply& reply) {
    // An error reply starts the same fetch again after 400 ms, with no limit on tries. The count
    // stays as it is meanwhile, so the poll keeps waiting. Each retry passes the connection check
    // above again, so going offline ends the chain.
    if (reply.isError) {
      log::warn("HD image " + stored + " failed, retrying: " + reply.errorMessage);
      context_.app.tweens().performWithDelay(400, [this, stored] { traer(stored); });
      return;
    }
    context_.files.excludeFromBackup(stored);
    --context_.master.totaladescargar;
  });
}

void DescargasInicio::encuesta() {
  // The first look comes after 1000 ms and the story 3500 ms after a zero count, so it opens no
  // sooner than 4.5 seconds after `imagenes()`, even with all images present.
  context_.app.tweens().performWithDelay(1000, [this] {
    if (context_.master.totaladescargar > 0) {
      encuesta();
      return;
    }
    context_.app.engineTimers().performWithDelay(3500, [this] { abrirHistoria(); });
  });
}

void DescargasInicio::abrirHistoria() {
  splash_.ocultar();
  // Both handles are weak: if `textos()` drew nothing, there is nothing to remove.
  if (auto t = texto1_.lock()) t->removeSelf();
  if (auto t = texto2_.lock()) t->removeSelf();
  context_.master.NUEVAESCENA("historia", "fade", {}, true);
}

void DescargasInicio::textos(bool online) {
  if (context_.master.totaladescargar <= 0) return;
  bool ingles = context_.game.idioma == 2;
  const char* l1 = online ? (ingles ? "Wait a second..." : "Espera unos segundos...")
                          : (ingles ? "We need to download some images..." : "Necesitamos descargar unas imagenes HD...");
  const char* l2 = online ? (ingles ? "We are downloading some images..." : "Descargando algunas im\xC3\xA1genes HD")
                          : (ingles ? "Find Internet connection and restart the game..."
                                    : "Consigue Internet y reinicia el juego!");
  auto& d = context_.app.display();
  engine::TextOptions o1;
  o1.text = l1;
  o1.font = context_.master.fuente;
  o1.fontSize = 12;
  o1.x = 160;
  o1.y = 450;
  texto1_ = d.newText(d.stage(), o1);
  engine::TextOptions o2 = o1;
  o2.text = l2;
  o2.fontSize = 10;
  o2.y = 464;
  texto2_ = d.newText(d.stage(), o2);
}

}  // namespace tovik::shell
