/*
 * Fetches the level file and the HD images at start-up, and opens the story once the images are
 * in. The steps meet in master.totaladescargar: imagenes() lowers it for each image already on
 * disk, a finished download lowers it for one that was missing, and encuesta() waits until it is
 * down to zero. A missing image goes through traer(), which books itself again after a failure and
 * ends in abandonar() when its attempts run out. An image given up or skipped offline stays in the
 * count, so the poll keeps waiting. The level file has no part in the count.
 */
#include "shell/servicios/descargas_iniciales.hpp"

#include "engine/app/app.hpp"
#include "engine/files/files.hpp"
#include "engine/log.hpp"
#include "engine/settings/settings.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"
#include "shell/servicios/descarga_validada.hpp"
#include "shell/startup/imagenes_hd.hpp"
#include "shell/startup/splash.hpp"

namespace tovik::shell::servicios {

void DescargasIniciales::archivoDeNiveles(std::function<void(bool)> alTerminar) {
  engine::HttpRequest request;
  request.url = context_.settings.script("nuevos8niveles.json");
  engine::Files* files = &context_.files;
  // The handler runs after this method has returned, so it carries its own pointer to the files
  // service and owns the callback. The backup mark is set only after a replacement, since a
  // failure leaves the older file as it was.
  descargarValidado(context_, std::move(request), kArchivoNiveles, archivoNivelesValido,
                    lifetime_.guard([files, alTerminar = std::move(alTerminar)](const ResultadoDescarga& r) {
                      if (!r.ok) {
                        log::warn("level file not taken (" + r.motivo + "): the older one stays");
                      } else {
                        files->excludeFromBackup(kArchivoNiveles);
                      }
                      if (alTerminar) alTerminar(r.ok);
                    }));
}

// The count is only ever lowered, so it must already hold the number of names in kImagenesHD. With
// eleven names and nine files present it drops to 2, and the two downloads account for the rest.
// The poll starts even when nothing is missing, because it is what opens the story.
void DescargasIniciales::imagenes(std::function<void()> alAbrirHistoria) {
  alAbrirHistoria_ = std::move(alAbrirHistoria);
  auto& m = context_.master;
  for (auto name : kImagenesHD) {
    std::string guardado = context_.game.SUF + std::string(name);
    if (context_.files.exists(guardado))
      --m.totaladescargar;
    else
      traer(guardado);
  }
  encuesta();
}

// `intento` counts from 1. With kIntentosImagen at 4, failures of attempts 1 to 3 each book
// another try, and the fourth calls abandonar(), by which time this image has added 4 to fallos_.
// The connection is probed at every attempt, so a line lost between two tries ends the chain
// without the image being given up.
void DescargasIniciales::traer(const std::string& guardado, int intento) {
  if (!context_.master.internet()) {
    log::warn("HD image " + guardado + " not fetched: no connection");
    return;  // offline: not fetched, not retried
  }
  engine::HttpRequest request;
  // The server's name is derived from the stored one; the file itself is kept under `guardado`,
  // the name imagenes() looks for at the next start.
  request.url = context_.settings.script("imagenes/" + nombreRemoto(guardado));
  bool pedido = descargarValidado(
      context_, std::move(request), guardado, imagenValida,
      lifetime_.guard([this, guardado, intento](const ResultadoDescarga& r) {
        if (!r.ok) {
          ++fallos_;
          if (intento >= kIntentosImagen) {
            log::error("HD image " + guardado + " failed (" + r.motivo + ") " + std::to_string(intento) +
                       " times: given up");
            abandonar(guardado);
            return;
          }
          log::warn("HD image " + guardado + " failed (" + r.motivo + "), retrying");
          context_.app.tweens().performWithDelay(
              kRetryImagenMs, [this, guardado, intento] { traer(guardado, intento + 1); }, 1, lifetime_);
          return;
        }
        context_.files.excludeFromBackup(guardado);
        // Lowered only once the image has passed its check, so a failed attempt cannot end the
        // poll early.
        --context_.master.totaladescargar;
      }));
  if (!pedido) log::error("HD image name refused: " + guardado);
}

void DescargasIniciales::abandonar(const std::string& guardado) {
  // The counter still rises for later images, and textos() reads it to leave this message
  // standing.
  if (++abandonadas_ > 1) return;  // the splash says it once
  // A folder that takes no file explains every failure; else the server or the line is to blame.
  const std::string prueba = guardado + ".prueba";
  const bool escribible = context_.files.write(prueba, "");
  if (escribible) context_.files.remove(prueba);
  const bool ingles = context_.game.idioma == 2;
  if (!escribible) {
    log::error("the documents folder cannot be written: the HD images cannot be kept");
    escribirTextos(ingles ? "The game's data folder cannot be written..." : "No se puede escribir en la carpeta del juego...",
                   ingles ? "Free some space or fix its permissions and restart" : "Libera espacio o arregla sus permisos y reinicia");
  } else {
    escribirTextos(ingles ? "We need to download some images..." : "Necesitamos descargar unas imagenes HD...",
                   ingles ? "Find Internet connection and restart the game..." : "Consigue Internet y reinicia el juego!");
  }
}

// Each run books the next one, so a single call keeps one poll pending. The first look comes after
// 1000 ms, so with nothing missing the story opens about 4.5 s after imagenes().
void DescargasIniciales::encuesta() {
  context_.app.tweens().performWithDelay(
      kEncuestaMs,
      [this] {
        if (context_.master.totaladescargar > 0) {
          encuesta();
          return;
        }
        context_.app.engineTimers().performWithDelay(kEsperaHistoriaMs, [this] { abrirHistoria(); }, 1, lifetime_);
      },
      1, lifetime_);
}

void DescargasIniciales::abrirHistoria() {
  splash_.ocultar();
  if (auto t = texto1_.lock()) t->removeSelf();
  if (auto t = texto2_.lock()) t->removeSelf();
  // A developer's look at a screen that nothing else opens: `--open-scene NAME` starts there.
  context_.master.NUEVAESCENA(context_.app.options().value("open-scene", "historia"), "fade", {}, true);
  // Runs after the scene has been requested, from a local that keeps the callback alive during the
  // call.
  if (auto llamar = std::move(alAbrirHistoria_)) llamar();
}

void DescargasIniciales::textos(bool online) {
  if (context_.master.totaladescargar <= 0) return;
  // An image already given up has put its own message up.
  if (abandonadas_ > 0) return;
  bool ingles = context_.game.idioma == 2;
  const char* l1 = online ? (ingles ? "Wait a second..." : "Espera unos segundos...")
                          : (ingles ? "We need to download some images..." : "Necesitamos descargar unas imagenes HD...");
  const char* l2 = online ? (ingles ? "We are downloading some images..." : "Descargando algunas im\xC3\xA1genes HD")
                          : (ingles ? "Find Internet connection and restart the game..."
                                    : "Consigue Internet y reinicia el juego!");
  escribirTextos(l1, l2);
}

// Takes down the pair already showing before drawing the new one, so repeated calls do not stack
// texts. The handles lock to null when a text is already gone.
void DescargasIniciales::escribirTextos(const std::string& l1, const std::string& l2) {
  if (auto t = texto1_.lock()) t->removeSelf();
  if (auto t = texto2_.lock()) t->removeSelf();
  auto& d = context_.app.display();
  engine::TextOptions o1;
  o1.text = l1;
  o1.font = context_.master.fuente;
  o1.fontSize = 12;
  o1.x = 160;
  o1.y = 450;
  auto t1 = d.newText(d.stage(), o1);
  t1->name = "download text 1";
  texto1_ = t1;
  engine::TextOptions o2 = o1;
  o2.text = l2;
  o2.fontSize = 10;
  o2.y = 464;
  auto t2 = d.newText(d.stage(), o2);
  t2->name = "download text 2";
  texto2_ = t2;
}

}  // namespace tovik::shell::servicios
