// `vendingmachine`: six foods for coins by the level's tier, the help below level 50,
// the eating animation, the speculator's rations for bills, the fries entry, and the way
// on to the level card once the hero is fed.
#include <array>
#include <memory>
#include <string>

#include "engine/log.hpp"
#include "flow/lienzo.hpp"
#include "flow/transjugar/boton.hpp"
#include "shell/data/formato.hpp"
#include "shell/data/game.hpp"
#include "shell/scene.hpp"
#include "shell/scene_registry.hpp"
#include "shell/table_files.hpp"
#include "shop/rules/maquina.hpp"
#include "menu/aviso_invitado.hpp"
#include "shell/servicios/vinculo_facebook.hpp"
#include "shop/pidecomida/pidecomida.hpp"

namespace tovik::shop {

namespace {

namespace lz = flow::lienzo;

// Runs the snack machine screen: a rules object decides what each purchase does, and the scene
// shows the result. `build` makes that object first, then draws from back to front, since the
// foods, the speculator button and the help all read from it or report to it. A touch on a food
// goes through `tocarComida` to the rules, then to the falling animation in `comer`, which ends
// either by leaving for the level card or by stocking the shelf again. Exits pass through `salir`,
// which lets the first one win.
constexpr const char* kSonidoHambre = "toviksounds/FX28 - Hambre.mp3";
constexpr const char* kSonidoClic = "toviksounds/Fx1 - Botones.mp3";
constexpr const char* kSonidoCompra = "toviksounds/FX30 - Vending Machine 1.mp3";
constexpr const char* kSonidoComiendo = "toviksounds/FX29 - Comiendo.mp3";
constexpr const char* kSonidoSinMonedas = "toviksounds/FX31 Monedas Insuficientes.mp3";
constexpr int kCanalSinMonedas = 19;

// Positions are in the panel's own 320 by 480 space, not the screen's. Slots fill row by row: slot
// 4 gives column 4 % 3 = 1 and row 4 / 3 = 1, so it sits at x 152, y 235.
constexpr double kColumnas[3] = {82, 152, 222};
constexpr double kFilas[2] = {120, 235};
constexpr double kXBandeja = 100, kYBandeja = 385;

const engine::Color kBlanco = lz::rgb(255, 255, 255), kGrisOscuro = lz::rgb(60, 60, 60), kOro = lz::rgb(255, 210, 40);

std::string s(std::string_view v) { return std::string(v); }

class Vendingmachine : public shell::Scene {
 public:
  using Scene::Scene;

  void build(const shell::SceneParams&) override {
    clic_ = loadSound(kSonidoClic);
    compra_ = loadSound(kSonidoCompra);
    comiendo_ = loadSound(kSonidoComiendo);
    sinMonedas_ = loadSound(kSonidoSinMonedas);
    playEffect(loadSound(kSonidoHambre));

    // Read once and used twice, so the rules object and the drawn help agree on whether the help
    // is up. A `levelcompleto` of 49 shows it, 50 does not.
    const bool conAyuda = game().levelcompleto < 50;
    maquina_ = std::make_unique<Maquina>(game(), conAyuda);
    auto& d = display();
    auto fondo = d.newImageRect(group(), "shopfondo.png", contentWidth(), contentHeight());
    fondo->x = contentWidth() / 2;
    fondo->y = contentHeight() / 2;
    panel_ = d.newGroup(group());
    // Centres the 320 by 480 layout on the content: a content width of 360 moves the panel 20 to
    // the right. The background is outside the panel, so it still fills the whole content.
    panel_->x = (contentWidth() - 320) / 2;
    panel_->y = (contentHeight() - 480) / 2;
    // Shrinks the panel a little in height when `RATIOY` is below 1.1: a ratio of 1.0 gives 0.98 -
    // 0.02 = 0.96.
    if (game().RATIOY < 1.1) panel_->yScale = 0.98 - 0.02 * game().RATIOY;
    auto& g = *panel_;

    auto cuerpo = d.newImageRect(g, "vendingmachine.png", 300, 440);
    cuerpo->x = 160;
    cuerpo->y = 235;
    for (double y : kFilas) {
      auto repisa = d.newImageRect(g, "vendingmachinecentro.png", 220, 14);
      repisa->x = 152;
      repisa->y = y + 58;
    }
    bandeja_ = d.newImageRect(g, "hoyuelo.png", 100, 44);
    bandeja_->name = "tray";
    bandeja_->x = kXBandeja;
    bandeja_->y = kYBandeja;
    // Drawn after the shelves and the tray, so it covers them where it is opaque; `comer` has to
    // raise the tray again for the landing.
    auto frente = d.newImageRect(g, "vendingmachine1.png", 300, 440);
    frente->x = 160;
    frente->y = 235;

    auto centavo = d.newImageRect(g, "centavo.png", 18, 18);
    centavo->x = 196;
    centavo->y = 446;
    // The dark copy lies one unit lower and is made first, so the gold text is drawn over it as a
    // drop shadow.
    saldoSombra_ = lz::texto(d, g, "", {.tamano = 16, .x = 208, .y = 447, .color = kGrisOscuro,
                                        .alinear = engine::TextAlign::Left, .fuente = master().fuente});
    saldo_ = lz::texto(d, g, "", {.tamano = 16, .x = 208, .y = 446, .color = kOro,
                                  .alinear = engine::TextAlign::Left, .fuente = master().fuente});
    saldo_->name = "coins";
    // Both texts start empty, and this first call fills them; it needs the two pointers to be set
    // already.
    saldo();

    papas();
    comidas();
    if (maquina_->especuladorOfrecido()) especulador();
    flow::crearBoton(d, g, {.imagen = "btnmenu.png", .ancho = 50, .alto = 50, .x = 286, .y = 446, .id = "menu"},
                     [this] {
                       playEffect(clic_);
                       salir("menu");
                     });
    // Built last so that it lies over the foods and buttons drawn before it.
    if (conAyuda) ayuda();
  }

 private:
  // Call this after any change to the coins that stays on this screen. Both copies must be set
  // together, or the shadow would show an old amount.
  void saldo() {
    saldo_->setText(formato(game().coins));
    saldoSombra_->setText(formato(game().coins));
  }

  // The fries entry: asking friends for fries goes through the Facebook link.
  void papas() {
    auto& d = display();
    auto grupo = d.newGroup(*panel_);
    grupo->name = "fries";
    grupo->x = 36;
    grupo->y = 444;
    auto foto = d.newImageRect(*grupo, kFotoPapas, 48, 48);
    auto insignia = d.newImageRect(*grupo, "+F.png", 22, 22);
    insignia->x = 18;
    insignia->y = -16;
    engine::Handle<engine::Image> h(insignia);
    // The badge pulses every 100 ms: at 1.0 it is not above 1.02 and goes to 1.05, and the next
    // tick brings it back to 1.0. The weak handle makes a tick do nothing once the badge is gone.
    every(100, [h] {
      if (auto i = h.lock()) i->xScale = i->yScale = i->xScale > 1.02 ? 1.0 : 1.05;
    });
    lz::alSoltar(*foto, [this] { pedirPapas(); });
  }

  // Offline: a note. A guest: the guest prompt. Not linked: the machine's own Facebook
  // link, after which a further touch asks. Linked: the givers are fetched and the
  // overlay opens at once over the machine.
  void pedirPapas() {
    if (saliendo_) return;
    const int idioma = game().idioma;
    // The connection is tested before the account, so a guest who is offline gets the note and not
    // the guest prompt.
    if (!master().internet()) {
      master().aviso(s(kPapasSinConexionTitulo(idioma)), s(kPapasSinConexion(idioma)), "OK");
      return;
    }
    if (esInvitado(game())) {
      menu::avisoInvitado(master(), idioma, menu::PantallaInvitado::VendingMachine,
                          guard([this](const std::string& destino) { salir(destino); }));
      return;
    }
    const Game& g = game();
    // An id of "0" counts as no link, just like an empty one, and an id without an access token is
    // not enough either. If the context has no link service, the touch ends here with nothing
    // shown.
    if (g.idfacebook.empty() || g.idfacebook == "0" || !g.access_token) {
      if (auto* vinculo = context().vinculoFacebook) vinculo->nuevo({}, shell::servicios::Copia::Maquina);
      return;
    }
    log::info("fries requested at the vending machine");
    ownLayer(pidecomida::abrir(context()));
  }

  void comidas() {
    auto& d = display();
    // The six pictures are picked once per visit and kept, so a shelf that is stocked again shows
    // the same food as before.
    fotos_ = fotosComida(app().random());
    for (int slot = 0; slot < 6; ++slot) {
      const Comida& c = maquina_->comidas()[std::size_t(slot)];
      const double x = kColumnas[slot % 3], y = kFilas[slot / 3];
      auto ganancia = lz::texto(d, *panel_, "", {.tamano = 14, .x = x, .y = y - 40, .color = kBlanco,
                                                 .fuente = master().fuente});
      ganancia->name = "gain " + std::to_string(slot + 1);
      // The handle must be stored before `ponerComida` runs below, because that is where the empty
      // text gets its percentage.
      ganancias_[std::size_t(slot)] = ganancia;
      lz::texto(d, *panel_, formato(c.precio), {.tamano = 14, .x = x, .y = y + 40, .color = kGrisOscuro,
                                                .fuente = master().fuente});
      lz::texto(d, *panel_, formato(c.precio), {.tamano = 14, .x = x, .y = y + 39, .color = kOro,
                                                .fuente = master().fuente});
      ponerComida(slot);
    }
  }

  // A food on its shelf, with its gain above it.
  void ponerComida(int slot) {
    auto& d = display();
    const double x = kColumnas[slot % 3], y = kFilas[slot / 3];
    auto foto = d.newImageRect(*panel_, fotos_[std::size_t(slot)], 56, 56);
    foto->name = "food " + std::to_string(slot + 1);
    foto->x = x;
    foto->y = y;
    // The listener belongs to the picture itself, so it holds a weak handle; a strong pointer
    // would make the picture keep itself alive.
    engine::Handle<engine::Image> hf(foto);
    lz::alSoltar(*foto, [this, slot, hf] { tocarComida(slot, hf); });
    // Also undoes what a purchase did to this text: `tocarComida` replaces it with the
    // good-appetite message and fades it to alpha 0, so both the text and the alpha are put back.
    if (auto g = ganancias_[std::size_t(slot)].lock()) {
      g->setText(std::to_string(maquina_->comidas()[std::size_t(slot)].raciones) + " %");
      g->alpha = 1;
    }
  }

  // The click sounds for every touch, but only `Comio` goes on to the sale; a closed machine stays
  // silent after it, and a lack of coins shows the notice. The balance is redrawn and the record
  // saved before the animation starts, so leaving halfway does not skip the save. A failed save is
  // logged and the sale carries on.
  void tocarComida(int slot, engine::Handle<engine::Image> hf) {
    playEffect(clic_);
    switch (maquina_->comprar(slot)) {
      case Compra::Cerrada: return;
      case Compra::Faltan: sinMonedas(); return;
      case Compra::Comio: break;
    }
    playEffect(compra_);
    saldo();
    if (!context().tables.saveGame(game())) log::error("vending machine: the record could not be saved");
    // The first food bought withdraws the speculator's offer. On later purchases the handle is
    // already empty and this does nothing.
    if (auto e = especulador_.lock()) e->removeSelf();
    if (auto g = ganancias_[std::size_t(slot)].lock()) {
      g->setText(s(kBuenProvecho(game().idioma)));
      transition(g, {.time = 400, .delay = 800, .alpha = 0.0});
    }
    auto f = hf.lock();
    if (!f) return;
    comer(slot, f);
  }

  // The food drops from its shelf into the tray.
  void comer(int slot, const std::shared_ptr<engine::Image>& f) {
    transition(f, {.time = 100, .xScale = 1.05, .yScale = 1.05});
    transition(f, {.time = 600, .delay = 100, .xScale = 0.8, .yScale = 0.8, .alpha = 0.8});
    engine::Handle<engine::Image> h(f);
    transition(f, {.time = 600, .delay = 800, .y = 340.0, .xScale = 0.3, .yScale = 0.3, .alpha = 0.2,
                   .onComplete = [this, h, slot] {
                     auto comida = h.lock();
                     if (!comida) return;
                     comida->isVisible = false;
                     // The fall kept the food in its own column. Here, nearly transparent at alpha
                     // 0.2, it jumps across to the tray's column.
                     comida->x = kXBandeja;
                     // The order matters: the tray rises above the machine's front first, then the
                     // food above the tray. The other way round the tray would cover the food.
                     bandeja_->toFront();
                     comida->toFront();
                     comida->isVisible = true;
                     transition(comida, {.time = 600, .delay = 800, .y = kYBandeja - 6, .alpha = 0.5,
                                         .onComplete = [this, h, slot] {
                                           if (auto c = h.lock()) {
                                             c->xScale = c->yScale = 0.4;
                                             c->alpha = 1;
                                             c->clearTouchListeners();  // eaten: it sells nothing more
                                           }
                                           playEffect(comiendo_);
                                           after(2000, [this, slot] {
                                             // Asked only after the eating sound has had its time.
                                             // If the player has already left by the menu button,
                                             // `salir` ignores this second exit.
                                             if (maquina_->comido()) {
                                               salir("transjugar");
                                               return;
                                             }
                                             // Still hungry: the shelf is stocked again for another food.
                                             ponerComida(slot);
                                           });
                                         }});
                   }});
  }

  // Each call makes a notice of its own, fades it in over 300 ms, and from 2000 to 2500 ms shrinks
  // and fades it. The last step removes the group, so repeated touches do not pile up hidden
  // notices.
  void sinMonedas() {
    auto& d = display();
    auto aviso = d.newGroup(*panel_);
    aviso->name = "no coins";
    aviso->x = 160;
    aviso->y = 180;
    aviso->alpha = 0;
    d.newImageRect(*aviso, "titulo.png", 230, 64);
    lz::texto(d, *aviso, s(kSinMonedas(game().idioma)), {.tamano = 18, .color = kBlanco, .fuente = master().fuente});
    transition(aviso, {.time = 300, .alpha = 1.0});
    engine::Handle<engine::Group> h(aviso);
    transition(aviso, {.time = 500, .delay = 2000, .xScale = 0.4, .yScale = 0.4, .alpha = 0.0, .onComplete = [h] {
                         if (auto a = h.lock()) a->removeSelf();
                       }});
    engine::PlayOptions canal;
    canal.channel = kCanalSinMonedas;
    playEffect(sinMonedas_, canal);
  }

  // Unlike a food, the rations have no animation: when the rules accept the sale, the record is
  // saved and the scene leaves at once. A refused sale leaves the button where it is.
  void especulador() {
    auto& d = display();
    const int idioma = game().idioma;
    auto boton = flow::crearBoton(d, *panel_,
                                  {.imagen = "unlockstore9.png", .ancho = 130, .alto = 44, .x = 222, .y = kYBandeja,
                                   .id = "speculator", .etiqueta = s(kEspeculador(idioma)), .tamanoEtiqueta = 11,
                                   .subirEtiqueta = 8, .colorEtiqueta = kBlanco, .fuente = master().fuente},
                                  [this] {
                                    if (!maquina_->especulador()) return;
                                    // Rations bought with bills are kept like any other purchase.
                                    if (!context().tables.saveGame(game()))
                                      log::error("vending machine: the record could not be saved");
                                    salir("transjugar");
                                  });
    // The price is a child of the button's group, so it vanishes with the button when a food is
    // bought.
    lz::texto(d, *boton.grupo, s(kEspeculadorPrecio(idioma)),
              {.tamano = 10, .y = 9, .color = kOro, .fuente = master().fuente});
    especulador_ = boton.grupo;
  }

  // Everything here hangs from one group, so the close button clears the whole help by removing
  // it. It must also tell the rules object, which was created knowing that the help was up.
  void ayuda() {
    auto& d = display();
    const int idioma = game().idioma;
    auto capa = d.newGroup(*panel_);
    capa->name = "help";
    auto velo = flow::velo(d, *capa, 0.5);
    velo->x = 160;  // the panel is centred on the content
    velo->y = 240;
    auto marco = d.newRoundedRect(*capa, 160, 240, 240, 300, 12);
    marco->fill = lz::rgb(250, 210, 220);
    marco->strokeWidth = 4;
    marco->stroke = lz::rgb(70, 70, 70);
    auto interior = d.newRoundedRect(*capa, 160, 240, 220, 280, 10);
    interior->fill = lz::rgb(225, 225, 225);
    const engine::Color tinta = lz::rgb(50, 40, 40);
    lz::texto(d, *capa, s(kAyudaTitulo(idioma)), {.tamano = 15, .x = 160, .y = 122, .color = lz::rgb(200, 40, 40),
                                                  .caja = 200, .fuente = master().fuente});
    // The sample is drawn at random and need not be one of the foods on the shelves; a 7 gives
    // "comida/comida07.png".
    const int n = app().random().range(1, 20);
    auto muestra = d.newImageRect(*capa, "comida/comida0" + std::to_string(n == 21 ? 12 : n) + ".png", 56, 56);
    muestra->x = 90;
    muestra->y = 250;
    lz::texto(d, *capa, s(kAyudaGanancia(idioma)), {.tamano = 11, .x = 90, .y = 200, .color = tinta, .caja = 80,
                                                    .fuente = master().fuente});
    lz::texto(d, *capa, s(kAyudaPrecio(idioma)), {.tamano = 11, .x = 90, .y = 305, .color = tinta, .caja = 80,
                                                  .fuente = master().fuente});
    // One row per note, set level with the part of the sample it explains: the gain above, the
    // food in the middle, the price below.
    const struct {
      flow::Par texto;
      double y;
    } notas[] = {{kAyudaJuntoGanancia, 190}, {kAyudaJuntoComida, 250}, {kAyudaJuntoPrecio, 315}};
    for (const auto& nota : notas) {
      lz::texto(d, *capa, s(nota.texto(idioma)), {.tamano = 10, .x = 210, .y = nota.y, .color = tinta, .caja = 100,
                                                  .fuente = master().fuente});
      auto flecha = d.newImageRect(*capa, "flechatutorial.png", 26, 18);
      flecha->x = 140;
      flecha->y = nota.y;
      flecha->rotation = 180;
    }
    engine::Handle<engine::Group> h(capa);
    flow::crearBoton(d, *capa, {.imagen = "bntcerrar.png", .ancho = 32, .alto = 32, .x = 272, .y = 98,
                                .id = "help close"},
                     [this, h] {
                       if (auto c = h.lock()) c->removeSelf();
                       maquina_->cerrarAyuda();
                     });
  }

  // The menu button, the end of a meal, the speculator and the guest prompt can all ask to leave.
  // The flag is set before `leaveTo` and is not cleared in this scene, so only the first
  // destination counts.
  void salir(const std::string& destino) {
    if (saliendo_) return;
    saliendo_ = true;
    leaveTo(destino);
  }

  // Null until `build` runs; every touch handler relies on it.
  std::unique_ptr<Maquina> maquina_;
  std::array<std::string, 6> fotos_;
  std::array<engine::Handle<engine::Text>, 6> ganancias_;
  std::shared_ptr<engine::Group> panel_;
  std::shared_ptr<engine::Image> bandeja_;
  std::shared_ptr<engine::Text> saldo_, saldoSombra_;
  // Stays empty when the offer is not made, so users must lock it and test the result.
  engine::Handle<engine::Group> especulador_;
  engine::SoundHandle clic_{}, compra_{}, comiendo_{}, sinMonedas_{};
  bool saliendo_ = false;
};

}  // namespace

TOVIK_SCENE("vendingmachine", Vendingmachine)

}  // namespace tovik::shop
