/*
 * Serves friends' pictures from disk and fetches those that are missing. facebook() and twitter()
 * differ only in the request they build; both hand it to pedir(), which answers at once with the
 * stored file or the placeholder and reports a download later through callbacks. A stored file
 * triggers no callback, so callers must use the returned Foto as well. ranuraFacebook() does this
 * by drawing with one function for both the immediate answer and the late one.
 */
#include "shell/servicios/fotos_amigos.hpp"

#include <utility>

#include "engine/files/files.hpp"
#include "engine/log.hpp"
#include "engine/settings/settings.hpp"
#include "shell/servicios/amigos_facebook.hpp"

namespace tovik::shell::servicios {
namespace {

Foto placeholder() { return {kPlaceholder, engine::ImageFolder::Resource, false}; }

}  // namespace

// The network picks the folder, so the same number on both keeps two files: "123" gives
// "fbpic/123.png" or "twpic/123.png".
std::optional<std::string> archivoFoto(Red red, std::string_view id) {
  if (!idValido(id)) return std::nullopt;
  return std::string(red == Red::Facebook ? "fbpic/" : "twpic/") + std::string(id) + ".png";
}

bool FotosAmigos::descargando(Red red, std::string_view id) const {
  auto archivo = archivoFoto(red, id);
  return archivo && descargas_.enCurso(*archivo);
}

Foto FotosAmigos::facebook(std::string_view id, bool normal, std::function<void(const Foto&)> alLlegar,
                           std::function<void()> alFallar) {
  engine::HttpRequest request;
  // The address is built before the id is checked; pedir() refuses a bad id before any request
  // goes out.
  request.url = context_.settings.facebookGraphBase() + "v2.0/" + std::string(id) + "/picture";
  if (normal) request.query.add("type", "normal");
  return pedir(Red::Facebook, id, std::move(request), std::move(alLlegar), std::move(alFallar));
}

Foto FotosAmigos::twitter(std::string_view id, const std::string& direccion, std::function<void(const Foto&)> alLlegar) {
  engine::HttpRequest request;
  request.url = direccion;
  return pedir(Red::Twitter, id, std::move(request), std::move(alLlegar));
}

// Covers each ending once: pedir() calls `fallo` for a refused id or a failed fetch and
// `alTerminar` for a stored download, while a file already on disk is reported here. `alTerminar`
// must not be empty, as two of these calls do not test it.
void FotosAmigos::twitterHastaElFin(std::string_view id, const std::string& direccion,
                                    std::function<void(const Foto&)> alTerminar) {
  engine::HttpRequest request;
  request.url = direccion;
  auto fallo = [alTerminar] { alTerminar(placeholder()); };
  Foto ahora = pedir(Red::Twitter, id, std::move(request), alTerminar, fallo);
  if (ahora.cacheada) alTerminar(ahora);
}

Foto FotosAmigos::pedir(Red red, std::string_view id, engine::HttpRequest request,
                        std::function<void(const Foto&)> alLlegar, std::function<void()> alFallar) {
  auto archivo = archivoFoto(red, id);
  if (!archivo) {
    // Id 0 is "no picture"; anything else that is not digits is refused outright.
    if (!id.empty() && id != "0") log::warn("picture refused: the id is not a number");
    if (alFallar) alFallar();
    return placeholder();
  }
  if (context_.files.exists(*archivo)) return {*archivo, engine::ImageFolder::Documents, true};
  // The folder must exist first, because the download's temporary file is written beside the
  // target.
  context_.files.createFolder(red == Red::Facebook ? "fbpic" : "twpic");
  const std::string guardado = *archivo;
  // `alFallar` is copied into the handler, not moved, because it is needed again below. A refused
  // name calls no handler, so that failure is reported there, before this method returns.
  const bool pedido = descargas_.pedir(
      std::move(request), guardado, imagenValida,
      [guardado, alLlegar = std::move(alLlegar), alFallar](const ResultadoDescarga& r) {
        if (!r.ok) {
          log::warn("picture " + guardado + " not fetched (" + r.motivo + ")");
          if (alFallar) alFallar();
          return;
        }
        if (alLlegar) alLlegar({guardado, engine::ImageFolder::Documents, true});
      });
  if (!pedido && alFallar) alFallar();
  return placeholder();
}

std::shared_ptr<engine::Group> ranuraFacebook(engine::Display& display, engine::Group& padre, FotosAmigos* fotos,
                                              std::string_view id, double lado, bool normal) {
  auto ranura = display.newGroup(padre);
  ranura->name = "picture";
  engine::Handle<engine::Group> h(ranura);
  engine::Display* d = &display;
  // Holds the slot by a handle, so a picture that lands after the slot is gone is ignored. The
  // display is a plain pointer and must outlive any fetch whose slot still stands. Clearing the
  // group first keeps the placeholder from staying under the picture.
  auto poner = [h, d, lado](const Foto& f) {
    auto r = h.lock();
    if (!r) return;
    r->removeAll();
    d->newImageRect(*r, f.archivo, lado, lado, f.carpeta);
  };
  poner(fotos ? fotos->facebook(id, normal, poner) : placeholder());
  return ranura;
}

}  // namespace tovik::shell::servicios
