#pragma once
// The pause: the options panel (volume sliders, language toggle, meters, menu, restart
// and play buttons) sliding in from the left, the extra-help half with the bomb from
// stock from the right, and the confirm box of menu and restart. It says what was
// pressed; the scene decides what the round does.
#include <functional>
#include <memory>
#include <string>

#include "play/jugar2/pincel.hpp"
#include "play/model/reglas.hpp"

namespace tovik::engine {
class Slider;
}

namespace tovik::play {

struct CapasPausa {
  Grp ayudaExtra, panel, dialogo;
};

class PanelPausa {
 public:
  // `enPausa`: whether the round is paused now (the buttons act only then).
  PanelPausa(Pincel& pincel, CapasPausa capas, std::function<bool()> enPausa, TipoPausa tipo = TipoPausa::Completa);

  std::function<void()> alJugar;                                // play, released
  std::function<void()> alBomba;                                // the bomb from stock, touched
  std::function<void()> alIdioma;                               // the language toggle
  std::function<void(int hacia, const engine::TouchEvent&)> alSalir;  // "SI": 1 menu, 2 restart

  void abre();
  // Slides out; `fuera` runs when the options half is out of sight.
  void cierra(bool conSonido, std::function<void()> fuera);
  bool abierto() const { return capas_.panel->isVisible; }
  bool cerrando() const { return cerrando_; }
  int haciaDondeSalir() const { return hacia_; }
  void escribeTextos();  // every text in the language now
  // The freeze's (kind 4) or the auto-play's (kind 5) meter under its picture.
  void llenado(int tipo, const std::string& texto);
  bool bombaActiva() const;

 private:
  void creaPanel();
  void creaPanelMinimo();
  void creaDialogo();
  void armaAyudaExtra();
  void muestraDialogo(int hacia);
  void escribeLineas();
  void volumen(int id, int valor);
  bool boton(const engine::TouchEvent& e, engine::DisplayObject& o);

  Pincel& p_;
  CapasPausa capas_;
  std::function<bool()> enPausa_;
  TipoPausa tipo_;
  Txt titulo_, tituloSombra_, nota_, idioma_, pregunta_, linea1_, linea2_, si_, no_;
  Txt llenado_[2];  // the freeze's and the auto-play's meters
  std::shared_ptr<engine::Slider> slider1_, slider2_;
  Obj iconoEfectos_, iconoMusica_;
  std::shared_ptr<engine::Rect> fondoMinimo_;
  engine::Handle<engine::Text> tituloAyuda_, textoAyuda_, advertencia_;
  engine::Handle<engine::DisplayObject> bomba_;
  int hacia_ = 0;
  bool cerrando_ = false;
  engine::TweenId respiracion_ = 0;
};

}  // namespace tovik::play
