// The round's own events (start, clock, police count, time-up, water), sent to the
// parts that draw them; the police count and the time-up overlays are the scene's.
#include "engine/app/app.hpp"
#include "engine/log.hpp"
#include "play/jugar2/arresto.hpp"
#include "play/jugar2/cierre_ronda.hpp"
#include "play/jugar2/jugar2.hpp"
#include "shell/data/game.hpp"

namespace tovik::play {

// Events are played strictly in list order, and the meaning of a, b, c, r, texto and valor depends
// on the kind. Most kinds only pass their fields on to the part that draws them.
void Jugar2::dibujaSucesos(const std::vector<SucesoPartida>& sucesos) {
  for (const SucesoPartida& s : sucesos) {
    // Tested before each event rather than once, so if leaving begins while an earlier event is
    // handled, the rest of the list is dropped.
    if (saliendo_) return;
    switch (s.kind) {
      case Suceso::FondoAtenua:
        // Starts after 100 ms and reaches half strength 700 ms after the event.
        pincel_.transition(fondo_, {.time = 600, .delay = 100, .alpha = 0.5});
        break;
      case Suceso::SonidoTablero:
        sonidos_.suena(sonido::kBoard, 1);
        break;
      case Suceso::LataSube:
        hud_->subeLata(800);
        break;
      case Suceso::MasDiez:
        hud_->masDiez(reglas_.masDiezTarde);
        break;
      case Suceso::Reloj:
        hud_->reloj(s.a, s.b != 0);
        break;
      case Suceso::Apurate:
        hud_->apurate();
        break;
      case Suceso::Destello:
        tablero_->brillo(s.c, s.r);
        break;
      case Suceso::RelojOculto:
        hud_->ocultaReloj();
        break;
      case Suceso::SirenaSuena:
        sonidos_.suena(sonido::kSirena, 10, 100);
        break;
      case Suceso::SirenaBarre:
        tablero_->sirena();
        break;
      case Suceso::CuentaEmpieza:
        cuentaPolicias();
        break;
      case Suceso::ContadorPolicia:
      case Suceso::PlacaVuela:
        // Both kinds only replace the counter's text. The counter exists once cuentaPolicias() has
        // run, hence the null test.
        if (contadorPolicia_) contadorPolicia_->setText(s.texto);
        break;
      case Suceso::PlacaCrece:
        placa(s.c, s.r);
        break;
      case Suceso::Dinero:
        hud_->dinero(s.valor);
        break;
      case Suceso::Monedas:
        hud_->monedas(s.valor);
        break;
      case Suceso::TableroOculto:
        tablero_->oculta();
        break;
      case Suceso::Arresto:
        // The arrest isn't run here: arresto() is handed over as a callback, together with s.a.
        programaArresto(context(), s.a, guard([this] { arresto(); }));
        break;
      case Suceso::PoliciaFuera:
        if (policia_) policia_->removeSelf();
        break;
      case Suceso::Final:
        finalLlamada(s.a);
        break;
      case Suceso::FinalQuinta:
        finalQuinta();
        break;
      case Suceso::Decision:
        decision();
        // Returns instead of breaking: decision() has ended the round's animation and sounds, so
        // later events in this list must not start new ones.
        return;
      case Suceso::AguaPrepara:
        agua_->prepara(partida_->aguaEscalaY());
        break;
      case Suceso::AguaEntra:
        agua_->entra();
        break;
      case Suceso::AguaDeriva:
        // Both numbers travel as whole thousandths, so a = 1500 arrives as 1.5.
        agua_->deriva(s.a / 1000.0, double(s.valor) / 1000.0);
        break;
      case Suceso::AguaSonido:
        sonidos_.suena(sonido::kMovimientoAgua, 14);
        break;
      case Suceso::Arranque:
        especiales_->arrancaRonda();  // without the power-up rules, only the icons and gifts show
        alArrancar();
        break;
    }
  }
}

void Jugar2::cuentaPolicias() {
  const Game& g = game();
  policia_ = display().newGroup(group());
  policia_->name = "policias";
  // The group starts at y -172 and slides down to 28, carrying with it all that is added below.
  policia_->y = 28 - 200;
  auto negro = display().newRect(*policia_, 160 * g.RATIOX, 250 * g.RATIOY, 320 * g.RATIOX, 500 * g.RATIOY);
  negro->setFillColor(0, 0, 0, 0.8f);
  // Returning true consumes the touch, so nothing under the black sheet reacts while the police
  // are counted.
  negro->addTouchListener([](const engine::TouchEvent&) { return true; });
  pincel_.transition(policia_, {.time = 500, .y = 28.0});
  tablero_->baja(70, 500);
  hud_->muestraLata(false);
  poderes_->ocultaIconos(0, false);
  sonidos_.suena(sonido::kCinemaPolicia, 11, 100);
  auto poli = pincel_.imagen(*policia_, "elpolicia.png", 137, 300, W() + 140, H() - 190);
  // A negative scale mirrors the picture. It waits past the right edge at W + 140 and after a
  // second comes in to W - 108.5, which is 211.5 on a screen 320 wide.
  poli->xScale = -1;
  poli->alpha = 0;
  pincel_.transition(poli, {.time = 200, .delay = 1000, .x = W() - 40 - 137 / 2.0, .alpha = 1.0});
  auto barra = pincel_.imagen(*policia_, "titulo.png", 730 * 0.5, 78 * 0.75, W() / 2, 20);
  barra->tint = {160 / 255.f, 160 / 255.f, 160 / 255.f, 1};
  pincel_.imagen(*policia_, "monedaplaca.png", 50, 47.5, W() / 2 - 140, 20)->name = "placabarra";
  // Starts without text; the ContadorPolicia and PlacaVuela events fill it in.
  contadorPolicia_ = pincel_.texto(*policia_, "", W() / 2 + 10, 20, 20);
  contadorPolicia_->name = "contadorpolicia";
}

void Jugar2::placa(int c, int r) {
  // The badge lives in the group made by cuentaPolicias(), so without that group there is nothing
  // to draw on.
  if (!policia_) return;
  // The cell's place on screen is turned into the police group's coordinates, so the badge appears
  // over its coin although the two have different parents.
  const engine::Point local = policia_->contentToLocal(tablero_->enPantalla(c, r, 40));
  auto b = pincel_.imagen(*policia_, "monedaplaca.png", 100, 95, local.x, local.y);
  b->name = "placa";
  b->xScale = b->yScale = 0.4;
  b->alpha = 0;
  pincel_.transition(b, {.time = 500, .xScale = 0.55, .yScale = 0.55, .alpha = 1.0});
  // Starts at 500 ms, just when the growing ends, so the two transitions don't fight over scale
  // and alpha. It ends on the spot of the bar's own badge icon, W / 2 - 140 and 20, and the badge
  // is then removed.
  pincel_.transition(b, {.time = 300, .delay = 500, .x = W() / 2 - 140, .y = 20.0, .xScale = 0.25, .yScale = 0.25,
                         .alpha = 0.0, .onComplete = quita(b)});
}

void Jugar2::finalLlamada(int k) {
  if (master().DEJADELLOVER) master().DEJADELLOVER();
  // Only the call with k 0 builds the dimmer and the time-up picture. Calls with another k reuse
  // atenuador_, so the 0 has to come first.
  if (k == 0) {
    // The sum comes to the middle of the screen: with W 360, 160 + 20 = 180.
    atenuador_ = display().newRect(group(), 160 + (W() - 320) / 2, 240 + (H() - 480) / 2, 700, 700);
    atenuador_->setFillColor(0, 0, 0);
    atenuador_->alpha = 0.3;
    atenuador_->name = "atenuador";
    hud_->sale();
    poderes_->iconosFuera();
    tiempoFuera_ = pincel_.tiempoFuera(group());
  }
  hud_->lataAbajo();
  pincel_.transition(atenuador_, {.time = 3000, .alpha = 0.7});
}

void Jugar2::finalQuinta() {
  hud_->lataAlCentro();
  // Hidden, not removed, because decision() still uses the pointer to slide the picture out and
  // remove it.
  if (tiempoFuera_) tiempoFuera_->isVisible = false;
  tablero_->desvanece();
}

// The hand-over: what the round still animates stops, and the tally is drawn on top.
void Jugar2::decision() {
  decidido_ = true;
  poderes_->quitaPersonajes();
  // Must come before the time-up picture's slide is started below, or that slide would be cut with
  // the rest.
  pincel_.corta();
  hud_->lataSeVa();
  if (tiempoFuera_)
    pincel_.transition(tiempoFuera_, {.time = 800, .delay = 800, .y = 890 * game().RATIOY, .onComplete = quita(tiempoFuera_)});
  sonidos_.libera();
  const EstadoRonda& e = partida_->estado();
  const ResultadoRonda r{.dineroronda = e.dineroronda,
                         .monedasronda = e.monedasronda,
                         .losmultiples = e.losmultiples,
                         .RACHAMASLARGA = e.RACHAMASLARGA,
                         .textoObjetivo = partida_->textoObjetivo(),
                         .modo = partida_->ronda().ajustes().fila.modo,
                         .target = partida_->ronda().ajustes().fila.target,
                         .pasonivel = e.pasonivel};
  const Efectoscierre& cierre = efectoscierre();
  if (!cierre) {
    log::error("no round-end tally is built in; the round's result goes nowhere");
    return;
  }
  // The tally may hand back no group, and then nothing is inserted.
  if (auto grupo4 = cierre(context(), r)) group().insert(grupo4);
}

}  // namespace tovik::play
