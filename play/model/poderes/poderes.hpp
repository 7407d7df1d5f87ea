#pragma once
// The power-ups of one round: the special-coin draw at refill, the meters, the icons
// and every power-up sequence, on the round's scheduler.
//
// A scene drives it so: build it before the round and pass ganchos() to the round;
// conecta() once the round stands; arrancaRonda() when the clock starts; send the icon
// taps, the drags of the big bomb and the rockets, the palette taps, the accelerometer
// readings, the pause and its end; mirror taladrando() into MASTER's TALADRANDO; draw
// tomaEventos(); call sale() when the scene is left; copy regalo and bombas of
// config() back into the record.
#include "play/model/poderes/automatico.hpp"
#include "play/model/poderes/bomba.hpp"
#include "play/model/poderes/cohete.hpp"
#include "play/model/poderes/nucleo.hpp"
#include "play/model/poderes/pistolero.hpp"
#include "play/model/poderes/rodillo.hpp"
#include "play/model/poderes/taladro.hpp"
#include "play/model/poderes/tiempo.hpp"

namespace tovik::play::especiales {

// The icons, in the order of the icon bars: TNT, COHETE, ROLO, PISTOLERO.
enum Icono { TNT = 1, COHETE, ROLO, PISTOLERO };
int tipoDeIcono(int icono);

class Especiales {
 public:
  Especiales(const AjustesNivel& ajustes, ConfigEspeciales config);
  Especiales(const Especiales&) = delete;
  Especiales& operator=(const Especiales&) = delete;

  // The hooks the round calls; they point at this object.
  Ganchos ganchos();
  // The round stands: the drain ticks start and the start width is set 8500 ms on.
  void conecta(Ronda& ronda);
  // ARRANCARONDA: the clock has started; the gifts arm 2000 ms later.
  void arrancaRonda();

  // inputs
  bool tocaEspecial(int icono);   // TOCAESPECIAL: a touch beginning on an icon
  bool usaBombaPagada();          // TNT2: the bomb of the extra-help panel, from config().bombas
  // The same bomb for a panel that keeps the stock itself and has ended the pause.
  bool lanzaBombaDeReserva();
  void arrastraBomba(int x, int y) { bomba_.arrastra(x, y); }
  void arrastraCohete(int i, int y) { cohetes_.arrastra(i, y); }
  void tocaPaleta(int x) { rodillo_.tocaPaleta(x); }
  void acelerometro(double x, double y, double z) { taladro_.leeSacudida(x, y, z); }
  // The pause panel opens; it has closed (play, or the bomb from stock).
  void pausa() { tiempo_.pausa(); }
  void reanuda() { tiempo_.reanuda(); }
  void sale();                    // the scene is left

  // the rules
  SorteoEspecial sorteo();                       // the special draw of one new coin
  void efecto(const Moneda& m, int c, int r);    // a removed power-up coin
  void actualizaLleno(int k);                    // ACTUALIZALLENO
  void armaRegalos();                            // the gift arming
  bool superEspecialAutomatico(int jugadas) { return automatico_.arranca(jugadas); }

  // reading
  int lleno(int k) const { return n_.lleno(k); }
  void ponLleno(int k, int v) { n_.lleno(k) = v; }
  bool taladrando() const { return taladro_.taladrando(); }
  const ConfigEspeciales& config() const { return n_.config(); }
  std::vector<EventoEspecial> tomaEventos() { return n_.tomaEventos(); }
  const std::vector<EventoEspecial>& eventos() const { return n_.eventos(); }
  int enMarcha() const { return n_.enMarcha(); }
  Nucleo& nucleo() { return n_; }
  Bomba& bomba() { return bomba_; }
  Cohetes& cohetes() { return cohetes_; }
  Taladro& taladro() { return taladro_; }
  Tiempo& tiempo() { return tiempo_; }
  Automatico& automatico() { return automatico_; }
  Pistolero& pistolero() { return pistolero_; }
  Rodillo& rodillo() { return rodillo_; }

 private:
  void lanzaIcono(int k, int nivel);

  Nucleo n_;
  Bomba bomba_{n_};
  Cohetes cohetes_{n_};
  Taladro taladro_{n_};
  Tiempo tiempo_{n_};
  Automatico automatico_;
  Pistolero pistolero_{n_};
  Rodillo rodillo_{n_};
};

}  // namespace tovik::play::especiales
