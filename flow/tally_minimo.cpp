// Stand-in for the round-end tally until its own screen lands: it credits the record as
// the tally does (Cierre), shows the eight amounts and the two totals, and leads on to
// the quote screen of the player's language.
// Missing until then: the objectives' evaluation (`calculo`) and its banners, the
// count-up, the record badges, the objective bar, the random tip and the share bar.
#include <string>

#include "engine/app/app.hpp"
#include "engine/ui/button.hpp"
#include "flow/rules/cierre.hpp"
#include "play/jugar2/cierre_ronda.hpp"
#include "shell/data/formato.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"

namespace tovik::flow {
namespace {

std::shared_ptr<engine::Group> tallyMinimo(shell::AppContext& context, const play::ResultadoRonda& r) {
  Game& game = context.game;
  const int idioma = game.idioma;
  Cierre cierre(game, Ronda{.billetes = r.dineroronda,
                            .monedas = r.monedasronda,
                            .combos = r.losmultiples,
                            .racha = r.RACHAMASLARGA,
                            .modo = r.modo,
                            .target = r.target,
                            .pasado = r.pasonivel});
  const Valores valores = cierre.valores();
  const Credito credito = cierre.acreditar(game);

  auto& d = context.app.display();
  auto grupo4 = std::make_shared<engine::Group>();
  grupo4->name = "grupo4";
  grupo4->x = (d.contentWidth() - 320) / 2;
  grupo4->y = (d.contentHeight() - 480) / 2;
  auto fondo = d.newRect(*grupo4, 160, 240, 800, 800);
  fondo->setFillColor(0, 0, 0, 0.8f);
  fondo->addTouchListener([](const engine::TouchEvent&) { return true; });
  auto linea = [&](const std::string& texto, double y, double size = 14) {
    d.newText(*grupo4, {.text = texto, .fontSize = size, .x = 160, .y = y, .align = engine::TextAlign::Center})->name =
        "tally";
  };
  linea(r.textoObjetivo, 60, 12);
  linea(credito.pasado ? (idioma == 2 ? "LEVEL PASSED" : "NIVEL SUPERADO") : (idioma == 2 ? "LEVEL FAILED" : "NIVEL FALLIDO"),
        90, 18);
  for (int i = 0; i < 4; ++i) {
    const std::string columna(idioma == 2 ? kColumnas[i].en : kColumnas[i].es);
    linea(columna + ": " + formato(std::to_string(valores.v[std::size_t(i)])) + " / $ " +
              formato(std::to_string(valores.v[std::size_t(i + 4)])),
          140 + 30 * i);
  }
  linea(std::string(idioma == 2 ? kTotalMonedas.en : kTotalMonedas.es) + " " + formato(valores.monedas),
        280, 16);
  linea(std::string(idioma == 2 ? kTotalBilletes.en : kTotalBilletes.es) + " " +
            formato(valores.billetes),
        310, 16);
  const bool pasado = credito.pasado;
  const shell::SceneArg valor = credito.valor ? shell::SceneArg(*credito.valor) : shell::SceneArg();
  auto jugar = engine::Button::create(context.app, *grupo4,
                         {.id = "jugar",
                          .width = 120,
                          .height = 40,
                          .label = idioma == 2 ? "PLAY" : "JUGAR",
                          .x = 160,
                          .y = 400,
                          .onRelease = [&context, pasado, valor](const engine::ButtonEvent&) {
                            context.app.tweens().cancelAll();
                            context.master.QUITAESCENA("jugar2", "fade");
                            context.master.NUEVAESCENA("frases" + std::to_string(context.game.idioma == 2 ? 2 : 1),
                                                       "fade", {}, false, pasado, valor);
                          }});
  jugar->name = "jugar";
  return grupo4;
}

const bool registrado = [] {
  play::registraCierre(tallyMinimo, true);
  return true;
}();

}  // namespace

// Programs that do not link the game library whole name this to keep the stand-in.
void enlazaTallyMinimo() {}

}  // namespace tovik::flow
