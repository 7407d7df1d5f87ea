#include "play/jugar2/jugar2.hpp"

#include <cmath>

#include "engine/app/app.hpp"
#include "engine/device/device.hpp"
#include "engine/log.hpp"
#include "play/jugar2/arresto.hpp"
#include "play/jugar2/textos.hpp"
#include "shell/data/formato.hpp"
#include "shell/data/game.hpp"
#include "shell/data/niveles.hpp"
#include "shell/scene_registry.hpp"

namespace tovik::play {

namespace {

// The level row as the level card left it in the record.
AjustesNivel ajustesDe(const Game& g) {
  AjustesNivel a;
  FilaNivel& f = a.fila;
  f.modo = g.modo;
  f.target = int(g.target);
  for (std::size_t i = 0; i < 5 && i < g.dificultad.valores.size(); ++i) f.dificultad[i + 1] = g.dificultad.valores[i];
  f.vcolores = g.vcolores.value_or(7);
  if (f.dificultad[3] > 0 && g.dificultad.piedras) f.piedras = *g.dificultad.piedras;
  f.policia = g.policia.value_or(0);
  if (f.policia > 0 && g.limitepolicia) f.limitepolicia = *g.limitepolicia;
  f.agua = g.agua.value_or(0);
  for (std::size_t k = 1; k <= 8 && k <= g.unlock.size(); ++k) a.unlock[k] = g.unlock[k - 1];
  a.noep = g.NOEP.value_or(0);
  a.idioma = g.idioma == 2 ? 2 : 1;
  return a;
}

// The built-in row of the level being played, for a record whose row cannot make a board.
FilaNivel respaldoDe(const Game& g) {
  FilaNivel f;
  const auto fila = niveles::fila(g.levelcompleto);
  if (!fila) return f;
  f.modo = fila->modo;
  f.target = fila->target;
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

}  // namespace

std::optional<Celda> GeometriaTablero::celda(double px, double py) {
  const int c = int(std::floor((px - (160 - 3.5 * kCelda)) / kCelda)) + 1;
  const int r = int(std::floor((py - kArriba) / kCelda)) + 1;
  if (!Tablero::dentro(c, r)) return std::nullopt;
  return Celda{c, r};
}

Jugar2::Jugar2(shell::AppContext& context) : Scene(context), rng_(context.app.random()), sonidos_(context.audio, context.game) {}

Jugar2::~Jugar2() {
  sonidos_.libera();
  if (especiales_) especiales_->sale();
  master().TALADRANDO = false;
}

int Jugar2::idioma() { return game().idioma == 2 ? 2 : 1; }

void Jugar2::build(const shell::SceneParams& params) {
  primeravez_ = params.primeravez;
  inicioMs_ = app().nowMs();
  const Game& g = game();
  sonidos_.carga(g.policia.value_or(0) > 0, g.agua.value_or(0) > 0);
  creaCapas();
  creaPartida(params);
  app().onFrame([this](double now) { cuadro(now); }, lifetime());
  // The round stands while the app is suspended, as the game's timers do.
  app().input().addSystemListener(
      [this](const engine::SystemEvent& e) {
        if (e.type == engine::SystemEventType::ApplicationSuspend && !suspendidoDesde_) {
          suspendidoDesde_ = app().nowMs();
        } else if (e.type == engine::SystemEventType::ApplicationResume && suspendidoDesde_) {
          inicioMs_ += app().nowMs() - *suspendidoDesde_;
          suspendidoDesde_.reset();
        }
      },
      lifetime());
}

Jugar2::Grp Jugar2::capa(const std::string& nombre, bool centrada) {
  auto g = display().newGroup(group());
  g->name = nombre;
  if (centrada) {
    g->x = (W() - 320) / 2;
    g->y = (H() - 480) / 2;
  }
  return g;
}

Jugar2::Txt Jugar2::texto(engine::Group& g, const std::string& s, double x, double y, double size, engine::Color color,
                          engine::TextAlign align) {
  return display().newText(g, {.text = s, .font = master().fuente, .fontSize = size, .x = x, .y = y, .align = align,
                               .color = color});
}

Jugar2::Obj Jugar2::imagen(engine::Group& g, const std::string& file, double w, double h, double x, double y,
                           engine::ImageFolder folder) {
  auto i = display().newImageRect(g, file, w, h, folder);
  i->x = x;
  i->y = y;
  return i;
}

void Jugar2::creaCapas() {
  // the pause hotspot, backmost: a touch there that nothing above takes pauses
  hotspot_ = display().newRect(group(), W() / 2, H() - 28, 122, 56);
  hotspot_->alpha = 0.01;
  hotspot_->name = "pausa";
  hotspot_->addTouchListener([this](const engine::TouchEvent& e) { return tocaBoton("pausa", e, *hotspot_); });
  creaFondo();
  creaLata();
  colores_ = capa("GRUPOCOLORES", false);
  tablero_ = capa("tablero", true);
  auto marco = display().newRoundedRect(*tablero_, 160, GeometriaTablero::kArriba + 3.5 * GeometriaTablero::kCelda,
                                        7 * GeometriaTablero::kCelda + 8, 7 * GeometriaTablero::kCelda + 8, 8);
  marco->setFillColor(0, 0, 0, 0.35f);
  marco->name = "marcotablero";
  marco->addTouchListener([this](const engine::TouchEvent& e) { return tocaTablero(e); });
  creaBarra();
  static const char* const nombres[8] = {"disparos", "cohetes", "bomba", "pintura", "chorreo", "escombros", "libre1", "libre2"};
  for (std::size_t i = 0; i < efectos_.size(); ++i) efectos_[i] = capa(nombres[i], true);
  personajes_ = capa("personajes", false);
  iconosIzq_ = capa("iconos1", false);
  iconosDer_ = capa("iconos2", false);
  ayudaExtra_ = capa("ayudaextra", false);
  panelPausa_ = capa("panelpausa", false);
  creaPanelPausa();
  ocultaFin_ = capa("ocultafin", false);
  dialogo_ = capa("dialogo", false);
  creaDialogo();
  cohetes_ = capa("cuentacohetes", false);
}

void Jugar2::creaFondo() {
  static const char* const orden[6] = {"5", "4", "6", "2", "1", "3"};
  const int f = game().fondo >= 1 && game().fondo <= 6 ? game().fondo : 1;
  fondo_ = imagen(group(), game().SUF + "Fondo " + orden[f - 1] + ".png", W(), H(), W() / 2, H() / 2,
                  engine::ImageFolder::Documents);
  fondo_->name = "fondo";
}

void Jugar2::creaLata() {
  lata_ = imagen(group(), "mano2lata0" + std::to_string(game().lata) + ".png", 120, 160, 70, H() + 200);
  lata_->name = "lata";
  lata_->isVisible = false;
}

void Jugar2::creaBarra() {
  barra_ = capa("barra", true);
  barra_->y -= 120;  // waits above the screen until the board drops in
  barra_->isVisible = false;
  imagen(*barra_, "marco.png", 320, 92, 160, 46)->name = "marco";
  auto sombra = imagen(*barra_, "timer.png", 52, 52, 34, 44);
  sombra->tint = {0.2f, 0.2f, 0.2f, 1};
  sombra->alpha = 0.5;
  relojImg_ = imagen(*barra_, "timer.png", 50, 50, 34, 42);
  relojImg_->name = "pausa";
  relojImg_->addTouchListener([this](const engine::TouchEvent& e) { return tocaBoton("reloj", e, *relojImg_); });
  relojX_ = 34;
  reloj_ = texto(*barra_, "60", relojX_, 44, 18, {0, 0, 0, 1});
  reloj_->name = "reloj";
  imagen(*barra_, "cash.png", 16, 16, 78, 18);
  dinero_ = texto(*barra_, "0", 90, 18, 14, {77 / 255.f, 1, 0, 1}, engine::TextAlign::Left);
  dinero_->name = "dineroronda";
  dinero_->anchorX = 0;  // the counters grow to the right, away from their icons
  imagen(*barra_, "centavo.png", 16, 16, 78, 38);
  monedas_ = texto(*barra_, "0", 90, 38, 14, {1, 1, 0, 1}, engine::TextAlign::Left);
  monedas_->name = "monedasronda";
  monedas_->anchorX = 0;
  const engine::Color sombraColor{88 / 255.f, 35 / 255.f, 4 / 255.f, 1};
  objetivoSombra_ = texto(*barra_, "", 71, 64, 11, sombraColor, engine::TextAlign::Left);
  objetivo_ = texto(*barra_, "", 70, 63, 11, {1, 1, 1, 1}, engine::TextAlign::Left);
  meta_ = texto(*barra_, "", 175, 63, 11);
  meta_->name = "objetivo";
  nivelSombra_ = texto(*barra_, "", 196, 19, 12, sombraColor, engine::TextAlign::Left);
  nivel_ = texto(*barra_, "", 195, 18, 12, {1, 1, 1, 1}, engine::TextAlign::Left);
  nivel_->name = "nivel";
  barajarBoton_ = imagen(*barra_, "unlockstore9.png", 62, 30, 284, 44);
  barajarBoton_->name = "barajar";
  barajar_ = texto(*barra_, "", 284, 44, 10);
  barajarBoton_->addTouchListener([this](const engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Began) {
      sonidos_.suena(sonido::kBotones);
      if (!partida_->estado().finronda) partida_->ronda().pulsaBarajar();
    }
    return true;
  });
  escribeEtiquetas();
}

void Jugar2::escribeEtiquetas() {
  const int i = idioma();
  objetivo_->setText(textoJugar(19, i));
  objetivoSombra_->setText(textoJugar(19, i));
  nivel_->setText(textoJugar(20, i) + std::to_string(game().levelcompleto));
  nivelSombra_->setText(nivel_->text());
  barajar_->setText(elige(kBarajar, i));
}

void Jugar2::escribeContadores() {
  dinero_->setText(formato(partida_->estado().dineroronda));
  monedas_->setText(formato(partida_->estado().monedasronda));
}

void Jugar2::creaPartida(const shell::SceneParams& params) {
  const Game& g = game();
  ConfigPartida cfg;
  cfg.primeravez = params.primeravez;
  cfg.android = context().device.platformName() == "android";
  cfg.lata = g.lata;
  cfg.ex7 = master().ex7.value_or(false);
  cfg.totalR = suma(g.Rnegocios);
  cfg.totalM = suma(g.Mnegocios);
  cfg.lujosB = g.lujosB;
  cfg.lujosM = g.lujosM;
  const AjustesNivel ajustes = ajustesDe(g);
  especiales_ = std::make_unique<especiales::Especiales>(ajustes, configEspeciales());
  partida_ = std::make_unique<Partida>(ajustes, respaldoDe(g), rng_, cfg, especiales_->ganchos());
  especiales_->conecta(partida_->ronda());
  creaEspeciales();
  for (const auto& aviso : partida_->ronda().avisos()) log::warn(aviso);
  dibujaEventos(partida_->ronda().tomaEventos());
  dibujaSucesos(partida_->tomaSucesos());
}

void Jugar2::cuadro(double nowMs) {
  if (!partida_ || decidido_ || saliendo_ || suspendidoDesde_) return;
  const auto objetivo = std::int64_t(nowMs - inicioMs_);
  if (objetivo > partida_->ahora()) partida_->advance(objetivo - partida_->ahora());
  dibujaEventos(partida_->ronda().tomaEventos());
  dibujaSucesos(partida_->tomaSucesos());
  dibujaEspeciales(especiales_->tomaEventos());
  escuchaSacudidas();
  guardaRegalos();
}

void Jugar2::sal(const std::string& destino) {
  if (saliendo_) return;
  saliendo_ = true;
  guardaRegalos();
  dejaEspeciales();
  tweens().cancelAll();
  partida_->ronda().programador().cancelAll();
  sonidos_.libera();
  leaveTo(destino);
}

void Jugar2::arresto() {
  if (contadorPolicia_) contadorPolicia_->setText(elige(kArrestado, idioma()));
  sal("arrestado");
}

TOVIK_SCENE("jugar2", Jugar2)

}  // namespace tovik::play
