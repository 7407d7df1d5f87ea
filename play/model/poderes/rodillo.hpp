#pragma once
// The paint roller: a cleared roller coin paints up to seven coins in its colour; the
// icon shows a palette and paints many coins in the colour picked. Painted coins take
// their colour a moment later and the board is scanned for lines.
#include <array>
#include <cstdint>
#include <optional>

#include "play/model/poderes/nucleo.hpp"

namespace tovik::play::especiales {

class Rodillo {
 public:
  explicit Rodillo(Nucleo& n) : n_(n) {}

  // A cleared roller coin of colour `tipo`; nothing while a coin's run is under way.
  void moneda(int tipo);
  // The icon: the palette waits for a colour; the caller has counted it as running.
  void lanza(int nivel);
  // TOCAPALETA: a touch beginning at x across the palette (0..320).
  void tocaPaleta(int x);
  bool paletaAbierta() const { return paleta_; }
  bool roleo() const { return roleo_; }
  // The painting attempts of the latest run.
  int intentos() const { return intentos_; }
  int pintadas() const { return pintadas_; }

 private:
  // Paints up to `cuantas` coins in at most 49 attempts for run `corrida`.
  void pinta(std::uint32_t corrida, int color, int cuantas, bool salpica);
  // The coins run `corrida` painted take its colour; the board is scanned.
  void fija(std::uint32_t corrida, int color);
  void pintaRolo(int color);
  static bool pintable(const Moneda& m, int color);

  Nucleo& n_;
  bool roleo_ = false, paleta_ = false;
  int nivel_ = 0;
  int intentos_ = 0, pintadas_ = 0;
  std::uint32_t ultima_ = 0;
  std::array<std::uint32_t, 64> duena_{};  // per cell (c*8+r): the run that painted it last
};

}  // namespace tovik::play::especiales
