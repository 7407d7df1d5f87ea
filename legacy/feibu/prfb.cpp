// `prfb`: the friends cache's test screen, one text per question; it shows none of the
// answers. No screen opens it and nothing in it leaves.
#include "engine/log.hpp"
#include "engine/settings/settings.hpp"
#include "flow/lienzo.hpp"
#include "legacy/feibu/feibu.hpp"
#include "legacy/modulos.hpp"
#include "shell/scene_registry.hpp"

namespace tovik::legacy {
namespace {

// The scene is a table of label and function pairs: build lays each one out as a text and hangs a
// touch listener on it that runs the function on the loaded feibu module.
class Prfb : public shell::Scene {
 public:
  using Scene::Scene;

  void build(const shell::SceneParams&) override {
    struct Opcion {
      const char* texto;
      void (*accion)(Feibu&, const std::string&);
    };
    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // constexpr. What an action needs therefore has to arrive through its two parameters.
    static constexpr Opcion kOpciones[] = {
        {"ver amigos", [](Feibu& f, const std::string&) { f.leaderboard(); }},
        {"actualizar fortunas", [](Feibu& f, const std::string&) { f.actualizafortunas(); }},
        {"lista sin jugar", [](Feibu& f, const std::string&) { f.posiblesinvitaciones(); }},
        {"lista sin pedir papas", [](Feibu& f, const std::string&) { f.sinpedirpapas(); }},
        {"Actualizar installed",
         [](Feibu& f, const std::string& id) { f.actualizamandeinstalled(2, id, nlohmann::json("tr")); }},
    };
    auto& d = display();
    // Rows are 50 apart from y = 60, so the five entries stand at 60, 110, 160, 210 and 260.
    double y = 60;
    for (const Opcion& o : kOpciones) {
      auto t = flow::lienzo::texto(d, group(), o.texto,
                                   {.tamano = 14, .x = contentWidth() / 2, .y = y, .color = {1, 1, 1, 1},
                                    .fuente = "verdana"});
      t->name = o.texto;
      auto accion = o.accion;
      t->addTouchListener([this, accion](const engine::TouchEvent& e) {
        if (e.phase != engine::TouchPhase::Began) return true;
        // The module table can be null. When it is there, feibu() builds the module on the first
        // touch that needs it.
        if (auto* legados = context().legados)
          accion(legados->feibu(), context().settings.facebookTestFriendId);
        else
          log::warn("prfb: no module table in this run");
        return true;
      });
      y += 50;
    }
  }
};

}  // namespace

TOVIK_SCENE("prfb", Prfb)

}  // namespace tovik::legacy
