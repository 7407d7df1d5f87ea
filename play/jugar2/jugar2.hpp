#pragma once
// The play scene `jugar2`: one timed round on the 7 by 7 board. The rules live in a
// Partida (board, clock, time-up, police, water) and the power-up rules; the screen is
// a few parts, each drawing its own objects: the board view, the HUD, the pause panel,
// the power-up view and the water. The scene builds them in layer order, turns the
// model's events into calls on them and their touches into the model's inputs. Timers
// and transitions of its own die with it; the one step that must outlive it is the
// arrest (arresto.hpp).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "play/jugar2/hud.hpp"
#include "play/jugar2/panel_pausa.hpp"
#include "play/jugar2/pincel.hpp"
#include "play/jugar2/sonidos.hpp"
#include "play/jugar2/vista_agua.hpp"
#include "play/jugar2/vista_poderes.hpp"
#include "play/jugar2/vista_tablero.hpp"
#include "play/model/partida.hpp"
#include "play/model/poderes/poderes.hpp"
#include "shell/scene.hpp"

namespace tovik::play {

class Jugar2 : public shell::Scene {
 public:
  // `reglas`: where this round differs from the play scene's (the tutorial, the vault).
  explicit Jugar2(shell::AppContext& context, ReglasRonda reglas = {});
  ~Jugar2() override;
  void build(const shell::SceneParams& params) override;
  bool guardaRonda() const override { return true; }
  void abandona(const std::string& destino) override { sal(destino); }

  // For tests and the tally: the rules of this visit and the parts on screen.
  Partida& partida() { return *partida_; }
  const Sonidos& sonidos() const { return sonidos_; }
  int HaciaDondeSalir() const { return pausa_->haciaDondeSalir(); }
  VistaTablero& vistaTablero() { return *tablero_; }
  VistaPoderes& vistaPoderes() { return *poderes_; }

  // Throws the bomb from stock of the given level (the pause panel's is 5).
  std::function<void(int nivel)> lanzaBomba;

 protected:
  // Where a round built on this frame (the tutorial) differs; each default is the play
  // scene's.
  virtual void alArrancar() {}                    // the level start
  virtual void alPausar(bool /*pausado*/) {}      // the pause panel opens or has closed
  virtual void alCambiarIdioma() {}               // the pause panel's language button
  virtual void alSalir() {}                       // every way out, before leaving
  virtual void meta(const std::string& texto, int rgb) { hud_->meta(texto, rgb); }
  virtual std::string destinoRepetir() { return "transjugar"; }

  ReglasRonda& reglas() { return reglas_; }
  Pincel& pincel() { return pincel_; }
  Hud& hud() { return *hud_; }
  // Leaves for `destino` (once): the round's scheduler stops, sounds are freed.
  void sal(const std::string& destino);

 private:
  void creaPartida(const shell::SceneParams& params);
  void creaPartes();
  void cuadro(double nowMs);
  void escribeContadores();
  // inputs
  void tocaTablero(engine::Point p, engine::TouchPhase fase);
  void pausa();
  void reanuda(bool conSonido);
  void bombaDeReserva();
  void cambiaIdioma();
  void confirma(int hacia, const engine::TouchEvent& e);
  // what the model reports, to the parts (jugar2_sucesos.cpp for the round's own)
  void dibujaEventos(const std::vector<Event>& eventos);
  void dibujaSucesos(const std::vector<SucesoPartida>& sucesos);
  void dibujaEspeciales(const std::vector<especiales::EventoEspecial>& eventos);
  void efectoRayo();
  void cuentaPolicias();
  void placa(int c, int r);
  void finalLlamada(int k);
  void finalQuinta();
  void decision();
  // ways out
  void arresto();
  void dejaPoderes();
  void guardaRegalos();

  int idioma();
  double W() { return contentWidth(); }
  double H() { return contentHeight(); }

  ReglasRonda reglas_;
  Sonidos sonidos_;
  Pincel pincel_;
  std::unique_ptr<especiales::Especiales> especiales_;
  std::unique_ptr<Partida> partida_;
  double inicioMs_ = 0;
  std::optional<double> suspendidoDesde_;

  // the parts, back to front
  Obj fondo_;
  std::unique_ptr<Hud> hud_;
  std::unique_ptr<VistaTablero> tablero_;
  std::unique_ptr<VistaPoderes> poderes_;
  std::unique_ptr<VistaAgua> agua_;
  std::unique_ptr<PanelPausa> pausa_;

  // the round's own overlays: the police count and the time-up
  Grp policia_;
  Txt contadorPolicia_;
  std::shared_ptr<engine::Rect> atenuador_;
  Obj tiempoFuera_;

  bool decidido_ = false;
  bool saliendo_ = false;
};

}  // namespace tovik::play
