// `pruebafacebook`: tries the platform's Facebook plug-in. The small white square logs in,
// the friends list is asked for and the friends' first names are written into the text.
// It keeps nothing and sends nothing to the game server. No screen opens it.
#include <nlohmann/json.hpp>

#include "engine/display/display.hpp"
#include "engine/log.hpp"
#include "engine/platform/facebook_plugin.hpp"
#include "engine/settings/settings.hpp"
#include "flow/lienzo.hpp"
#include "legacy/rules/textos.hpp"
#include "shell/scene_registry.hpp"

namespace tovik::legacy {
namespace {

// A tap on the square runs `iniciar`, whose log-in sends its events to `alEvento`. A successful
// log-in asks for the friends there, and their reply returns to `alEvento` as a Request event. The
// text on screen is the only state: the names are added to whatever it shows.
class PruebaFacebook : public shell::Scene {
 public:
  using Scene::Scene;

  void build(const shell::SceneParams&) override {
    auto& d = display();
    const double w = contentWidth(), h = contentHeight();
    auto cerrar = d.newImageRect(group(), "bntcerrar.png", 40, 40);
    cerrar->name = "close";
    cerrar->x = w - 25;
    cerrar->y = 25;
    flow::lienzo::alSoltar(*cerrar, [this] { leaveTo("menu"); });

    engine::TextOptions t;
    t.text = std::string(kPruebaAmigos);
    t.fontSize = 10;
    t.boxWidth = 300;
    t.x = 10;
    t.y = 10;
    // Anchored at its top left corner, so the text keeps its place at 10, 10 as names make it
    // longer.
    auto texto = d.newText(group(), t);
    texto->anchorX = 0;
    texto->anchorY = 0;
    texto->name = "friends text";
    texto_ = texto;

    auto cuadro = d.newRect(group(), w - 20, h - 20, 20, 20);
    cuadro->name = "log-in square";
    cuadro->setFillColor(1, 1, 1);
    flow::lienzo::alSoltar(*cuadro, [this] { iniciar(); });
  }

 private:
  void escribir(const std::string& texto) {
    // The handle does not keep the text alive; once the object is gone, writing does nothing and
    // `actual` gives an empty string.
    if (auto t = texto_.lock()) t->setText(texto);
  }
  std::string actual() {
    auto t = texto_.lock();
    return t ? t->text() : std::string();
  }

  void iniciar() {
    escribir(std::string(kPruebaIniciando));
    auto* facebook = context().facebook;
    if (!facebook) {
      log::warn("pruebafacebook: no Facebook plug-in on this platform");
      return;
    }
    // The listener uses `this` and is called after `iniciar` has returned, hence the `guard`
    // around it.
    facebook->login(context().settings.facebookAppId,
                    guard([this](const engine::FacebookEvent& e) { alEvento(e); }),
                    {"basic_info", "publish_actions", "user_friends"});
  }

  void alEvento(const engine::FacebookEvent& e) {
    using Kind = engine::FacebookEvent::Kind;
    // Any session event first replaces the text, clearing names from an earlier try. A failed
    // log-in then overwrites that with the error text, and only a successful one goes on to the
    // request.
    if (e.kind == Kind::Session) {
      escribir(std::string(kPruebaSesion));
      if (e.phase != "login") return;
      if (e.isError) {
        escribir(std::string(kPruebaError));
      } else if (auto* facebook = context().facebook) {
        facebook->request("me/friends?fields=id,first_name,installed");
      }
      return;
    }
    if (e.kind != Kind::Request || e.isError) return;
    // With exceptions off, bad JSON gives a discarded value, which fails the `is_object` test and
    // leaves the text as it was.
    auto respuesta = nlohmann::json::parse(e.response, nullptr, false);
    if (!respuesta.is_object() || !respuesta.contains("data") || !respuesta["data"].is_array()) return;
    // The names are gathered in a copy and written once at the end. Friends whose `first_name` is
    // missing or not a string are passed over.
    std::string texto = actual();
    for (const auto& amigo : respuesta["data"]) {
      if (amigo.is_object() && amigo.contains("first_name") && amigo["first_name"].is_string())
        texto += amigo["first_name"].get<std::string>();
    }
    escribir(texto);
  }

  engine::Handle<engine::Text> texto_;
};

}  // namespace

TOVIK_SCENE("pruebafacebook", PruebaFacebook)

}  // namespace tovik::legacy
