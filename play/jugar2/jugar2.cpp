/*
 * Runs the play scene: it turns the saved game record into a round, draws that round and leads out
 * of it. build creates the model first (partida_ with especiales_), then the views, and hooks a
 * frame callback. On each frame the model is advanced to the elapsed time and its queued events
 * are handed to the views; touches go the other way, through callbacks into the model. The flags
 * saliendo_ and decidido_ and the time suspendidoDesde_ hold the frame step back, and sal ends a
 * round that is left early.
 */
#include "play/jugar2/jugar2.hpp"

#include <cmath>

#include "engine/app/app.hpp"
#include "engine/device/device.hpp"
#include "engine/log.hpp"
#include "play/jugar2/cierre_ronda.hpp"
#include "play/jugar2/textos.hpp"
#include "shell/data/game.hpp"
#include "shell/data/niveles.hpp"
#include "shell/scene_registry.hpp"

namespace tovik::play {

namespace {

using G = GeometriaTablero;

// The level row as the level card left it in the record.
AjustesNivel ajustesDe(const Game& g) {
  AjustesNivel a;
  FilaNivel& f = a.fila;
  f.modo = g.modo;
  f.target = int(g.target);
  // The record's list counts from 0 and the row from 1, so the first value lands in dificultad[1].
  // At most five are copied, and a shorter list leaves the rest at their defaults.
  for (std::size_t i = 0; i < 5 && i < g.dificultad.valores.size(); ++i) f.dificultad[i + 1] = g.dificultad.valores[i];
  f.vcolores = g.vcolores.value_or(7);
  // The stone settings are taken only when the third value, the blocks, is above 0; otherwise the
  // row keeps its default. The police limit below follows the same pattern.
  if (f.dificultad[3] > 0 && g.dificultad.piedras) f.piedras = *g.dificultad.piedras;
  f.policia = g.policia.value_or(0);
  if (f.policia > 0 && g.limitepolicia) f.limitepolicia = *g.limitepolicia;
  f.agua = g.agua.value_or(0);
  for (std::size_t k = 1; k <= 8 && k <= g.unlock.size(); ++k) a.unlock[k] = g.unlock[k - 1];
  a.noep = g.NOEP.value_or(0);
  // Any language other than 2 counts as 1, here and in idioma().
  a.idioma = g.idioma == 2 ? 2 : 1;
  return a;
}

// The built-in row of the level being played, for a record whose row cannot make a board.
FilaNivel respaldoDe(const Game& g) {
  FilaNivel f;
  const auto fila = niveles::fila(g.levelcompleto);
  // A level without a built-in row yields a default-constructed one.
  if (!fila) return f;
  f.modo = fila->modo;
  f.target = fila->target;
  // These three slots show what the numbered difficulty values hold: 1 no power-ups, 2 changing
  // coins, 3 blocks.
  f.dificultad[1] = fila->noep;
  f.dificultad[2] = fila->cambiantes;
  f.dificultad[3] = fila->bloques;
  f.vcolores = fila->colores;
  if (fila->bloques > 0) f.piedras = fila->piedras;
  f.policia = fila->policia;
  if (fila->policia > 0) f.limitepolicia = fila->limitepolicia;
  f.agua = fila->agua;
  return f;
}

std::int64_t suma(const std::vector<std::int64_t>& v) {
  std::int64_t s = 0;
  for (auto x : v) s += x;
  return s;
}

especiales::ConfigEspeciales configEspeciales(const Game& g) {
  especiales::ConfigEspeciales c;
  // As in ajustesDe, lists counted from 0 become tables counted from 1, and entries the record
  // lacks keep their defaults.
  for (std::size_t k = 1; k <= 8 && k <= g.deshabilitado.size(); ++k) c.deshabilitado[k] = g.deshabilitado[k - 1];
  for (std::size_t n = 1; n <= 5 && n <= g.valorllenado.size(); ++n) c.valorllenado[n] = g.valorllenado[n - 1];
  // Never below 1, so a record holding 0 gives 1.
  c.probabilidadespecial = std::max(1, g.probabilidadespecial);
  for (std::size_t k = 1; k <= 10 && k <= g.REGALO.size(); ++k) c.regalo[k] = g.REGALO[k - 1];
  c.bombas = g.bombas;
  c.levelcompleto = g.levelcompleto;
  c.idioma = g.idioma == 2 ? 2 : 1;
  return c;
}

}  // namespace

Jugar2::Jugar2(shell::AppContext& context, ReglasRonda reglas)
    : Scene(context), reglas_(reglas), sonidos_(context.audio, context.game),
      pincel_(context, lifetime(), group(), sonidos_) {}

// After sal the sounds and power-ups have already been let go, so libera and sale are called a
// second time here and must bear it.
Jugar2::~Jugar2() {
  sonidos_.libera();
  dejaPoderes();
  // A tally drawn over this round and not left by its play button goes with it.
  if (decidido_) descartaCierre(context());
}

int Jugar2::idioma() { return game().idioma == 2 ? 2 : 1; }

void Jugar2::build(const shell::SceneParams& params) {
  // Zero point of the round's time: cuadro measures everything from here.
  inicioMs_ = app().nowMs();
  const Game& g = game();
  // Police and water sounds are loaded only when the rules allow hazards and the level has them.
  sonidos_.carga(reglas_.peligros && g.policia.value_or(0) > 0, reglas_.peligros && g.agua.value_or(0) > 0);
  creaPartida(params);
  // The views take references from the model, so creaPartida has to come first; the events queued
  // during creation can be drawn only once the views exist.
  creaPartes();
  for (const auto& aviso : partida_->ronda().avisos()) log::warn(aviso);
  dibujaEventos(partida_->ronda().tomaEventos());
  dibujaSucesos(partida_->tomaSucesos());
  app().onFrame([this](double now) { cuadro(now); }, lifetime());
  // The round stands while the app is suspended, as the game's timers do.
  app().input().addSystemListener(
      [this](const engine::SystemEvent& e) {
        // A second suspend without a resume between them keeps the first time, so the whole gap is
        // counted.
        if (e.type == engine::SystemEventType::ApplicationSuspend && !suspendidoDesde_) {
          suspendidoDesde_ = app().nowMs();
        } else if (e.type == engine::SystemEventType::ApplicationResume && suspendidoDesde_) {
          // The start moves forward by the time spent away. Started at 1000, suspended at 5000 and
          // resumed at 9000, it becomes 5000, and the round goes on at 4000 ms.
          inicioMs_ += app().nowMs() - *suspendidoDesde_;
          suspendidoDesde_.reset();
        }
      },
      lifetime());
}

// Copies what the round needs out of the record, then builds the power-ups and the round around
// each other.
void Jugar2::creaPartida(const shell::SceneParams& params) {
  const Game& g = game();
  ConfigPartida cfg;
  cfg.primeravez = params.primeravez;
  cfg.android = context().device.platformName() == "android";
  cfg.lata = g.lata;
  cfg.ex7 = master().ronda().ex7.value_or(false);
  cfg.totalR = suma(g.Rnegocios);
  cfg.totalM = suma(g.Mnegocios);
  cfg.lujosB = g.lujosB;
  cfg.lujosM = g.lujosM;
  AjustesNivel ajustes = ajustesDe(g);
  ajustes.reglas = reglas_;
  // Without power-up rules (the tutorial) the level row's "no power-ups" entry stands
  // for NOEP: it keeps the icons out and the drill bar from growing.
  if (!reglas_.poderes) ajustes.noep = g.dificultad.valores.empty() ? 0 : g.dificultad.valores[0];
  especiales_ = std::make_unique<especiales::Especiales>(ajustes, configEspeciales(g));
  // Power-ups and round need each other: the hooks of the first go into the constructor of the
  // second, and only then can conecta hand the finished round back. The order cannot be swapped.
  partida_ = std::make_unique<Partida>(ajustes, respaldoDe(g), app().random(), cfg, especiales_->ganchos());
  especiales_->conecta(partida_->ronda());
}

// The layers from the back: the can's touch area, the background, the can, the
// flashing background, the board, the top bar, the board's effects, the characters
// and icons, the pause panel's halves, the confirm box, the rockets' count.
void Jugar2::creaPartes() {
  Pincel& p = pincel_;
  const Game& g = game();
  CapasHud hud;
  CapasPoderes poderes;
  CapasPausa capasPausa;
  hud.zona = p.capa("zonapausa", false);
  static const char* const orden[6] = {"5", "4", "6", "2", "1", "3"};
  // A background number outside 1 to 6 falls back to 1. The table then gives the file's number: 3
  // picks "Fondo 6.png", 1 picks "Fondo 5.png", each after the record's prefix.
  const int f = g.fondo >= 1 && g.fondo <= 6 ? g.fondo : 1;
  fondo_ = p.imagen(group(), g.SUF + "Fondo " + orden[f - 1] + ".png", W(), H(), W() / 2, H() / 2,
                    engine::ImageFolder::Documents);
  fondo_->name = "fondo";
  hud.lata = p.capa("capalata", false);
  poderes.colores = p.capa("GRUPOCOLORES", false);
  auto tablero = p.capa("tablero", true);
  hud.barra = p.capa("barra", true);
  poderes.disparos = p.capa("disparos", true);
  poderes.cohetes = p.capa("cohetes", true);
  poderes.bomba = p.capa("bomba", true);
  poderes.pintura = p.capa("pintura", true);
  poderes.chorreo = p.capa("chorreo", true);
  auto escombros = p.capa("escombros", true);
  poderes.personajes = p.capa("personajes", false);
  poderes.iconosIzq = p.capa("iconos1", false);
  poderes.iconosDer = p.capa("iconos2", false);
  capasPausa.ayudaExtra = p.capa("ayudaextra", false);
  capasPausa.panel = p.capa("panelpausa", false);
  capasPausa.dialogo = p.capa("dialogo", false);
  poderes.cuentaCohetes = p.capa("cuentacohetes", false);

  hud_ = std::make_unique<Hud>(p, hud);
  if (reglas_.reloj == TipoReloj::Quieto) hud_->ocultaReloj();  // digits never shown
  hud_->alPausar = [this] {
    const EstadoRonda& st = partida_->estado();
    // No pause while the board is already held, a power-up is running or the round is over.
    if (!saliendo_ && !st.tablerodetenido && !st.especialactivo && !st.finronda) pausa();
  };
  hud_->alBarajar = [this] {
    if (!saliendo_ && !partida_->estado().finronda) partida_->ronda().pulsaBarajar();
  };

  // The board asks the can for its x, and the power-ups and the water need the board's group, so
  // the parts are created in this order.
  tablero_ = std::make_unique<VistaTablero>(p, partida_->ronda(), tablero, escombros, hud_->lataX());
  tablero_->alTocar = [this](engine::Point q, engine::TouchPhase fase) { tocaTablero(q, fase); };
  tablero_->alLlegarALata = [this] {
    if (!partida_->estado().finronda) hud_->sacudeLata();
  };

  // The eighth unlock entry is the drill; a record with fewer entries counts as locked.
  const bool taladro = g.unlock.size() >= 8 && g.unlock[7] > 0;
  poderes_ = std::make_unique<VistaPoderes>(p, poderes, tablero_->grupo(), *especiales_, partida_->estado(),
                                            especiales_->nucleo().sinEspeciales(), taladro);
  poderes_->iconosEsperan();
  // Without power-up rules (the tutorial) the icons are shown but inert, and the drill
  // bar shows whenever the drill is unlocked, whatever the level.
  if (!reglas_.poderes) {
    poderes_->iconosInertes();
    poderes_->muestraBarra(taladro);
  }
  // bombaDeReserva goes through this hook and refuses to spend a bomb when it is empty. The number
  // passed is ignored here.
  lanzaBomba = [this](int) {
    if (especiales_) especiales_->lanzaBombaDeReserva();
  };

  agua_ = std::make_unique<VistaAgua>(p, tablero_->grupo());

  pausa_ = std::make_unique<PanelPausa>(p, capasPausa, [this] { return partida_->estado().tablerodetenido; },
                                        reglas_.pausa);
  pausa_->alJugar = [this] {
    if (!saliendo_) reanuda(true);
  };
  pausa_->alBomba = [this] {
    if (!saliendo_) bombaDeReserva();
  };
  pausa_->alIdioma = [this] { cambiaIdioma(); };
  pausa_->alSalir = [this](int hacia, const engine::TouchEvent& e) { confirma(hacia, e); };
}

void Jugar2::escribeContadores() {
  hud_->dinero(partida_->estado().dineroronda);
  hud_->monedas(partida_->estado().monedasronda);
}

// One frame: advance the model, draw what it reports, then bring the shared flags and the record
// up to date.
void Jugar2::cuadro(double nowMs) {
  if (!partida_ || decidido_ || saliendo_ || suspendidoDesde_) return;
  // Time is taken from the start, not summed frame by frame, so rounding to whole milliseconds
  // does not pile up: frames at 16.7 and 33.4 advance 16 and then 17.
  const auto objetivo = std::int64_t(nowMs - inicioMs_);
  if (objetivo > partida_->ahora()) partida_->advance(objetivo - partida_->ahora());
  dibujaEventos(partida_->ronda().tomaEventos());
  dibujaSucesos(partida_->tomaSucesos());
  dibujaEspeciales(especiales_->tomaEventos());
  poderes_->escuchaSacudidas();
  // saliendo_ is tested again because a sal during the drawing above must not be followed by the
  // flag being set once more.
  master().ronda().TALADRANDO = !saliendo_ && poderes_->taladrando();
  guardaRegalos();
}

void Jugar2::tocaTablero(engine::Point q, engine::TouchPhase fase) {
  if (saliendo_ || partida_->estado().finronda) return;
  // The water has first claim on a touch, but only at its start; a touch it takes does not reach
  // the coins in that phase.
  if (fase == engine::TouchPhase::Began && partida_->aguaVisible() && agua_->toma(q.y, partida_->aguaEscalaY())) return;
  const auto celda = G::celda(q.x, q.y);
  // Points outside the grid are dropped, whatever the phase.
  if (!celda) return;
  // Cancelled is the starting value, so a phase the switch does not name ends the gesture in the
  // model.
  Fase f = Fase::cancelled;
  switch (fase) {
    case engine::TouchPhase::Began:
      f = Fase::began;
      break;
    case engine::TouchPhase::Moved:
      f = Fase::moved;
      break;
    case engine::TouchPhase::Ended:
      f = Fase::ended;
      break;
    default:
      break;
  }
  partida_->ronda().tocaMoneda(celda->c, celda->r, f);
}

void Jugar2::pausa() {
  // Round and power-ups keep separate clocks of activity, so both have to be stopped here and both
  // restarted in reanuda.
  partida_->ronda().pausa();
  especiales_->pausa();
  poderes_->muestraPersonajes(false);
  alPausar(true);
  pausa_->abre();
  hud_->lataFuera();
}

// conSonido also tells who resumes: true for the play button, false for a bomb from stock. The
// power-ups go on at once, but the board stays held until the panel's closing callback runs.
void Jugar2::reanuda(bool conSonido) {
  especiales_->reanuda();
  poderes_->muestraPersonajes(true);
  alPausar(false);
  pausa_->cierra(conSonido, [this, conSonido] {
    hud_->lataVuelve();
    // live and scanned in one step; the bomb's own sequence scans for itself
    if (conSonido) {
      partida_->ronda().reanuda();
    } else {
      partida_->estado().tablerodetenido = false;
    }
  });
}

void Jugar2::bombaDeReserva() {
  if (game().bombas <= 0) return;
  // Checked before the stock is reduced, so a missing hook costs the player no bomb.
  if (!lanzaBomba) {
    log::once("jugar2:bomba", "the bomb from stock needs the power-up rules; the touch is ignored");
    return;
  }
  --game().bombas;
  reanuda(false);
  lanzaBomba(5);
}

void Jugar2::cambiaIdioma() {
  Game& g = game();
  // A toggle: 2 becomes 1, anything else becomes 2.
  g.idioma = g.idioma == 2 ? 1 : 2;
  pausa_->escribeTextos();
  partida_->ronda().cambiaIdioma(idioma());  // the target text
  // The new target text is fetched and drawn now instead of on the next frame.
  dibujaEventos(partida_->ronda().tomaEventos());
  hud_->escribeEtiquetas();
  escribeContadores();
  alCambiarIdioma();
}

void Jugar2::confirma(int hacia, const engine::TouchEvent& e) {
  if (saliendo_) return;
  // The rest of this touch belongs to nobody: its ended phase must not press a button
  // of the scene that opens next.
  auto traga = std::make_shared<engine::Rect>();
  traga->name = "tragatoque";
  // A weak pointer, because the listener belongs to the rectangle itself and a shared one would
  // form a cycle.
  traga->addTouchListener([t = std::weak_ptr<engine::Rect>(traga)](const engine::TouchEvent& ev) {
    if (ev.phase == engine::TouchPhase::Ended || ev.phase == engine::TouchPhase::Cancelled)
      if (auto r = t.lock()) r->removeSelf();
    return true;
  });
  // It goes on the stage rather than in this scene's group, since it has to outlast the scene
  // until the finger lifts. Focus must be set before sal runs.
  display().stage().insert(traga);
  app().input().setFocus(traga, e.id);
  if (hacia == 1) {
    sal("menu");
  } else {
    // Repeating with no sustento left leads to the vending machine instead of a new round.
    sal(game().sustento <= 0 ? "vendingmachine" : destinoRepetir());
  }
}

// Events that concern the frame, the icons or the goal are handled here; the rest go to the board.
// DropIn goes to all three, so that board, bar and icons enter together.
void Jugar2::dibujaEventos(const std::vector<Event>& eventos) {
  for (const Event& e : eventos) {
    switch (e.kind) {
      case EventKind::DropIn:
        tablero_->dibuja(e);
        hud_->entra();
        poderes_->iconosEntran();
        break;
      case EventKind::Counters:
        escribeContadores();
        break;
      case EventKind::TargetText:
        meta(e.texto, e.a);
        break;
      case EventKind::GoalReached:
        efectoRayo();
        break;
      case EventKind::ShuffleButtonGone:
        hud_->sacaBarajar(e.ms);
        break;
      case EventKind::ShuffleWiggle:
        hud_->meneaBarajar();
        break;
      default:
        tablero_->dibuja(e);
        break;
    }
  }
}

void Jugar2::dibujaEspeciales(const std::vector<especiales::EventoEspecial>& eventos) {
  using especiales::Efecto;
  for (const auto& e : eventos) {
    // Tested per event, because one of them may lead out of the scene; the remaining ones are then
    // dropped.
    if (saliendo_) return;
    switch (e.kind) {
      case Efecto::OcultaBarras:
        hud_->ocultaLata(e.ms);
        poderes_->ocultaIconos(e.ms, e.b == 0);
        break;
      case Efecto::Dinero:
        hud_->dinero(e.a);
        break;
      case Efecto::MasTres:
        hud_->masTres(e.a);
        break;
      case Efecto::RelojCongelado:
        hud_->congela(e.a != 0, e.ms, e.delay);
        break;
      case Efecto::Temblor:
        tablero_->desplaza(e.x, e.y);
        break;
      case Efecto::Pintada:
        tablero_->pintada(e.c, e.r, e.a);
        break;
      case Efecto::PinturaFija:
        tablero_->pinta(e.c, e.r, e.a);
        break;
      case Efecto::Escenario:
        // The event carries a percentage: 60 gives an alpha of 0.6.
        fondo_->alpha = e.a / 100.0;
        break;
      case Efecto::TextoMedidor:
        pausa_->llenado(e.a, e.texto);
        break;
      default:
        poderes_->dibuja(e);
        break;
    }
  }
}

// EFECTORAYO: the goal is reached.
void Jugar2::efectoRayo() {
  partida_->estado().NADAMAS = true;
  hud_->apagaCongelado();
  tablero_->rayo();
}

void Jugar2::dejaPoderes() {
  // If the scene goes before the views were built, there is no poderes_ and the rules are ended
  // directly.
  if (poderes_) poderes_->sale();
  else if (especiales_) especiales_->sale();
  master().ronda().TALADRANDO = false;
}

// Gifts fired in the round are used up in the record.
void Jugar2::guardaRegalos() {
  if (!especiales_ || !reglas_.poderes) return;  // a round without power-ups uses up no gift
  auto& regalo = game().REGALO;
  // Only entries 1 to 8 are written back, although ten are read in; 9 and 10 keep the record's
  // values. This changes the record in memory and does not save it.
  for (std::size_t k = 1; k <= 8 && k <= regalo.size(); ++k) regalo[k - 1] = especiales_->config().regalo[k];
}

// Every way out but the hand-over: the scene's own timers and transitions end with
// it when it is left; the round's scheduler is stopped here.
void Jugar2::sal(const std::string& destino) {
  if (saliendo_) return;
  // Set before anything else, so the frame step, the touches and a second call all stop here, even
  // if one of the steps below leads back into them.
  saliendo_ = true;
  alSalir();
  // The gifts are read back before the power-ups are shut down.
  guardaRegalos();
  dejaPoderes();
  partida_->ronda().programador().cancelAll();
  sonidos_.libera();
  leaveTo(destino);
}

void Jugar2::arresto() {
  // The police counter may not exist, for instance when the round has shown none; leaving does not
  // depend on it.
  if (contadorPolicia_) contadorPolicia_->setText(elige(kArrestado, idioma()));
  sal("arrestado");
}

// programaArresto compares the current scene with this same name, so the two must change together.
TOVIK_SCENE("jugar2", Jugar2)

}  // namespace tovik::play
