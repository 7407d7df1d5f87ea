#pragma once
// What the start-up fetches while the splash shows: the level file (kept as
// "zidevuda.json") and the eleven HD images, each through a validated download, then
// the one-second poll that opens the intro story 3.5 s after it first finds no image
// missing. A failed or invalid image is fetched again 400 ms later (probing first) and
// is never counted as arrived; after a few failed attempts it is given up and the splash
// says why (a data folder that cannot be written, or a server that keeps failing), so a
// broken folder does not keep the game asking for the images for ever.
#include <functional>
#include <string>

#include "engine/app/app.hpp"
#include "engine/core/lifetime.hpp"
#include "shell/app_context.hpp"

namespace tovik::shell {
class Splash;
}

namespace tovik::shell::servicios {

inline constexpr const char* kArchivoNiveles = "zidevuda.json";
inline constexpr double kRetryImagenMs = 400;
inline constexpr double kEncuestaMs = 1000;
inline constexpr double kEsperaHistoriaMs = 3500;
inline constexpr int kIntentosImagen = 4;

class DescargasIniciales {
 public:
  DescargasIniciales(AppContext& context, Splash& splash) : context_(context), splash_(splash) {}

  // Start-up step 9 (the caller has probed): the level file, in the background. An
  // error, an empty reply or a file that does not validate keeps the older file.
  // `alTerminar` hears whether the file was replaced.
  void archivoDeNiveles(std::function<void(bool)> alTerminar = {});
  // Step 19: counts the images present, fetches the missing ones, starts the poll;
  // `alAbrirHistoria` runs once the story has been asked for.
  void imagenes(std::function<void()> alAbrirHistoria = {});
  // Step 20: the two texts under the splash while images are missing.
  void textos(bool online);

  // Image attempts that failed so far (each retried up to kIntentosImagen, none counted).
  int fallos() const { return fallos_; }
  // Images given up after kIntentosImagen failed attempts.
  int abandonadas() const { return abandonadas_; }

 private:
  void traer(const std::string& guardado, int intento = 1);
  void abandonar(const std::string& guardado);
  void escribirTextos(const std::string& l1, const std::string& l2);
  void encuesta();
  void abrirHistoria();

  AppContext& context_;
  Splash& splash_;
  engine::Handle<engine::Text> texto1_, texto2_;
  int fallos_ = 0;
  int abandonadas_ = 0;
  std::function<void()> alAbrirHistoria_;
  engine::Lifetime lifetime_;
};

}  // namespace tovik::shell::servicios
