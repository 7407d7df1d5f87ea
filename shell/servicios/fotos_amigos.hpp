#pragma once
// The picture cache: friends' pictures in "fbpic/<id>.png" (Facebook) and
// "twpic/<id>.png" (Twitter) of the documents folder. A picture on file is shown;
// otherwise the placeholder "usuario.png" shows and the picture is fetched in the
// background, through a validated download shared by every request for the same file.
// Only digit ids become file names; any other id gets the placeholder and no request.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/display.hpp"
#include "shell/app_context.hpp"
#include "shell/servicios/descarga_validada.hpp"

namespace tovik::shell::servicios {

inline constexpr const char* kPlaceholder = "usuario.png";

enum class Red { Facebook, Twitter };

// What a screen shows now.
struct Foto {
  std::string archivo;  // "fbpic/<id>.png", or the placeholder
  engine::ImageFolder carpeta = engine::ImageFolder::Resource;
  bool cacheada = false;
};

// The cache file of an id; nothing for an id that is not digits only (or is 0).
std::optional<std::string> archivoFoto(Red red, std::string_view id);

class FotosAmigos {
 public:
  explicit FotosAmigos(AppContext& context) : context_(context), descargas_(context) {}

  // The Facebook picture of `id`; when it is not on file the Graph picture is fetched
  // (`normal`: the larger one) and `alLlegar` hears the stored file once it is in place;
  // `alFallar`, when given, hears a fetch that ended without one.
  Foto facebook(std::string_view id, bool normal = false, std::function<void(const Foto&)> alLlegar = {},
                std::function<void()> alFallar = {});
  // A Twitter picture, fetched from the address the friends list gave.
  Foto twitter(std::string_view id, const std::string& direccion, std::function<void(const Foto&)> alLlegar = {});

  // The same for a caller that must hear the end either way (the Twitter friends fetch
  // counts its pictures): the stored file, or the placeholder when the picture could not
  // be had. Heard at once when the file is already on hand or the id is refused.
  void twitterHastaElFin(std::string_view id, const std::string& direccion, std::function<void(const Foto&)> alTerminar);

  bool descargando(Red red, std::string_view id) const;

 private:
  Foto pedir(Red red, std::string_view id, engine::HttpRequest request, std::function<void(const Foto&)> alLlegar,
             std::function<void()> alFallar = {});

  AppContext& context_;
  DescargasCompartidas descargas_;
};

// A Facebook friend's picture, `lado` square, in a slot of its own under `padre`: the
// stored file or the placeholder now, and the downloaded picture in its place when it
// lands while the slot still stands. Without a cache (`fotos` null) the placeholder stays.
std::shared_ptr<engine::Group> ranuraFacebook(engine::Display& display, engine::Group& padre, FotosAmigos* fotos,
                                              std::string_view id, double lado, bool normal = false);

}  // namespace tovik::shell::servicios
