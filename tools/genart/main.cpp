// tovik-genart: draws the game's own art into an assets folder.
//   tovik-genart [--out DIR] [--font TTF] [--only PREFIX] [--sheet CONTACTS.png]
//   tovik-genart --reencode DIR: writes every PNG under DIR again the way the generator
//   writes them (same pixels, faster to decode), each checked before it replaces the old.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/genart/catalogo.hpp"
#include "tools/genart/hoja.hpp"
#include "tools/png/png_file.hpp"

namespace {
// Gathers the paths before rewriting any file, so replacing files cannot disturb the directory
// walk. A file that fails is reported, counted and skipped; the rest still run, and one failure is
// enough to make the result 1.
int reencodeAll(const std::string& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".png") files.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting makes the processing and error messages come
  // out the same on each run.
  std::sort(files.begin(), files.end());
  std::size_t before = 0, after = 0;
  int fallos = 0;
  for (const auto& file : files) {
    const auto r = tovik::tools::reencodePng(file.string());
    if (!r.ok) {
      std::fprintf(stderr, "%s: %s\n", file.c_str(), r.error.c_str());
      ++fallos;
      continue;
    }
    // Only successes reach these sums, so both totals cover the same set of files.
    before += r.bytesBefore;
    after += r.bytesAfter;
  }
  std::printf("%zu images written again under %s (%zu -> %zu bytes), %d kept as they were\n", files.size() - fallos,
              folder.c_str(), before, after, fallos);
  return fallos == 0 ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
  using namespace tovik::genart;
  std::string salida = "assets", fuente = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", solo, hoja, reescribir;
  std::vector<std::string> escritos;
  // Options come in pairs, so the step is 2. A last option without a value turns into an empty
  // string here, matches no name and ends in the usage text; argv[i + 1] is therefore read only
  // when it exists.
  for (int i = 1; i < argc; i += 2) {
    const std::string a = i + 1 < argc ? argv[i] : "";  // every option takes a value
    if (a == "--out") salida = argv[i + 1];
    else if (a == "--font") fuente = argv[i + 1];
    else if (a == "--only") solo = argv[i + 1];
    else if (a == "--sheet") hoja = argv[i + 1];
    else if (a == "--reencode") reescribir = argv[i + 1];
    else {
      std::fprintf(stderr, "usage: %s [--out DIR] [--font TTF] [--only PREFIX] [--sheet CONTACTS.png] | --reencode DIR\n",
                   argv[0]);
      return 2;
    }
  }
  if (SDL_Init(0) != 0 || TTF_Init() != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    std::fprintf(stderr, "SDL start failed: %s\n", SDL_GetError());
    return 1;
  }
  // Re-encoding replaces drawing altogether: the other options have no effect and the result of
  // reencodeAll becomes the exit code.
  if (!reescribir.empty()) {
    const int rc = reencodeAll(reescribir);
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return rc;
  }
  Lienzo::fuente(fuente);
  int escritas = 0, fallos = 0;
  for (auto lista : {marcos, monedas, interfaz, tienda, juego, fondos})
    for (const Pieza& p : lista()) {
      // Searching backwards from position 0 can only match at the start, which makes this a prefix
      // test: "ab" keeps "ab/x.png" and skips "x/ab.png".
      if (!solo.empty() && p.nombre.rfind(solo, 0) != 0) continue;
      const std::filesystem::path destino = std::filesystem::path(salida) / p.nombre;
      std::filesystem::create_directories(destino.parent_path());
      // A piece that throws costs only itself: the failure is counted and the loop goes on to the
      // next.
      try {
        Lienzo l(p.ancho, p.alto, p.escala);
        p.pinta(l);
        SDL_Surface* s = l.superficie();
        std::string error;
        const bool ok = tovik::tools::writePng(s, destino.string(), &error);
        // The surface is freed before the result is tested, so a failed write does not leak it.
        SDL_FreeSurface(s);
        if (!ok) throw std::runtime_error(error);
        ++escritas;
        escritos.push_back(destino.string());
      } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", p.nombre.c_str(), e.what());
        ++fallos;
      }
    }
  // The contact sheet gets only the paths written in this run, so --only narrows it too. Its
  // failure counts like that of a piece and changes the exit code.
  if (!hoja.empty() && !hojaDeContactos(escritos, hoja)) ++fallos;
  std::printf("%d images written to %s, %d failed\n", escritas, salida.c_str(), fallos);
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
  return fallos == 0 ? 0 : 1;
}
