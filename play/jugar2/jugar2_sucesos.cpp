// The round's start, clock, police count, time-up and water, drawn as the model reports.
#include "engine/app/app.hpp"
#include "engine/log.hpp"
#include "play/jugar2/arresto.hpp"
#include "play/jugar2/cierre_ronda.hpp"
#include "play/jugar2/jugar2.hpp"
#include "play/jugar2/textos.hpp"
#include "shell/data/formato.hpp"
#include "shell/data/game.hpp"

namespace tovik::play {

namespace {
using G = GeometriaTablero;
template <class T>
auto quita(const std::shared_ptr<T>& o) {
  return [h = engine::Handle<T>(o)] {
    if (auto x = h.lock()) x->removeSelf();
  };
}
}  // namespace

void Jugar2::dibujaSucesos(const std::vector<SucesoPartida>& sucesos) {
  for (const SucesoPartida& s : sucesos) {
    if (saliendo_) return;
    switch (s.kind) {
      case Suceso::FondoAtenua:
        transition(fondo_, {.time = 600, .delay = 100, .alpha = 0.5});
        break;
      case Suceso::SonidoTablero:
        sonidos_.suena(sonido::kBoard, 1);
        break;
      case Suceso::LataSube:
        lata_->isVisible = true;
        transition(lata_, {.time = 800, .y = H() + 30});
        break;
      case Suceso::MasDiez:
        masDiez();
        break;
      case Suceso::Reloj:
        reloj_->setText(std::to_string(s.a));
        // red and 5 px to the right from 9 down: once, not a further 5 px at each tick
        if (s.b) {
          reloj_->setFillColor(250 / 255.f, 0, 0);
          reloj_->x = relojX_ + 5;
        } else {
          reloj_->setFillColor(0, 0, 0);
          reloj_->x = relojX_;
        }
        break;
      case Suceso::Apurate:
        apurate();
        break;
      case Suceso::Destello:
        brillo(s.c, s.r);
        break;
      case Suceso::RelojOculto:
        reloj_->isVisible = false;
        break;
      case Suceso::SirenaSuena:
        sonidos_.suena(sonido::kSirena, 10, 100);
        break;
      case Suceso::SirenaBarre: {
        Obj luz = display().findByName("sirena");
        if (!luz) {
          luz = display().newImageRect(*tablero_, "centellaroja.png", 31, 7.5);
          luz->name = "sirena";
          luz->y = G::y(7) + 20;
        }
        luz->x = -200;
        transition(luz, {.time = 500, .x = 320 * game().RATIOX});
        transition(luz, {.time = 500, .delay = 500, .x = 0.0});
        break;
      }
      case Suceso::CuentaEmpieza:
        cuentaPolicias(s.a);
        break;
      case Suceso::ContadorPolicia:
      case Suceso::PlacaVuela:
        if (contadorPolicia_) contadorPolicia_->setText(s.texto);
        break;
      case Suceso::PlacaCrece:
        placa(s.c, s.r);
        break;
      case Suceso::Dinero:
        dinero_->setText(formato(s.valor));
        break;
      case Suceso::Monedas:
        monedas_->setText(formato(s.valor));
        break;
      case Suceso::TableroOculto:
        tablero_->isVisible = false;
        break;
      case Suceso::Arresto:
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
        return;
      case Suceso::AguaPrepara:
        preparaAgua();
        break;
      case Suceso::AguaEntra:
        transition(agua2_, {.time = 7500, .y = G::kAbajo + 50, .alpha = 0.8});
        transition(agua_, {.time = 2000, .delay = 7000, .alpha = 1.0});
        break;
      case Suceso::AguaDeriva: {
        const double ys = s.a / 1000.0;
        transition(agua_, {.time = 400, .y = G::kAbajo - 304 * ys / 2, .xScale = double(s.valor) / 1000.0, .yScale = ys});
        break;
      }
      case Suceso::AguaSonido:
        sonidos_.suena(sonido::kMovimientoAgua, 14);
        break;
      case Suceso::Arranque:
        especiales_->arrancaRonda();
        break;
    }
  }
}

void Jugar2::masDiez() {
  for (int k = 0; k < 2; ++k) {
    auto t = texto(group(), "+10", 130 + k, H() - 90, 30,
                   k == 0 ? engine::Color{239 / 255.f, 155 / 255.f, 9 / 255.f, 1} : engine::Color{1, 1, 1, 1});
    t->name = "masdiez";
    t->alpha = 0;
    transition(t, {.time = 1200, .delay = 1000, .xScale = 1.2, .yScale = 1.2, .alpha = 1.0});
    transition(t, {.time = 500, .delay = 2300, .y = 340.0, .alpha = 0.0, .onComplete = quita(t)});
  }
}

void Jugar2::apurate() {
  sonidos_.suena(sonido::kReloj, 1);
  auto g = display().newGroup(group());
  g->name = "apurate";
  const engine::Point desde = relojImg_->contentPosition();
  g->x = desde.x;
  g->y = desde.y;
  g->alpha = 0;
  g->xScale = g->yScale = 0.01;
  auto caja = display().newRoundedRect(*g, 0, 0, 240, 56, 10);
  caja->setFillColor(0.45f, 0.25f, 0.08f);
  caja->setStrokeColor(1, 1, 0);
  caja->strokeWidth = 3;
  texto(*g, textoJugar(40, idioma()), 0, 0, 26, {1, 1, 0, 1});
  transition(g, {.time = 270, .delay = 100, .x = 160.0, .y = 240.0, .xScale = 1.0, .yScale = 1.0, .alpha = 1.0});
  transition(g, {.time = 220, .delay = 900, .y = 20.0, .alpha = 0.0, .onComplete = quita(g)});
}

void Jugar2::cuentaPolicias(int n) {
  (void)n;
  policia_ = display().newGroup(group());
  policia_->name = "policias";
  policia_->y = 28 - 200;
  auto negro = display().newRect(*policia_, 160 * game().RATIOX, 250 * game().RATIOY, 320 * game().RATIOX,
                                 500 * game().RATIOY);
  negro->setFillColor(0, 0, 0, 0.8f);
  negro->addTouchListener([](const engine::TouchEvent&) { return true; });
  transition(policia_, {.time = 500, .y = 28.0});
  transition(tablero_, {.time = 500, .y = tablero_->y + 70});
  lata_->isVisible = false;
  iconosIzq_->isVisible = false;
  iconosDer_->isVisible = false;
  sonidos_.suena(sonido::kCinemaPolicia, 11, 100);
  auto poli = imagen(*policia_, "elpolicia.png", 137, 300, W() + 140, H() - 190);
  poli->xScale = -1;
  poli->alpha = 0;
  transition(poli, {.time = 200, .delay = 1000, .x = W() - 40 - 137 / 2.0, .alpha = 1.0});
  auto barra = imagen(*policia_, "titulo.png", 730 * 0.5, 78 * 0.75, W() / 2, 20);
  barra->tint = {160 / 255.f, 160 / 255.f, 160 / 255.f, 1};
  imagen(*policia_, "monedaplaca.png", 50, 47.5, W() / 2 - 140, 20)->name = "placabarra";
  contadorPolicia_ = texto(*policia_, "", W() / 2 + 10, 20, 20);
  contadorPolicia_->name = "contadorpolicia";
}

void Jugar2::placa(int c, int r) {
  if (!policia_) return;
  const engine::Point p = tablero_->localToContent({G::x(c), G::y(r) + 40});
  const engine::Point local = policia_->contentToLocal(p);
  auto b = imagen(*policia_, "monedaplaca.png", 100, 95, local.x, local.y);
  b->name = "placa";
  b->xScale = b->yScale = 0.4;
  b->alpha = 0;
  transition(b, {.time = 500, .xScale = 0.55, .yScale = 0.55, .alpha = 1.0});
  transition(b, {.time = 300, .delay = 500, .x = W() / 2 - 140, .y = 20.0, .xScale = 0.25, .yScale = 0.25,
                 .alpha = 0.0, .onComplete = quita(b)});
}

void Jugar2::finalLlamada(int k) {
  if (master().DEJADELLOVER) master().DEJADELLOVER();
  if (k == 0) {
    atenuador_ = display().newRect(group(), 160 + (W() - 320) / 2, 240 + (H() - 480) / 2, 700, 700);
    atenuador_->setFillColor(0, 0, 0);
    atenuador_->alpha = 0.3;
    atenuador_->name = "atenuador";
    transition(barra_, {.time = 500, .delay = 10, .y = -100.0, .alpha = 0.0});
    transition(iconosIzq_, {.time = 500, .delay = 10, .x = -800.0, .alpha = 0.0});
    transition(iconosDer_, {.time = 500, .delay = 10, .x = 800.0, .alpha = 0.0});
    const bool en = idioma() == 2;
    tiempoFuera_ = imagen(group(), en ? "time s up.png" : "se acabo el tiempo 01.png", 160, en ? 55.5 : 91, W() / 2,
                          470 * game().RATIOY);
    tiempoFuera_->name = "tiempofuera";
    transition(tiempoFuera_, {.time = 400, .delay = 10, .y = 440 * game().RATIOY});
    ocultaFin_->isVisible = false;
  }
  transition(lata_, {.time = 300, .y = H() + 200});
  transition(atenuador_, {.time = 3000, .alpha = 0.7});
}

void Jugar2::finalQuinta() {
  lata_->toFront();
  lata_->isVisible = true;
  if (tiempoFuera_) tiempoFuera_->isVisible = false;
  transition(lata_, {.time = 400, .delay = 10, .y = 400 * game().RATIOY});
  transition(tablero_, {.time = 400, .delay = 100, .alpha = 0.0});
}

void Jugar2::decision() {
  decidido_ = true;
  personajes_->removeSelf();
  tweens().cancelAll();
  transition(lata_, {.time = 800, .delay = 800, .y = 1300.0, .onComplete = quita(lata_)});
  if (tiempoFuera_) transition(tiempoFuera_, {.time = 800, .delay = 800, .y = 890 * game().RATIOY, .onComplete = quita(tiempoFuera_)});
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
  if (auto grupo4 = cierre(context(), r)) group().insert(grupo4);
}

void Jugar2::preparaAgua() {
  agua2_ = imagen(*tablero_, "agua2.png", 520, 121, 160 * game().RATIOX, H() + 80);
  agua2_->name = "agua2";
  agua2_->alpha = 0;
  agua2_->toBack();
  agua_ = imagen(*tablero_, "agua.png", 520, 304, 160 * game().RATIOX, G::kAbajo - 304 * partida_->aguaEscalaY() / 2);
  agua_->name = "agua";
  agua_->yScale = partida_->aguaEscalaY();
  agua_->alpha = 0;
}

}  // namespace tovik::play
