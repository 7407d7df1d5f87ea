#pragma once
// The back key (Escape on the desktop). Volume keys pass to the system; before the
// first scene has been built every key is swallowed and nothing happens (the splash
// cannot be left). From then on a released back key takes the first matching rule:
// close the web view, ignore it while the drill runs, close the dialog, go to the menu
// from most screens, rebuild the menu without its sub-panel, ask to quit on the menu,
// offer to give up the round on the play scene or the tutorial, and leave the vault for
// the level card (the vault may be entered again at once).
#include <memory>

#include "engine/app/app.hpp"
#include "engine/core/lifetime.hpp"
#include "shell/app_context.hpp"

namespace tovik::shell {
class AnimacionLata;
}

namespace tovik::shell::servicios {

class TeclaAtras {
 public:
  // `lata` may be absent (tests); the give-up path returns it to its rest position.
  TeclaAtras(AppContext& context, AnimacionLata* lata);
  ~TeclaAtras();
  TeclaAtras(const TeclaAtras&) = delete;
  TeclaAtras& operator=(const TeclaAtras&) = delete;

  // Start-up step 21: `WEBVIEW`, `preparaquitarwebview` and the key listener.
  void instalar();
  // One key event; true when handled.
  bool tecla(const engine::KeyEvent& event);

  bool overlayAbierto() const { return bool(overlay_); }

 private:
  void aLaEscena(const std::string& destino);
  void dialogoSalir();
  void overlaySalirRonda();
  void cerrarOverlay();

  AppContext& context_;
  AnimacionLata* lata_;
  bool escenaConstruida_ = false;
  engine::Handle<engine::Group> overlay_;
  engine::ListenerId listener_ = 0;
  engine::Lifetime lifetime_;
};

}  // namespace tovik::shell::servicios
