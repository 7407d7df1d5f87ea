#pragma once
// The power-ups on screen: the four icons under the board, the drill bar, the
// characters, the big bomb, the rockets, the palette, the paint and the flashing
// background, drawn as the power-up rules report them; icon taps, drags, palette taps
// and the accelerometer go back to those rules.
#include <array>
#include <vector>

#include "engine/input/input_router.hpp"
#include "play/jugar2/pincel.hpp"
#include "play/model/poderes/poderes.hpp"

namespace tovik::play {

struct CapasPoderes {
  Grp colores;  // behind the board: the flashing background
  Grp disparos, cohetes, bomba, pintura, chorreo;  // over the board
  Grp personajes, iconosIzq, iconosDer, cuentaCohetes;
};

class VistaPoderes {
 public:
  // `tablero` the board layer, which carries the drill bar; `sinPoderes` when the
  // level forbids power-ups; `taladro` when the drill is unlocked.
  VistaPoderes(Pincel& pincel, CapasPoderes capas, engine::Group& tablero, especiales::Especiales& especiales,
               const EstadoRonda& estado, bool sinPoderes, bool taladro);

  // Draws one of the power-ups' own effects; false for one that belongs to another part.
  bool dibuja(const especiales::EventoEspecial& e);

  // EFECTOCOLORES: two pictures flicker behind the board until the power-up is over.
  void efectoColores();
  // CHORREOPINTURA
  void chorreoPintura(double escala, engine::Color color);
  // Listens to the device while a drill wants it, and only then.
  void escuchaSacudidas();
  bool taladrando() const { return activa_ && especiales_.taladrando(); }
  void muestraPersonajes(bool si) { capas_.personajes->isVisible = si; }
  void quitaPersonajes() { capas_.personajes->removeSelf(); }
  // Icons hidden; back (fading in) after `ms` when `vuelven`, else until a later call.
  void ocultaIconos(double ms, bool vuelven);
  void iconosFuera();  // the time-up slides them out
  // The icon bars wait off the screen's sides and slide in with the board.
  void iconosEsperan();
  void iconosEntran();
  void iconosInertes() { inertes_ = true; }  // shown, but touching them does nothing
  void muestraBarra(bool si) { barraTaladro_->isVisible = si; }
  // The scene is left: no more touches, no device listener.
  void sale();

 private:
  void anchoBarra(double ancho);
  void personaje(int quien, int x, int y, int ms, int delay);

  Pincel& p_;
  CapasPoderes capas_;
  especiales::Especiales& especiales_;
  const EstadoRonda& estado_;
  std::array<std::shared_ptr<engine::Sprite>, 5> iconos_{};
  std::shared_ptr<engine::Rect> barraTaladro_;
  std::array<engine::Handle<engine::DisplayObject>, 6> personajes_{};
  engine::Handle<engine::DisplayObject> ratonTaladro_, sacude1_, sacude2_, paleta_;
  Obj bombaGrande_;
  std::vector<Obj> cohetesPuestos_;
  engine::TweenId parpadeoSacude_ = 0, vuelta_ = 0;
  engine::ListenerId acelerometro_ = 0;
  bool activa_ = true;
  bool inertes_ = false;
};

}  // namespace tovik::play
