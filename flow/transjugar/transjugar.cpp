/*
 * Opens the level card and carries it through to the round. build() lets the rules decide what
 * this opening brings, then shows the end-of-levels note, leaves for the vending machine, shows a
 * gift, or builds the panel; the gift's button leads on to that same panel. The saliendo_ latch is
 * shared by the exits, so once one has begun the buttons that test it ignore further taps. PLAY
 * works in two steps, a preview on a copy and then the real charge when the title has gone.
 */
#include "flow/transjugar/transjugar.hpp"

#include <utility>

#include "engine/app/app.hpp"
#include "engine/device/device.hpp"
#include "engine/log.hpp"
#include "flow/rules/hambre.hpp"
#include "flow/rules/regalos.hpp"
#include "flow/rules/tarjeta.hpp"
#include "flow/transjugar/ayuda_tarjeta.hpp"
#include "flow/lienzo.hpp"
#include "flow/transjugar/escenario.hpp"
#include "flow/transjugar/pelicula_policia.hpp"
#include "shell/data/game.hpp"
#include "shell/scene_registry.hpp"
#include "shell/table_files.hpp"

namespace tovik::flow {

namespace {
constexpr const char* kArchivoNiveles = "zidevuda.json";
}  // namespace

// One counter for the whole program, not one per card. A late network reply compares the visit
// number it was sent with against this, and is dropped if another card has opened since.
TurnoTarjeta& turnoTarjeta() {
  static TurnoTarjeta turno;
  return turno;
}

// Order matters: the rules run before anything is drawn, and capas() must come before the police,
// gift and panel steps, which draw into its groups. Police and rain are handled before the vending
// machine exit, so they take place even when the card leaves at once.
void Transjugar::build(const shell::SceneParams&) {
  visita_ = turnoTarjeta().nuevaVisita();
  enLinea_ = master().internet();

  const auto archivo = context().tables.loadTable(kArchivoNiveles);
  const auto apertura = abrirTarjeta(game(), archivo, app().random());
  if (apertura.filaMala) {
    log::warn("level " + std::to_string(game().levelcompleto) + ": downloaded row unusable, built-in row used");
  }
  if (apertura.finDeNiveles) {
    finDeNiveles();
    return;
  }

  auto abrir = loadSound("toviksounds/FX2 - Menu Transiciones.mp3");
  sonidoClic_ = loadSound("toviksounds/Fx1 - Botones.mp3");
  if (game().efectos == 1) context().audio.play(abrir);

  capas();

  if (apertura.policia == Policia::Pelicula) {
    // Captures the context and not this, because the film can outlast the card. For the same
    // reason the help it opens is not handed to ownLayer(), unlike the rain help below.
    peliculaPolicia(context(), [&contexto = context()] { pedirAyuda(contexto, "policia"); });
  } else if (apertura.policia == Policia::Caminata) {
    caminataPolicia();
  }

  if (apertura.lluvia.llueve) {
    if (master().animaciondelluvia) {
      master().animaciondelluvia();
    } else {
      log::warn("no rain service attached; the water level starts dry");
    }
  }
  // The card's advice goes with the card: never left over the menu or its dialogs.
  if (apertura.lluvia.abrirAyuda) ownLayer(pedirAyuda(context(), "lluvia"));

  // Tested before the gift, so neither the gift nor the panel is built when the player is sent to
  // the machine.
  if (apertura.maquinaComida) {
    salirA("vendingmachine");
    return;
  }
  if (apertura.regalo) {
    pantallaRegalo(*apertura.regalo);
  } else {
    construirPanelTarjeta();
  }
}

// Runs before capas(), so none of the card's groups exist here and the note goes straight into the
// scene's group.
void Transjugar::finDeNiveles() {
  auto& d = display();
  auto aviso = lienzo::texto(d, group(), std::string(kFinDeNiveles(game().idioma)),
                     {.tamano = 18, .x = contentWidth() / 2, .y = contentHeight() / 2, .caja = 280,
                      .fuente = master().fuente});
  aviso->name = "end of levels";
  after(kEsperaFinDeNivelesMs, [this] { salirA("menu"); });
}

// Creation order is stacking order: the banner lies under the panel and comes into view as the
// panel fades, while the overlay and gift lie over both.
void Transjugar::capas() {
  auto& d = display();
  const double w = contentWidth(), h = contentHeight();
  auto fondo = d.newImageRect(group(), fondoDelEscenario(game()), w, h, engine::ImageFolder::Documents);
  fondo->x = w / 2;
  fondo->y = h / 2;
  auto veil = d.newRect(group(), w / 2, h / 2, w, h);
  veil->fill = {0, 0, 0, 1};
  veil->alpha = 0.6;

  // Centres a 320 by 480 design area, so the rest of the card can use fixed coordinates. A 360 by
  // 640 screen gives offsets of 20 and 80.
  const double dx = (w - 320) / 2, dy = (h - 480) / 2;
  auto capa = [&](const char* nombre) {
    auto g = d.newGroup(group());
    g->name = nombre;
    g->x = dx;
    g->y = dy;
    return g;
  };
  banner_ = capa("goal banner");
  panel_ = capa("card panel");
  panel_->alpha = 0;
  titulo_ = capa("title group");
  // Replaces the centring offset, parking the title above the screen until entrada().
  titulo_->y = -200;
  overlay_ = capa("card overlay");
  regalo_ = capa("gift group");
}

// The policeman walks past the card's bottom left corner; timed from the opening.
void Transjugar::caminataPolicia() {
  auto& audio = context().audio;
  audio.stop(engine::kSoundtrackChannel);
  audio.stop(engine::kMusicChannel);
  auto paso = loadSound("toviksounds/caminatapolicia.mp3");
  engine::PlayOptions opciones;
  opciones.channel = engine::kMusicChannel;
  opciones.onComplete = guard([this](const engine::AudioCompletion& c) {
    // Only a sound that played to its end calls NORMAL(); one that was cut short does not.
    if (c.completed) master().NORMAL();
  });
  audio.play(paso, std::move(opciones));

  auto policia = display().newImageRect(*overlay_, "elpolicia.png", 137, 300);
  policia->name = "policeman";
  policia->x = -60;
  policia->y = 480 - 150;
  policia->alpha = 0;
  // Each move starts after the one before has finished, so no two pull on x together: in from 4000
  // to 5600, out from 6000 to 6500, in again from 7500 to 8500, gone by 10100.
  transition(policia, {.time = 1600, .delay = 4000, .x = 38, .alpha = 1});
  transition(policia, {.time = 500, .delay = 6000, .x = -90});
  transition(policia, {.time = 1000, .delay = 7500, .x = 58});
  transition(policia, {.time = 100, .delay = 10000, .x = -100, .alpha = 0});
}

void Transjugar::pantallaRegalo(int kind) {
  auto& d = display();
  auto& g = *regalo_;
  const int idioma = game().idioma;
  auto fondo = velo(d, g, 0.01);
  // The veil comes placed for the whole screen, so the group's own offset is taken off to keep it
  // there.
  fondo->x -= regalo_->x;
  fondo->y -= regalo_->y;

  auto marco = d.newRoundedRect(g, 160, 70, 300, 60, 8);
  marco->fill = lienzo::rgb(50, 50, 50);
  marco->setStrokeColor(0.8f, 0.8f, 0.8f);
  marco->strokeWidth = 2;
  lienzo::texto(d, g, std::string(kTituloRegalo(idioma)), {.tamano = 20, .x = 161, .y = 71, .color = lienzo::rgb(20, 20, 20)});
  lienzo::texto(d, g, std::string(kTituloRegalo(idioma)), {.tamano = 20, .x = 160, .y = 70});

  lienzo::banda(d, g, 160, 125, 320, 34, lienzo::rgb(230, 30, 0), lienzo::rgb(250, 150, 0));
  const auto linea = lineaRegalo(kind, idioma);
  lienzo::texto(d, g, linea, {.tamano = 12, .x = 161, .y = 126, .color = lienzo::rgb(90, 90, 90), .caja = 300});
  lienzo::texto(d, g, linea, {.tamano = 12, .x = 160, .y = 125, .color = lienzo::rgb(255, 239, 16), .caja = 300});

  auto fija = d.newImageRect(g, "fxpuntos.png", 200 * 0.7, 200 * 0.7);
  fija->x = 90;
  fija->y = 230;
  fija->tint = lienzo::rgb(200, 140, 0);
  fija->alpha = 0.5;
  struct Rayo {
    const char* imagen;
    double paso;
  };
  // With a tick every 50 ms, a step of 5 adds 100 to the rotation each second, and 25 and -25 add
  // 500 in opposite directions.
  for (const Rayo& r : {Rayo{"fxpuntos2.png", 5}, Rayo{"fxpuntosb.png", 25}, Rayo{"fxpuntos.png", -25}}) {
    auto rayo = d.newImageRect(g, r.imagen, 200 * 0.7, 200 * 0.7);
    rayo->x = 90;
    rayo->y = 230;
    engine::Handle<engine::Image> h(rayo);
    // Tied to its ray too: clearing the gift panel ends it.
    tweens().performWithDelay(50, guard([h, paso = r.paso] {
                                if (auto p = h.lock()) p->rotation += paso;
                              }),
                              0, rayo);
  }
  auto poder = d.newImageRect(g, std::string(tipoRegalo(kind).imagen), 80, 80);
  poder->name = "gift power-up";
  poder->x = 90;
  poder->y = 230;
  auto rata = d.newImageRect(g, "raton_shop.png", 160, 206);
  rata->x = 235;
  rata->y = 245;

  lienzo::banda(d, g, 160, 365, 320, 50, lienzo::rgb(150, 0, 0), lienzo::rgb(200, 20, 20));
  lienzo::texto(d, g, std::string(kNotaRegalo(idioma)), {.tamano = 12, .x = 160, .y = 365, .color = lienzo::rgb(255, 250, 180), .caja = 300});
  auto cortesia = lienzo::texto(d, g, std::string(kCortesia(idioma)), {.tamano = 12, .x = 130, .y = 420});
  cortesia->alpha = 0.8;
  crearBoton(d, g, {.imagen = "btnplay.png", .ancho = 40, .alto = 40, .x = 270, .y = 420, .id = "ok"}, [this] {
    if (saliendo_) return;
    // Empties the gift first, which also ends the ray timers, then builds the panel that build()
    // had skipped.
    regalo_->removeAll();
    construirPanelTarjeta();
  });
}

// The rules may change ex7, so it travels through a local and is written back before the extra
// time offer is drawn. The drawing calls after that run from back to front.
void Transjugar::construirPanelTarjeta() {
  bool ex7 = master().ex7.value_or(false);
  const auto pasos = construirPanel(game(), ex7);
  master().ex7 = ex7;
  if (pasos.ayuda) ownLayer(pedirAyuda(context(), *pasos.ayuda));
  if (pasos.extraTiempo.mostrar) ofertaExtraTiempo(pasos.extraTiempo.abrirAyuda);
  pedirHoraServidor();
  titulo();
  bandas();
  bannerObjetivo();
  senales();
  lineaObjetivo();
  botonBoveda();  // over the see-through card, which would dim its label
  botones();
  bandaAmigos();
  entrada();
}

void Transjugar::clic() {
  if (game().efectos == 1) context().audio.play(sonidoClic_);
}

void Transjugar::salirA(const std::string& escena) {
  // Set before leaving, so a tap that arrives during the hand-over is ignored.
  saliendo_ = true;
  leaveTo(escena);
}

// PLAY: a one-shot latch. The card's buttons die at once; the charges, the jail test and
// the hand-over all run when the title has gone, so a second tap or any other button
// cannot charge twice or charge without a round, and leaving by the back key meanwhile
// (which cancels the transitions) charges nothing.
void Transjugar::pulsarPlay() {
  if (saliendo_) return;
  saliendo_ = true;
  clic();

  // What the charge will be, to show the fries going.
  Game vista = game();
  // This flag and the copied game are thrown away, so the preview spends nothing; trasPlay()
  // repeats the call on the real ones.
  bool ex7 = master().ex7.value_or(false);
  const auto previsto = flow::pulsarPlay(vista, ex7, context().device.epochSeconds());
  if (previsto.papasGastadas > 0) animacionPapas(previsto.papasGastadas);

  banner_->alpha = 1;
  for (const auto& hijo : banner_->children()) hijo->alpha = 1;
  app().engineTimers().to(panel_, {.time = 300, .alpha = 0});
  // This one has to be a scene transition, because it carries trasPlay() and must die with the
  // card. The panel's fade above carries no callback, so it can run on the engine's timers.
  transition(titulo_, {.time = 500, .y = -600, .alpha = 0, .onComplete = [this] { trasPlay(); }});
}

// Makes the real charge, then picks the scene from the result. It calls leaveTo() directly because
// pulsarPlay() has already set the latch.
void Transjugar::trasPlay() {
  bool ex7 = master().ex7.value_or(false);
  const auto r = flow::pulsarPlay(game(), ex7, context().device.epochSeconds());
  master().ex7 = ex7;
  auto& m = master();
  switch (r.destino) {
    case TrasPlay::Arresto:
      leaveTo("arrestado");
      break;
    case TrasPlay::MaquinaComida:
      leaveTo("vendingmachine");
      break;
    case TrasPlay::RondaSinLata:
      leaveTo("jugar2");
      break;
    case TrasPlay::Ronda:
      m.cambiaEscena("transjugar", "delay", "jugar2");
      break;
  }
}

// Drawn in panel_, so it vanishes with the panel's 300 ms fade although its own move lasts 500.
void Transjugar::animacionPapas(int papas) {
  auto menos = lienzo::texto(display(), *panel_, "-" + std::to_string(papas),
                     {.tamano = 18, .x = 80, .y = 160, .color = lienzo::rgb(200, 200, 0)});
  menos->name = "fries spent";
  transition(menos, {.time = 500, .x = 90, .y = 100, .xScale = 1.1, .yScale = 1.1, .alpha = 0.5});
}

TOVIK_SCENE("transjugar", Transjugar)

}  // namespace tovik::flow
