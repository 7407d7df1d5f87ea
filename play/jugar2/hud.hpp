#pragma once
// The round's frame around the board: the top bar (clock, bills and coins counters,
// target, level, shuffle button), the can at the bottom with its touch area, and the
// texts that belong to them (hurry warning, "+10", "+3", the frozen clock). It shows
// what it is told and reports two touches: pause and shuffle.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "play/jugar2/pincel.hpp"

namespace tovik::play {

// The play scene's top bar and can, or the vault's: a strip with the bills counter and
// the clock only, and the gold can hand.
enum class TipoHud { Completo, Boveda };

struct CapasHud {
  Grp zona;   // backmost: the can's touch area
  Grp lata;   // over the background
  Grp barra;  // the top bar, over the board
};

class Hud {
 public:
  Hud(Pincel& pincel, CapasHud capas, TipoHud tipo = TipoHud::Completo);

  std::function<void()> alPausar;   // a touch began on the clock or the can's area
  std::function<void()> alBarajar;  // a touch began on the shuffle button

  // the top bar
  void entra();  // drops in with the board
  void sale();   // time-up: up and away
  void reloj(int segundos, bool rojo);
  void ocultaReloj();
  void dinero(std::int64_t v);
  void monedas(std::int64_t v);
  void meta(const std::string& texto, int rgb);
  void escribeEtiquetas();  // target caption, level, shuffle label in the language now
  void sacaBarajar(double ms);
  // No move left: the shuffle button pulses every 100 ms, 14 times, tilting each way.
  void meneaBarajar();
  void apurate();
  void masTres(int segundos);
  void congela(bool si, double ms, double delay);
  void apagaCongelado();  // the goal's flash fades the frozen clock
  // A red label of bonus seconds rising from beside the clock ("+1", "+2seg").
  void bono(const std::string& texto);
  // A label in place of the clock's digits, a dark copy a pixel above an orange one.
  void rotulaReloj(const std::string& texto);
  void muestraNivel(int nivel);  // the level label shows this number in place of the record's
  // what the tutorial's guide points at
  engine::Group& barra() { return *capas_.barra; }
  const Obj& botonBarajar() const { return barajarBoton_; }
  const Txt& textoDinero() const { return dinero_; }
  const Txt& textoMonedas() const { return monedas_; }

  // the can
  double lataX() const { return lata_->x; }
  void subeLata(double ms);    // into place from below
  void ocultaLata(double ms);  // power-ups: hidden, back after ms (0: stays hidden)
  void sacudeLata();           // SACUDELATA: a coin lands in it
  void lataFuera();            // the pause: drops out of sight
  void lataVuelve();           // the pause is over
  void lataAbajo();            // the time-up
  void lataAlCentro();         // the fifth call of the time-up
  void lataSeVa();             // the hand-over
  void muestraLata(bool si) { lata_->isVisible = si; }
  void masDiez(int tarde = 0);  // `tarde` ms after the play scene's

 private:
  bool boton(const engine::TouchEvent& e, engine::DisplayObject& o, bool encoge);
  void creaBarra();
  void creaBarraBoveda();

  static constexpr double kLataReposo = 30;  // below the bottom edge: only its top shows

  Pincel& p_;
  CapasHud capas_;
  Obj lata_, relojImg_, barajarBoton_;
  Txt reloj_, dinero_, monedas_, objetivo_, objetivoSombra_, nivel_, nivelSombra_, meta_, barajar_;
  engine::Handle<engine::DisplayObject> congelado_;
  Txt rotulo_, rotuloSombra_;
  std::optional<int> nivelMostrado_;
  double relojX_ = 34;
  engine::TweenId vuelveLata_ = 0;
};

}  // namespace tovik::play
