/*
 * Gives the account screens their shared parts and their way out. `prepararFormulario` has to run
 * first, because `formulario()` and `conectando()` dereference what it creates. Leaving usually
 * takes two steps: `quitarFormulario` clears the form and `volverEn` changes scene after a delay,
 * with `saliendo_` holding off the close button meanwhile.
 */
#include "menu/cuentas/formulario.hpp"

#include "engine/device/device.hpp"
#include "engine/log.hpp"
#include "engine/platform/alert.hpp"
#include "engine/ui/keyboard.hpp"
#include "flow/lienzo.hpp"
#include "shell/data/game.hpp"

namespace tovik::menu {

using flow::lienzo::rgb;

void FormularioCuenta::prepararFormulario(Conectando::Lugar lugarConectando) {
  // Copied now, so the way back stays the same even if the master's value changes later; without
  // one it is the menu.
  anterior_ = master().anterior.value_or("menu");
  auto& d = display();
  const double w = contentWidth(), h = contentHeight();
  auto fondo = d.newImageRect(group(), game().SUF + "Fondo 1.png", 320 * game().RATIOX, 480 * game().RATIOY,
                              engine::ImageFolder::Documents);
  fondo->name = "fondo";
  fondo->x = w / 2;
  fondo->y = h / 2;
  formulario_ = d.newGroup(group());
  formulario_->name = "formulario";
  // Centres a 320 by 480 form: a width of 360 puts it at x = 20 and a height of 570 at y = 45. On
  // a screen lower than 480 it stays at 0, so the top is not cut off.
  formulario_->x = (w - 320) / 2;
  formulario_->y = std::max(0.0, (h - 480) / 2);
  conectando_ = std::make_unique<Conectando>(d, group(), master().fuente, game().RATIOY, lugarConectando);
}

std::shared_ptr<engine::TextField> FormularioCuenta::campo(engine::Group& padre, const Campo& c) {
  engine::TextFieldOptions o;
  o.width = c.ancho * game().RATIOX;
  // `c.x` is the left edge: with x = 20 and a final width of 150 the centre is 95. The ratio
  // scales the width, not the position.
  o.x = c.x + o.width / 2;  // a field is placed by its centre
  o.y = c.y;
  o.height = context().device.platformName() == "android" ? 36 : 24;
  o.fontSize = 14;
  o.secure = c.secreto;
  o.maxLength = c.maximo;
  // The keyboard's return hides the keyboard.
  o.listener = guard([this](const engine::TextFieldEvent& e) {
    if (e.phase == engine::TextFieldPhase::Submitted) ocultarTeclado();
  });
  // The keyboard is dereferenced here, so `master().teclado` must be set before a field is made.
  auto field = engine::TextField::create(app(), padre, *master().teclado, o);
  field->name = c.nombre;
  return field;
}

std::shared_ptr<engine::Text> FormularioCuenta::etiqueta(engine::Group& padre, const std::string& contenido, double x,
                                                         double y, double tamano, engine::Color color,
                                                         engine::TextAlign alinear, double caja) {
  // The titles lead with blanks and tabs that placed them on a left-aligned line; drawn
  // centred here, and the font has no tab glyph, so the lead is left out of the drawing.
  const auto inicio = contenido.find_first_not_of(" \t");
  // A text of blanks and tabs alone is drawn as an empty one.
  const std::string dibujo = inicio == std::string::npos ? std::string() : contenido.substr(inicio);
  return flow::lienzo::texto(display(), padre, dibujo,
                             {.tamano = tamano, .x = x, .y = y, .color = color, .alinear = alinear, .caja = caja,
                              .fuente = master().fuente});
}

std::shared_ptr<engine::Button> FormularioCuenta::boton(engine::Group& padre, const std::string& id,
                                                        const std::string& etiquetaBoton, double x, double y,
                                                        double escala, std::function<void()> accion) {
  engine::ButtonOptions o;
  o.id = id;
  o.defaultFile = "unlockstore9.png";
  o.width = 158;
  o.height = 61;
  o.label = etiquetaBoton;
  o.font = master().fuente;
  o.fontSize = 24;
  o.labelColor = rgb(60, 150, 40);  // green that still reads on the orange button
  o.x = x;
  o.y = y;
  // The guard keeps `accion` from running once the screen has gone.
  o.onRelease = guard([accion = std::move(accion)](const engine::ButtonEvent&) { accion(); });
  auto b = engine::Button::create(app(), padre, o);
  b->name = id;
  b->xScale = b->yScale = escala;
  return b;
}

void FormularioCuenta::panelQueOcultaTeclado(engine::Group& padre, double x, double y, double ancho, double alto) {
  auto panel = display().newRect(padre, x, y, ancho, alto);
  panel->name = "panel negro";
  panel->fill = rgb(0, 0, 0);
  panel->addTouchListener([this](const engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended) ocultarTeclado();
    // Every phase is taken, not only the release, so the touch goes no further than the panel.
    return true;
  });
}

void FormularioCuenta::enfocar(const std::shared_ptr<engine::TextField>& campo) {
  if (master().teclado) master().teclado->setFocus(campo);
}

void FormularioCuenta::ocultarTeclado() {
  // Taking the focus from every field is what hides the keyboard.
  if (master().teclado) master().teclado->setFocus(nullptr);
}

void FormularioCuenta::alerta(const Alerta& a, std::function<void()> alAceptar) {
  // Without system alerts the title is only logged and `alAceptar` does not run.
  if (!master().alertas) {
    log::error("no system alerts: " + texto(a.titulo));
    return;
  }
  // There is a single button, so the answer's index is not looked at.
  master().alertas->show(texto(a.titulo), texto(a.texto), {texto(kOk)},
                         guard([alAceptar = std::move(alAceptar)](const engine::AlertResult&) {
                           if (alAceptar) alAceptar();
                         }));
}

void FormularioCuenta::botonCerrar(double x, double y) {
  auto b = display().newImageRect(group(), "bntcerrar.png", 28, 28);
  b->name = "cerrar";
  b->x = x;
  b->y = y;
  cerrar_ = b;
  flow::lienzo::alSoltar(*b, [this] {
    if (saliendo_ || !master().alertas) return;
    master().alertas->show(texto(kCerrarIngreso.titulo), texto(kCerrarIngreso.texto), {texto(kSi), texto(kNo)},
                           guard([this](const engine::AlertResult& r) {
                             // Buttons count from 1 in the order listed, so 1 is yes and 2 is no.
                             // `saliendo_` is tested again because leaving may have begun while
                             // the alert was open.
                             if (r.index != 1 || saliendo_) return;
                             quitarFormulario();
                             volverEn(300);
                           }));
  });
}

void FormularioCuenta::quitarFormulario() {
  ocultarTeclado();
  // `formulario_` keeps its pointer after this, so `formulario()` still gives a group, though one
  // no longer on the screen.
  if (formulario_) formulario_->removeSelf();
  if (auto c = cerrar_.lock()) c->removeSelf();
}

void FormularioCuenta::volverEn(double ms) {
  // Set at once rather than when the timer fires, so the close button cannot start a second exit
  // during the wait.
  saliendo_ = true;
  after(ms, [this] {
    // A field may have taken the focus during the wait, so the keyboard is hidden once more before
    // the scene changes.
    ocultarTeclado();
    leaveTo(anterior_);
  });
}

}  // namespace tovik::menu
