// The least of the vault round, until the real one replaces it: the vault's picture, a
// welcome box whose quit leaves for the menu with the vault open again, and a round of
// 20 seconds that wins nothing, saves the record and returns to the level card.
#include "engine/log.hpp"
#include "flow/transjugar/boton.hpp"
#include "flow/lienzo.hpp"
#include "shell/data/game.hpp"
#include "shell/scene_registry.hpp"
#include "shell/table_files.hpp"

namespace tovik::variants {

namespace {

constexpr double kRondaMs = 20000;

class ModoTBilletesMinimo : public shell::Scene {
 public:
  using Scene::Scene;

  void build(const shell::SceneParams&) override {
    auto& d = display();
    const double w = contentWidth(), h = contentHeight();
    auto fondo = d.newImageRect(group(), game().SUF + "boveda.png", w, h, engine::ImageFolder::Documents);
    fondo->x = w / 2;
    fondo->y = h / 2;
    const int idioma = game().idioma;
    flow::lienzo::texto(d, group(), idioma == 2 ? "Quorvito's Vault" : "Bóveda de Quorvito",
                {.tamano = 20, .x = w / 2, .y = h / 2 - 60, .fuente = master().fuente});
    flow::crearBoton(d, group(),
                     {.imagen = "btngenerico.png", .ancho = 120, .alto = 30, .x = w / 2, .y = h / 2 + 40, .id = "salir",
                      .etiqueta = idioma == 2 ? "Exit" : "Salir", .tamanoEtiqueta = 16},
                     [this] { salir(); });
    after(kRondaMs, [this] { terminar(); });
  }

 private:
  void salir() {
    if (hecho_) return;
    hecho_ = true;
    game().ultimaboveda = 0;
    leaveTo("menu");
  }

  void terminar() {
    if (hecho_) return;
    hecho_ = true;
    if (!context().tables.saveGame(game())) log::error("the record could not be saved after the vault");
    leaveTo("transjugar");
  }

  bool hecho_ = false;
};

}  // namespace

TOVIK_MINIMAL_SCENE("modotbilletes", ModoTBilletesMinimo)

}  // namespace tovik::variants
