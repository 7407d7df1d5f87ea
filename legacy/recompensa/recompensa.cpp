/*
 * Builds the reward notice in a single pass and returns a handle to its group. The amount is
 * worked out from the JSON it is given and only shown; no game data is changed. After that the
 * close button is the one part that acts, by removing the whole group.
 */
#include "legacy/recompensa/recompensa.hpp"

#include "engine/app/app.hpp"
#include "flow/lienzo.hpp"
#include "legacy/rules/recompensa.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"

namespace tovik::legacy::recompensa {

namespace lz = flow::lienzo;

engine::Handle<engine::Group> nuevo(shell::AppContext& context, const nlohmann::json& dado) {
  auto& d = context.app.display();
  const int idioma = context.game.idioma;
  const std::string& fuente = context.master.fuente;
  const double w = d.contentWidth(), h = d.contentHeight(), cx = w / 2, cy = h / 2;

  auto grupo = d.newGroup();
  grupo->name = "recompensa";
  lz::velo(d, *grupo);

  auto caja = d.newImageRect(*grupo, "cuadroregalo.png", 330, 480 * 0.8);
  caja->x = cx;
  caja->y = cy;
  // Top edge of the box: it is 480 * 0.8 = 384 high, so half of it is 480 * 0.4 = 192 above the
  // centre.
  const double arriba = cy - 480 * 0.4;
  auto banner = d.newImageRect(*grupo, "papitasfritasbanner.png", 300, 70);
  banner->x = cx;
  banner->y = arriba + 40;
  banner->tint = {0.4f, 0.9f, 0.4f, 1};
  auto fortuna = d.newImageRect(*grupo, "fortuna.png", 60, 50.7);
  fortuna->x = cx - 125;
  fortuna->y = arriba + 20;

  const lz::Letra titulo{.tamano = 22, .x = cx, .y = arriba + 100, .color = lz::rgb(255, 220, 40), .fuente = fuente};
  lz::texto(d, *grupo, std::string(kTitulo(idioma)), titulo);
  // The second copy of the title lies a unit higher and over the first, which shows below it as a
  // pale edge.
  auto t = titulo;
  t.y -= 1;
  t.color = lz::rgb(40, 110, 40);
  lz::texto(d, *grupo, std::string(kTitulo(idioma)), t)->name = "reward title";
  lz::texto(d, *grupo, std::string(kTexto(idioma)),
            {.tamano = 15, .x = cx, .y = cy + 10, .color = lz::rgb(60, 45, 30), .caja = 260, .fuente = fuente})
      ->name = "reward text";
  lz::texto(d, *grupo, textoMonto(monto(dado), idioma),
            {.tamano = 24, .x = cx, .y = cy + 100, .color = lz::rgb(40, 150, 50), .fuente = fuente})
      ->name = "reward amount";

  auto cerrar = d.newImageRect(*grupo, "bntcerrar.png", 40, 40);
  cerrar->name = "close";
  cerrar->x = cx + 140;
  cerrar->y = arriba + 15;
  // The button holds a handle, not the shared pointer: the group owns the button and its listener,
  // so a strong reference there would keep the group alive in a circle.
  engine::Handle<engine::Group> propio(grupo);
  lz::boton(*cerrar, 1.1, [propio] {
    if (auto g = propio.lock()) g->removeSelf();
  });
  return grupo;
}

}  // namespace tovik::legacy::recompensa
