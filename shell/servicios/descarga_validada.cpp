/*
 * Downloads under a temporary name and renames to destino once the reply has passed, so a partial
 * file does not stand under the final name. descargarValidado handles one download.
 * DescargasCompartidas builds on it and joins requests for the same destino, with enCurso_ holding
 * the callbacks that wait for the shared result.
 */
#include "shell/servicios/descarga_validada.hpp"

#include <SDL_image.h>

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/files/files.hpp"
#include "engine/log.hpp"
#include "engine/portable/json.hpp"
#include "shell/data/niveles.hpp"
#include "shell/data/tablas.hpp"

namespace tovik::shell::servicios {
namespace {

constexpr const char* kSufijoTemporal = ".descarga";

std::optional<std::string> leer(const std::filesystem::path& archivo) {
  // Binary mode keeps the bytes unchanged, which the unscrambling of a levels file needs.
  std::ifstream entrada(archivo, std::ios::binary);
  if (!entrada) return std::nullopt;
  std::stringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

}  // namespace

bool imagenValida(const std::filesystem::path& archivo) {
  SDL_Surface* superficie = IMG_Load(archivo.string().c_str());
  if (!superficie) return false;
  // Read before the surface is freed, since it may not be touched afterwards.
  bool conPixeles = superficie->w > 0 && superficie->h > 0;
  SDL_FreeSurface(superficie);
  return conPixeles;
}

bool archivoNivelesValido(const std::filesystem::path& archivo) {
  auto guardado = leer(archivo);
  if (!guardado) return false;
  auto texto = tablas::unscramble(*guardado);
  if (!texto) return false;
  auto filas = json::decode(*texto);
  // An empty list is refused, and below a single row that cannot be converted refuses the whole
  // file.
  if (!filas || !filas->is_array() || filas->empty()) return false;
  for (const auto& fila : *filas) {
    if (!niveles::filaDesdeJson(fila)) return false;
  }
  return true;
}

// False means that no request was made and alTerminar will not be called. After true, the outcome
// arrives through alTerminar.
bool descargarValidado(AppContext& context, engine::HttpRequest request, const std::string& destino,
                       Validador validador, AlTerminar alTerminar) {
  const std::string temporal = destino + kSufijoTemporal;
  auto rutaTemporal = context.files.pathFor(temporal);
  if (!rutaTemporal || !context.files.pathFor(destino)) {
    log::warn("download refused: not a file name of the documents folder");
    return false;
  }
  // The handler keeps this pointer, so context.files must outlive the download.
  engine::Files* files = &context.files;
  // The check (a whole picture decoded, say) runs on the download's worker, not in a frame.
  context.http.download(
      std::move(request), *rutaTemporal,
      [files, destino, temporal, alTerminar = std::move(alTerminar)](const engine::HttpReply& reply) {
        // Failures seen by the handler share this path, which removes the temporary file before
        // reporting the reason.
        auto fallar = [&](std::string motivo) {
          files->remove(temporal);
          if (alTerminar) alTerminar({false, std::move(motivo)});
        };
        if (reply.isError) return fallar(reply.errorMessage.empty() ? "network error" : reply.errorMessage);
        if (reply.status < 200 || reply.status >= 300) return fallar("status " + std::to_string(reply.status));
        // Comes last, so whatever stood under destino is left alone until a complete reply is
        // ready to replace it.
        if (!files->rename(temporal, destino)) return fallar("the file could not be put in place");
        if (alTerminar) alTerminar({true, {}});
      },
      {}, std::move(validador));
  return true;
}

bool DescargasCompartidas::pedir(engine::HttpRequest request, const std::string& destino, Validador validador,
                                 AlTerminar alTerminar) {
  auto existente = enCurso_.find(destino);
  if (existente != enCurso_.end()) {
    // The later caller's own request and validador are dropped; those of the first caller decide
    // for both.
    existente->second.push_back(std::move(alTerminar));
    return true;
  }
  // The reply may come after this object has gone, so the handler tests this weak reference before
  // it touches any member.
  std::weak_ptr<char> vivo = vivo_;
  bool pedido = descargarValidado(context_, std::move(request), destino, std::move(validador),
                                  [this, vivo, destino](const ResultadoDescarga& resultado) {
                                    if (vivo.expired()) return;
                                    // The waiters are moved out and the entry erased before any is
                                    // called, so a callback may ask for the same destino again and
                                    // start a new download.
                                    auto esperan = std::move(enCurso_[destino]);
                                    enCurso_.erase(destino);
                                    for (auto& alTerminar : esperan)
                                      if (alTerminar) alTerminar(resultado);
                                  });
  // Added only for an accepted request; an entry left by a refused one would make later callers
  // wait for a result that does not come.
  if (pedido) enCurso_[destino].push_back(std::move(alTerminar));
  return pedido;
}

}  // namespace tovik::shell::servicios
