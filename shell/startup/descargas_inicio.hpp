#pragma once
// What start-up fetches from the game server while the splash shows: the level file
// ("nuevos8niveles.json" kept as "zidevuda.json") and the eleven HD images, then the
// one-second poll that opens the intro story once no image is missing.
#include <array>
#include <string>
#include <string_view>

#include "engine/app/app.hpp"
#include "shell/app_context.hpp"

namespace tovik::shell {

class Splash;

inline constexpr std::array<std::string_view, 11> kImagenesHD{
    "Cover.png",   "Fondo 1.png", "Fondo 2.png",        "Fondo 3.png",        "Fondo 4.png",       "Fondo 5.png",
    "Fondo 6.png", "boveda.png",  "fondoarrestado.png", "cinaarrestado1.png", "cinaarrestado2.png"};

// The image's name on the server: blanks written as "%20".
std::string nombreRemoto(std::string_view stored);

class DescargasInicio {
 public:
  DescargasInicio(AppContext& context, Splash& splash) : context_(context), splash_(splash) {}

  // Start-up step 9: the level file, in the background (the probe was asked by the caller).
  void archivoDeNiveles();
  // Step 19: counts the images present, fetches the missing ones, starts the poll.
  void imagenes();
  // Step 20: the two texts under the splash while images are missing.
  void textos(bool online);

 private:
  void traer(const std::string& stored);
  void encuesta();
  void abrirHistoria();
  std::string base() const;

  AppContext& context_;
  Splash& splash_;
  engine::Handle<engine::Text> texto1_, texto2_;
};

}  // namespace tovik::shell
