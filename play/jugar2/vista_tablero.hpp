#pragma once
// The board on screen: the frame and one picture per cell, moved as the board's events
// say, the flights of cleared coins to the can, the hint sights, the popups and the
// short effects on the board (flash, shake, sparkle, debris, siren light). Touches on
// the frame go out in board coordinates; the part itself changes no rule.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "play/jugar2/apariencia_moneda.hpp"
#include "play/jugar2/pincel.hpp"
#include "play/model/board.hpp"
#include "play/model/events.hpp"
#include "play/model/round.hpp"

namespace tovik::play {

// The board in the 320 by 480 design: cell centres 45 apart across from x 25 and 46
// apart down from y 100, the frame "recuadro.png" centred on (160, 240) around them.
struct GeometriaTablero {
  static constexpr double kPasoX = 45, kPasoY = 46;
  static constexpr double x(int c) { return 25 + kPasoX * (c - 1); }
  static constexpr double y(int r) { return 100 + kPasoY * (r - 1); }
  static constexpr double kMoneda = 100, kEscalaMoneda = 0.5;  // a coin's frame and its scale
  static constexpr double kMarcoAncho = 326, kMarcoAlto = 334;
  static constexpr double kIzquierda = 160 - kMarcoAncho / 2;  // the frame's left edge
  static constexpr double kArriba = 240 - kMarcoAlto / 2;      // its top edge
  static constexpr double kAbajo = 240 + kMarcoAlto / 2;       // its bottom edge, B
  // The cell under a point of the board layer, if any: each cell reaches halfway to
  // its neighbours.
  static std::optional<Celda> celda(double px, double py);
};

class VistaTablero {
 public:
  // `tablero` the board layer, `escombros` the debris layer above it; `lataX` where
  // cleared coins fly to, at the bottom of the screen.
  VistaTablero(Pincel& pincel, const Ronda& ronda, Grp tablero, Grp escombros, double lataX);

  // A touch on the frame, in the board layer's coordinates.
  std::function<void(engine::Point, engine::TouchPhase)> alTocar;
  // A collected coin lands in the can.
  std::function<void()> alLlegarALata;

  // Draws one of the board's own events; false for events that are not the board's.
  bool dibuja(const Event& e);

  engine::Group& grupo() { return *tablero_; }
  const Grp& grupoPtr() const { return tablero_; }
  // EFECTORAYO's three white flashes over the whole screen.
  void rayo();
  // TIEMBLATABLERO: 2 px about its home every 60 ms, `pasos` times; `parar` puts it home.
  void tiembla(int pasos, bool parar = false);
  // The board layer offset from its home (the drill's shake).
  void desplaza(double dx, double dy);
  void brillo(int c, int r);
  void pintada(int c, int r, int color);  // the roller's painted look in that colour
  void pinta(int c, int r, int tipo);     // the paint sets: the colour's plain look
  // The police light sweeping under the board.
  void sirena();
  // A cell's centre in content coordinates, `dy` below it.
  engine::Point enPantalla(int c, int r, double dy = 0) const;
  // The police count lowers the board by 70.
  void baja(double dy, double ms);
  void desvanece();  // the time-up fades it out
  void oculta();
  std::size_t monedas() const;  // pictures on the board now
  // Hints drawn as the tutorial's arrows pointing the way of the swap, not as sights.
  void pistasConFlecha() { flechas_ = true; }
  // A shine over the cell of each cleared coin for `ms`, turned by `giro` (the vault, the
  // tutorial).
  void brilloAlRecoger(int ms, double giro) {
    brilloRecoger_ = ms;
    giroBrillo_ = giro;
  }

 private:
  static constexpr int kCanalSwip = 16, kCanalLata = 6, kCanalBarajar = 10;
  Obj creaMoneda(int c, int r, int tipo, int look, double y);
  Obj pintaMoneda(engine::Group& g, const AparienciaMoneda& a, double x, double y);
  void reemplaza(int c, int r, const AparienciaMoneda& a);
  void rehace(int c, int r);  // the look the board holds for the cell now
  std::shared_ptr<engine::Sprite> destello(int c, int r);
  void mezcla(const Event& e);
  void vuelaALata(int c, int r, const AparienciaMoneda& apariencia, int tipo);
  void racha(const std::string& texto);
  void comboX2(const std::string& texto);
  void escombros(double x, double y, int n);
  void flecha(int c, int r, int codigo);
  void miras(int c, int r, int codigo);
  Obj& en(int c, int r) { return celdas_[std::size_t(c)][std::size_t(r)]; }
  void mueve(const Obj& o, int c, int r, int ms, int delay = 0);

  Pincel& p_;
  const Ronda& ronda_;
  Grp tablero_, escombros_;
  double lataX_;
  std::array<std::array<Obj, 8>, 8> celdas_{};
  std::array<std::array<bool, 8>, 8> aparcada_{};  // cleared, its picture waiting above the board
  Obj recuadro_;
  Grp monedas_;
  engine::Handle<engine::DisplayObject> marcador_;
  engine::Handle<engine::DisplayObject> sirena_;
  engine::TweenId temblor_ = 0;
  bool flechas_ = false;
  int brilloRecoger_ = 0;  // ms a cleared coin's cell shines; 0 none
  double giroBrillo_ = 0;
};

}  // namespace tovik::play
