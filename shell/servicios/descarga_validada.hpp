#pragma once
// Downloads that never leave a bad file behind: the reply goes to a temporary name
// beside the target, and replaces the target only after a 2xx status and a body that
// passes its check. An error page or a cut-off image is dropped, never stored under
// the real name, so the next start fetches it again.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/http/http_client.hpp"
#include "shell/app_context.hpp"

namespace tovik::shell::servicios {

// True when the file at the path holds what the target needs. Runs on the download's
// worker thread: it reads the file and touches nothing else.
using Validador = engine::BodyCheck;

// The image decodes (whatever its format, as the renderer will read it).
bool imagenValida(const std::filesystem::path& archivo);
// The scrambled level file unscrambles, decodes to a non-empty list of rows, and every
// row passes the level-row checks.
bool archivoNivelesValido(const std::filesystem::path& archivo);

struct ResultadoDescarga {
  bool ok = false;
  std::string motivo;  // why it failed, for the log
};
using AlTerminar = std::function<void(const ResultadoDescarga&)>;

// Fetches `request` into `destino` (a name of the documents folder) through the
// temporary `destino` + ".descarga". The callback runs once, on the event thread.
// Returns false (and calls nothing) when `destino` is not a name the folder accepts.
bool descargarValidado(AppContext& context, engine::HttpRequest request, const std::string& destino,
                       Validador validador, AlTerminar alTerminar);

// One download per target at a time: a second request for a file already on its way
// joins the first and hears the same outcome.
class DescargasCompartidas {
 public:
  explicit DescargasCompartidas(AppContext& context) : context_(context) {}
  // False when the name is refused (nothing is requested, nothing is called).
  bool pedir(engine::HttpRequest request, const std::string& destino, Validador validador, AlTerminar alTerminar);
  bool enCurso(const std::string& destino) const { return enCurso_.count(destino) > 0; }

 private:
  AppContext& context_;
  std::map<std::string, std::vector<AlTerminar>> enCurso_;
  std::shared_ptr<char> vivo_ = std::make_shared<char>(0);  // replies after destruction do nothing
};

}  // namespace tovik::shell::servicios
