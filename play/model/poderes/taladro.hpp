#pragma once
// The drill: a bar pushed by every cleared coin, double line and streak, drained every
// second; a full bar (or a gift, or an auto-play that ends on a full bar) sends in the
// drill rat, and for the drill's length every shake of the device clears coins.
#include <cstdint>

#include "play/model/poderes/nucleo.hpp"

namespace tovik::play::especiales {

class Taladro {
 public:
  explicit Taladro(Nucleo& n);

  // Starts the drain ticks (VACIABARRA); it only drains while the board is live.
  void conecta();
  void fijaInicio();                 // timerseteo's start width
  void creceBarra();                 // CRECEBARRA: one cleared coin
  void suma(double v);               // a double line or a paid streak
  void vaciaBarra();                 // one drain tick
  // ARRANCATALADRO: refused (false) while a drill runs or when no level gives it a
  // length (booster level 0 and no gift).
  bool arranca();
  // The end of an auto-play: a full bar starts the drill directly.
  void finAutomatico();
  // LEESACUDIDA: one accelerometer reading in g.
  void leeSacudida(double x, double y, double z);
  // The scene is left: the drill stops listening and TALADRANDO is false.
  void sale();

  double barra() const { return barra_; }
  void ponBarra(double v) { barra_ = v; }
  bool taladrando() const { return taladrando_; }   // MASTER's TALADRANDO mirrors this
  bool escuchando() const { return escuchando_; }   // the accelerometer listener is wanted
  int duracion() const { return duracion_; }        // REGALORATONTALADRO
  double ratonX() const { return ratonX_; }
  int sacudidas() const { return sacudidas_; }  // shakes read, one batch each
  int temblorX() const { return temblorX_; }
  int temblorY() const { return temblorY_; }

 private:
  void porBarra();
  void termina(std::uint64_t corrida);
  void tiembla(std::uint64_t corrida, int pasos);

  Nucleo& n_;
  double barra_ = 0;
  double drenaje_;
  bool taladrando_ = false, escuchando_ = false;
  int duracion_ = 0;
  std::uint64_t corrida_ = 0;  // the running drill, so a stale step of an earlier one acts on nothing
  std::int64_t sacudidaLibre_ = 0;  // the 300 ms lockout: shakes are read from this time on
  int sacudidas_ = 0;
  double ratonX_ = 160;
  int temblorX_ = 0, temblorY_ = 0;  // the board's offset from its rest place
};

}  // namespace tovik::play::especiales
