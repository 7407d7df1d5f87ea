#include "play/jugar2/apariencia_moneda.hpp"

#include "play/jugar2/pincel.hpp"

namespace tovik::play {

namespace {

constexpr const char* kHojaColores = "monedasHD/monedas de colores efectos.png";

// Colours 1 to 7 on the coin sheets' frames.
constexpr int kCuadro[8] = {1, 6, 7, 4, 1, 5, 3, 2};

int cuadroDe(int tipo) { return tipo >= 1 && tipo <= 7 ? kCuadro[tipo] : 1; }

const char* hojaEspecial(int k) {
  static const char* const hojas[8] = {kHojaColores,
                                       "monedasHD/sheet raton hi res.png",
                                       "monedasHD/sheet bomba hi res.png",
                                       "monedasHD/sheet misil hi res.png",
                                       "monedasHD/sheet tiempo hi res.png",
                                       "monedasHD/sheet binoculares hi res.png",
                                       "monedasHD/sheet pistola.png",
                                       "monedasHD/sheet rolo hi res.png"};
  return hojas[k >= 1 && k <= 7 ? k : 0];
}

std::vector<int> veces(int cuadro, int n) { return std::vector<int>(std::size_t(n), cuadro); }

}  // namespace

AparienciaMoneda aparienciaMoneda(int tipo, Look look, int especial) {
  if (tipo == kBloque || look == Look::Bloque) {
    // still most of the time, a glint across it now and then
    std::vector<int> f = veces(1, 13);
    for (int i = 2; i <= 7; ++i) f.push_back(i);
    for (int i : veces(1, 8)) f.push_back(i);
    return {"monedasHD/sheet block.png", {"bloque", f, 4000, 5}};
  }
  if (tipo == kPolicia || look == Look::Policia) {
    std::vector<int> f = veces(1, 11);
    for (int i = 2; i <= 7; ++i) f.insert(f.end(), {i, i});
    return {"monedasHD/monedas policia.png", {"policia", f, 2000, 0}};
  }
  const int propio = cuadroDe(tipo);
  if (look == Look::Especial && especial >= 1 && especial <= 7) {
    int cuadro = propio;
    if (especial == 7 && (tipo == 6 || tipo == 7)) cuadro = tipo - 4;  // the roller's sheet holds 6 and 7 the other way
    if (especial == 6) cuadro = 1;                                      // a gunslinger is the same in every colour
    return {hojaEspecial(especial), {"especial", {cuadro}, 1000, 0}};
  }
  if (look == Look::Cambiante) {
    // its own colour, with one pass through all seven in the middle of the cycle
    std::vector<int> f = veces(propio, 6);
    for (int i = 1; i <= 7; ++i) f.push_back(i);
    for (int i : veces(propio, 5)) f.push_back(i);
    return {kHojaColores, {"cambiante", f, 1800, 0}};
  }
  return {kHojaColores, {"plana", {propio}, 1000, 0}};
}

AparienciaMoneda aparienciaPintada(int color) {
  return {"monedasHD/sheet efecto4.png", {"RoloSpecial", {1, 2, 3, 4, 5, 6}, 1000, 1}, tinte(color)};
}

}  // namespace tovik::play
