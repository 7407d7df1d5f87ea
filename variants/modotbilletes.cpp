// The bills vault `modotbilletes`: twenty seconds on the play scene's board with vault
// rules (its coin values, four colours then five, bonus seconds for streaks and double
// matches, no power-ups, hints or shuffles). Its frame is the play scene's parts: the
// board view, the HUD in its vault form and the minimal pause panel; the welcome box
// and the result box are its own. The winnings are credited and saved when the result
// box shows; the entry (`ultimaboveda`, set by the level card) is saved when it opens.
#include "engine/app/app.hpp"
#include "engine/device/device.hpp"
#include "engine/log.hpp"
#include "flow/lienzo.hpp"
#include "flow/transjugar/boton.hpp"
#include "play/jugar2/hud.hpp"
#include "play/jugar2/panel_pausa.hpp"
#include "play/jugar2/pincel.hpp"
#include "play/jugar2/sonidos.hpp"
#include "play/jugar2/vista_tablero.hpp"
#include "play/model/partida.hpp"
#include "play/model/scoring.hpp"
#include "shell/data/game.hpp"
#include "shell/progreso/boton.hpp"
#include "shell/scene_registry.hpp"
#include "shell/table_files.hpp"
#include "variants/boveda.hpp"

namespace tovik::variants {

using play::Grp;
using play::Obj;

// Sets only what differs from the defaults of ReglasRonda; a field not named here follows any
// change made to them.
play::ReglasRonda reglasBoveda() {
  play::ReglasRonda r;
  // build and creaPartida write the same 4 into the game and into the level row, so a new starting
  // count has to be set in all three places.
  r.colores = 4;
  r.masColores = play::ReglasRonda::MasColores{.sobre = 25000, .colores = 5};
  r.valores = {0, 20, 35, 50, 70, 105, 150, 205, 500, 1000};
  r.factorUnlock = false;
  r.cuentaMetas = false;
  r.peligros = false;
  r.poderes = false;
  r.pistasOciosas = false;
  // The welcome box spells out these 20 seconds in both languages; change them together.
  r.segundos = 20;
  r.avisoPrisa = false;
  r.segundosBono = true;
  r.esperaRacha = true;
  // The round waits for partida_->empieza(), which the START button calls.
  r.inicio = play::TipoInicio::Llamada;
  r.pausa = play::TipoPausa::Minima;
  return r;
}

// Both amounts come ready from the caller, and fortuna must already include ganado: winnings of
// 1500 on a fortune of 10000 are passed as 1500 and 11500. A language other than 2 gets the
// Spanish text.
std::string textoResultado(std::int64_t ganado, std::int64_t fortuna, int idioma) {
  if (idioma == 2)
    return "Congratulations! you have earned $" + play::formato(ganado) + " TBills more, now your fortune es $" +
           play::formato(fortuna);
  return "Felicidades has conseguido $" + play::formato(ganado) + " TBilletes m\xC3\xA1s, ahora tu fortuna es de $" +
         play::formato(fortuna);
}

namespace {


// The scene owns the model (partida_) and its views, and joins them once per frame. cuadro
// advances the model, then passes its queued events and happenings to the two dibuja overloads,
// which call the board, the HUD and the sounds. Input goes the other way, through toca and the
// pause callbacks. Three flags mark progress: empezado_ from START, decidido_ once the result is
// credited, saliendo_ once the scene is being left.
class ModoTBilletes : public shell::Scene {
 public:
  explicit ModoTBilletes(shell::AppContext& c)
      : Scene(c), sonidos_(c.audio, c.game), pincel_(c, lifetime(), group(), sonidos_) {}
  // After sal this is a second call, so libera has to bear being called twice.
  ~ModoTBilletes() override { sonidos_.libera(); }

  void build(const shell::SceneParams&) override {
    Game& g = game();
    g.vcolores = 4;
    // The level card set the entry time: kept now, so a killed vault does not reopen.
    if (!context().tables.saveGame(g)) log::error("the vault's entry could not be saved");
    // Zero point of the model's clock; cuadro measures each frame from here.
    inicioMs_ = app().nowMs();
    sonidos_.carga(false, false);
    // The order is fixed: creaPartes gives the views a reference to the round made here, and
    // dibuja needs those views. The frame callback is registered last, so cuadro never meets an
    // empty pointer.
    creaPartida();
    creaPartes();
    // Draws what the round queued while it was being set up, so the board is handled before the
    // welcome box is made.
    for (const auto& e : partida_->ronda().tomaEventos()) dibuja(e);
    bienvenida();
    app().onFrame([this](double now) { cuadro(now); }, lifetime());
  }

 private:
  // Builds the model from the vault's rules and an otherwise empty level row. It uses the app's
  // random source, and any language but 2 counts as 1.
  void creaPartida() {
    play::AjustesNivel a;
    a.fila.vcolores = 4;
    a.noep = 1;  // no drill bar either
    a.idioma = game().idioma == 2 ? 2 : 1;
    a.reglas = reglasBoveda();
    partida_ = std::make_unique<play::Partida>(a, play::FilaNivel{}, app().random(), play::ConfigPartida{});
  }

  void creaPartes() {
    play::Pincel& p = pincel_;
    play::CapasHud hud;
    hud.zona = p.capa("zonapausa", false);
    fondo_ = p.imagen(group(), game().SUF + "boveda.png", W(), H(), W() / 2, H() / 2, engine::ImageFolder::Documents);
    fondo_->name = "fondo";
    hud.lata = p.capa("capalata", false);
    auto tablero = p.capa("tablero", true);
    hud.barra = p.capa("barra", true);
    auto escombros = p.capa("escombros", true);
    play::CapasPausa capasPausa;
    capasPausa.ayudaExtra = p.capa("ayudaextra", false);
    capasPausa.panel = p.capa("panelpausa", false);
    capasPausa.dialogo = p.capa("dialogo", false);

    hud_ = std::make_unique<play::Hud>(p, hud, play::TipoHud::Boveda);
    // Pausing is refused before START, while leaving, while the board is already held and after
    // the round has ended.
    hud_->alPausar = [this] {
      const auto& e = partida_->estado();
      if (empezado_ && !saliendo_ && !e.tablerodetenido && !e.finronda) pausa();
    };
    // Needs hud_ to exist, since the view is told where the can stands.
    tablero_ = std::make_unique<play::VistaTablero>(p, partida_->ronda(), tablero, escombros, hud_->lataX());
    tablero_->alTocar = [this](engine::Point q, engine::TouchPhase fase) { toca(q, fase); };
    tablero_->brilloAlRecoger(400, 90);
    tablero_->alLlegarALata = [this] {
      if (!partida_->estado().finronda) hud_->sacudeLata();
    };
    pausa_ = std::make_unique<play::PanelPausa>(p, capasPausa, [this] { return partida_->estado().tablerodetenido; },
                                                play::TipoPausa::Minima);
    // The round resumes inside the callback handed to cierra, along with the can's return, not at
    // the press itself. Together they undo what pausa did.
    pausa_->alJugar = [this] {
      pausa_->cierra(true, [this] {
        hud_->lataVuelve();
        partida_->ronda().reanuda();
      });
    };
    pausa_->alSalir = [this](int, const engine::TouchEvent&) { sal("menu"); };
  }

  double W() { return contentWidth(); }
  double H() { return contentHeight(); }
  int idioma() { return game().idioma == 2 ? 2 : 1; }
  // The vault's texts are bold italic, under that font's name on each platform.
  std::string fuente() { return context().device.platformName() == "android" ? "Aller_BdIt" : "Aller-BoldItalic"; }

  // Shared frame of the welcome and result boxes; the caller adds its text and buttons to the
  // group returned. The figure's shadow is the same picture, 6 units larger, 2 to the right and 3
  // lower, at alpha 0.3.
  Grp caja(const std::string& nombre, engine::Color tinte) {
    auto g = display().newGroup(group());
    g->name = nombre;
    flow::velo(display(), *g, 0.5);
    auto fondo = pincel_.imagen(*g, "cuadroregalo.png", 280, 300, W() / 2, H() / 2);
    fondo->tint = tinte;
    auto sombra = pincel_.imagen(*g, "quorvito_boveda.png", 130, 130, W() / 2 + 2, H() / 2 - 92);
    sombra->alpha = 0.3;
    pincel_.imagen(*g, "quorvito_boveda.png", 124, 124, W() / 2, H() / 2 - 95);
    return g;
  }

  // START and BACK: the green button with its pressed picture, acting on release.
  void boton(engine::Group& g, const std::string& id, const std::string& etiqueta, std::function<void()> accion) {
    // The last argument answers false once the scene is being left, so the button can be told to
    // stop acting.
    auto b = shell::progreso::nuevoBoton(app(), g,
                                         {.imagen = "btngenerico.png",
                                          .imagenPulsada = "btngenerico2.png",
                                          .ancho = 120,
                                          .alto = 34,
                                          .etiqueta = etiqueta,
                                          .fuente = fuente(),
                                          .tamano = 16,
                                          .colorEtiqueta = {1, 1, 1, 1},
                                          .colorEtiquetaPulsada = {0.2f, 0.2f, 0.2f, 1}},
                                         std::move(accion), [this] { return !saliendo_; });
    b->name = id;
    b->x = W() / 2;
    b->y = H() / 2 + 105;
  }

  // The welcome box: START begins the round; its menu button leaves with the vault open again.
  void bienvenida() {
    // A deep green, so that the white text keeps its contrast on the cream box.
    auto g = caja("bienvenida", {0.3f, 0.55f, 0.3f, 1});
    const bool en = idioma() == 2;
    flow::lienzo::texto(display(), *g,
                        en ? "Welcome to my crip! take what you can in 20 seconds, You can add extra time doing "
                             "COMBOS or long streaks!"
                           : "Bienvenido a mi B\xC3\xB3veda! Ll\xC3\xA9vate lo que puedas en 20 segundos! Podr\xC3\xA1s "
                             "recibir tiempo extra al realizar combos y rachas!",
                        {.tamano = 13, .x = W() / 2, .y = H() / 2 + 30, .caja = 230, .fuente = fuente()});
    // The button sits inside the box it removes, so it keeps a handle and not the group's own
    // pointer, which would make the group hold itself alive. empezado_ is set here because the
    // pause button is refused until then.
    boton(*g, "comenzar", en ? "START" : "COMENZAR", [this, h = engine::Handle<engine::Group>(g)] {
      if (auto x = h.lock()) x->removeSelf();
      empezado_ = true;
      partida_->empieza();
    });
    flow::crearBoton(display(), *g,
                     {.imagen = "btnmenu.png", .ancho = 36, .alto = 36, .x = W() / 2 - 115, .y = H() / 2 + 135,
                      .id = "menu bienvenida"},
                     [this] {
                       game().ultimaboveda = 0;
                       sal("menu");
                     });
  }

  // Time is taken from the start and not summed per frame, so cut-off fractions do not pile up.
  // With a start at 1000, frames at 1016.7 and 1033.4 give targets of 16 and 33, hence advances of
  // 16 and 17. The model's clock also runs while the welcome box or the pause panel is open;
  // holding the round is the model's part.
  void cuadro(double nowMs) {
    if (saliendo_ || decidido_) return;
    const auto objetivo = std::int64_t(nowMs - inicioMs_);
    if (objetivo > partida_->ahora()) partida_->advance(objetivo - partida_->ahora());
    for (const auto& e : partida_->ronda().tomaEventos()) dibuja(e);
    for (const auto& s : partida_->tomaSucesos()) {
      // Tested for each item because drawing one may set a flag: Decision opens the result box,
      // and whatever follows it in the same batch is dropped.
      if (saliendo_ || decidido_) return;
      dibuja(s);
    }
  }

  // Turns a screen point into a board cell and the engine's phase into the model's. A point
  // outside the cells is ignored whatever its phase, and a phase other than the three named goes
  // on as cancelled.
  void toca(engine::Point q, engine::TouchPhase fase) {
    if (saliendo_ || partida_->estado().finronda) return;
    const auto celda = play::GeometriaTablero::celda(q.x, q.y);
    if (!celda) return;
    play::Fase f = play::Fase::cancelled;
    if (fase == engine::TouchPhase::Began) f = play::Fase::began;
    if (fase == engine::TouchPhase::Moved) f = play::Fase::moved;
    if (fase == engine::TouchPhase::Ended) f = play::Fase::ended;
    partida_->ronda().tocaMoneda(celda->c, celda->r, f);
  }

  void pausa() {
    partida_->ronda().pausa();
    pausa_->abre();
    hud_->lataFuera();
  }

  // Events of the round. Those not named here go to the board view; Counters and SecondsAdded
  // concern the HUD alone, and DropIn concerns both.
  void dibuja(const play::Event& e) {
    using play::EventKind;
    switch (e.kind) {
      case EventKind::DropIn:
        tablero_->dibuja(e);
        hud_->entra();
        break;
      case EventKind::Counters:
        // The amount is read from the state, so several Counters events in one frame show the same
        // final sum.
        hud_->dinero(partida_->estado().dineroronda);
        break;
      case EventKind::SecondsAdded: {
        hud_->bono(e.texto);
        const int s = partida_->estado().segundosronda;
        // The clock is left as it is when the state holds a negative number of seconds.
        if (s >= 0) hud_->reloj(s, false);
        break;
      }
      default:
        tablero_->dibuja(e);
        break;
    }
  }

  // Happenings of the whole game, as against board events. Kinds not named here are ignored on
  // purpose of the default branch, so a new one shows nothing until it gets a case.
  void dibuja(const play::SucesoPartida& s) {
    using play::Suceso;
    switch (s.kind) {
      case Suceso::FondoAtenua:
        pincel_.transition(fondo_, {.time = 600, .delay = 100, .alpha = 0.9});
        break;
      case Suceso::SonidoTablero:
        sonidos_.suena(play::sonido::kBoard, 1);
        break;
      case Suceso::LataSube:
        hud_->subeLata(800);
        break;
      case Suceso::Reloj:
        hud_->reloj(s.a, false);
        break;
      case Suceso::Destello:
        tablero_->brillo(s.c, s.r);
        break;
      case Suceso::RelojOculto:
        hud_->ocultaReloj();
        break;
      case Suceso::Final:
        final(s.a);
        break;
      case Suceso::FinalQuinta:
        hud_->lataAlCentro();
        // The picture exists only after final has run with 0, hence the test.
        if (tiempoFuera_) tiempoFuera_->isVisible = false;
        tablero_->desvanece();
        break;
      case Suceso::Decision:
        resultado();
        break;
      default:
        break;
    }
  }

  // FINAL: the dim layer, the bar away and the time's-up picture at the first call.
  void final(int k) {
    // Final can come more than once. The call with 0 makes the dim layer and the picture, and
    // later calls reuse them, so 0 must come first: the transition below needs the layer.
    if (k == 0) {
      atenuador_ = display().newRect(group(), W() / 2, H() / 2, 700, 700);
      atenuador_->setFillColor(0, 0, 0);
      atenuador_->alpha = 0;
      atenuador_->name = "atenuador";
      hud_->sale();
      tiempoFuera_ = pincel_.tiempoFuera(group());
    }
    hud_->lataAbajo();
    pincel_.transition(atenuador_, {.time = 3000, .alpha = 0.7});
  }

  // The credit and its save in one step, then the result box.
  void resultado() {
    // Set before anything else: from now on cuadro returns at once, so no further Decision is
    // handled and the winnings cannot be credited twice.
    decidido_ = true;
    pincel_.corta();
    hud_->lataSeVa();
    // The picture slides down and is removed when the move ends.
    if (tiempoFuera_)
      pincel_.transition(tiempoFuera_, {.time = 800, .delay = 800, .y = 890 * game().RATIOY, .onComplete = play::quita(tiempoFuera_)});
    Game& g = game();
    const std::int64_t ganado = partida_->estado().dineroronda;
    // Added before the save and before the text is built, so the file and the box show the same
    // fortune.
    g.totalfortuna += ganado;
    // A failed save is only logged. The fortune in memory keeps the sum, and the return button
    // saves once more before leaving.
    if (!context().tables.saveGame(g)) log::error("the vault's winnings could not be saved; they stand in memory");
    auto caja2 = caja("resultado", {1, 1, 0.85f, 1});
    auto t = flow::lienzo::texto(display(), *caja2, textoResultado(ganado, g.totalfortuna, idioma()),
                                 {.tamano = 13, .x = W() / 2, .y = H() / 2 + 30, .color = flow::lienzo::rgb(70, 40, 10),
                                  .caja = 230, .fuente = fuente()});
    t->name = "texto resultado";
    boton(*caja2, "regresar", idioma() == 2 ? "BACK" : "REGRESAR", [this] {
      if (!context().tables.saveGame(game())) log::error("the record could not be saved after the vault");
      sal("transjugar");
    });
  }

  // The single way out. The first call wins, so a second press cannot change the destination. The
  // flag goes up first, which stops cuadro, toca and the pause button; then the round's scheduled
  // work and the sounds are dropped, and the scene change comes last.
  void sal(const std::string& destino) {
    if (saliendo_) return;
    saliendo_ = true;
    partida_->ronda().programador().cancelAll();
    sonidos_.libera();
    leaveTo(destino);
  }

  // Declaration order matters here: members are built from top to bottom and destroyed in reverse.
  // pincel_ takes sonidos_ in its constructor, and the HUD, board view and panel, which use
  // pincel_ and partida_, are destroyed before them.
  play::Sonidos sonidos_;
  play::Pincel pincel_;
  std::unique_ptr<play::Partida> partida_;
  // tiempoFuera_ stays empty until the round's end, so its users test it first.
  Obj fondo_, tiempoFuera_;
  std::shared_ptr<engine::Rect> atenuador_;
  std::unique_ptr<play::Hud> hud_;
  std::unique_ptr<play::VistaTablero> tablero_;
  std::unique_ptr<play::PanelPausa> pausa_;
  double inicioMs_ = 0;
  // These are only ever raised, never lowered, within one visit to the scene.
  bool empezado_ = false, decidido_ = false, saliendo_ = false;
};

}  // namespace

TOVIK_SCENE("modotbilletes", ModoTBilletes)

}  // namespace tovik::variants
