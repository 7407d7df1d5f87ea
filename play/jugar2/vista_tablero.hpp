#pragma once
// The board on screen: the frame and one picture per cell, moved as the board's events
// say, the flights of cleared coins to the can, the hint sights, the popups and the
// short effects on the board (flash, shake, sparkle, debris, siren light). Touches on
// the frame go out in board coordinates; the part itself changes no rule.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "play/jugar2/pincel.hpp"
#include "play/model/board.hpp"
#include "play/model/events.hpp"
#include "play/model/round.hpp"

namespace tovik::play {

// The design space of the board: cell centres, the frame's bottom edge B.
struct GeometriaTablero {
  static constexpr double kCelda = 44;
  static constexpr double kArriba = 110;  // the frame's top edge
  static double x(int c) { return 160 + (c - 4) * kCelda; }
  static double y(int r) { return kArriba + kCelda / 2 + (r - 1) * kCelda; }
  static constexpr double kAbajo = kArriba + 7 * kCelda;  // B
  // The cell under a point of the board layer, if any.
  static std::optional<Celda> celda(double px, double py);
};

class VistaTablero {
 public:
  // `tablero` the board layer, `escombros` the debris layer above it; `lataX` where
  // cleared coins fly to, at the bottom of the screen.
  VistaTablero(Pincel& pincel, const Ronda& ronda, Grp tablero, Grp escombros, double lataX);

  // A touch on the frame, in the board layer's coordinates.
  std::function<void(engine::Point, engine::TouchPhase)> alTocar;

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
  void tine(int c, int r, engine::Color color);
  void pinta(int c, int r, int tipo);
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
  Obj creaMoneda(int c, int r, int tipo, int look, double y);
  void cambia(const Obj& o, int tipo);  // the colour-changing look
  void fijaColor(const Obj& o);          // its look ends: the colour is set from outside
  std::shared_ptr<engine::Sprite> destello(int c, int r);
  void vuelaALata(const Obj& moneda);
  void popup(const std::string& texto, double y);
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
  engine::Handle<engine::DisplayObject> marcador_;
  struct Cambiante {
    engine::Handle<engine::DisplayObject> moneda;
    int tipo;
  };
  std::vector<Cambiante> cambiantes_;
  bool cicloCambiantes_ = false;
  engine::Handle<engine::DisplayObject> sirena_;
  engine::TweenId temblor_ = 0;
  bool flechas_ = false;
  int brilloRecoger_ = 0;  // ms a cleared coin's cell shines; 0 none
  double giroBrillo_ = 0;
};

}  // namespace tovik::play
