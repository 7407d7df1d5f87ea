#pragma once
// One run of the game, started for real on the headless app against the local game
// server, through which tests open screens and play: the clock held still while a
// request is out, the overlays that come up over screens closed as a player closes them.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "server/proceso_servidor.hpp"
#include "shell/data/niveles.hpp"
#include "shell/startup/shell.hpp"
#include "support/test_app.hpp"

namespace tovik::testing {

// A level of the built-in table whose row passes `prueba`.
inline int nivelCon(const std::function<bool(const niveles::Fila&)>& prueba) {
  for (int n = 1; n <= niveles::kNiveles; ++n)
    if (auto f = niveles::fila(n); f && prueba(*f)) return n;
  ADD_FAILURE() << "no level fits";
  return 1;
}

class JuegoReal {
 public:
  JuegoReal(TestApp& ui, pruebas::ProcesoServidor& servidor, const std::string& idioma)
      : ui_(ui), servidor_(servidor) {
    shell::ShellOptions o;
    o.dataDir = ui.documentsDir() / "datos";
    o.settingOverrides = {{"server", "http://127.0.0.1:" + std::to_string(servidor.puerto()) + "/"},
                          {"api-user", pruebas::CuentaApiPrueba::usuario},
                          {"api-password", pruebas::CuentaApiPrueba::password},
                          {"twitter-consumer-key", pruebas::CuentaApiPrueba::twitterClave},
                          {"twitter-consumer-secret", "x"}};
    o.secrets = std::make_unique<engine::MemorySecureStore>();
    o.language = idioma;
    o.clock = [this] { return reloj_; };
    shell_ = std::make_unique<shell::Shell>(ui.app(), std::move(o));
  }
  shell::Shell& shell() { return *shell_; }
  Game& game() { return shell_->game(); }
  pruebas::ProcesoServidor& servidor() { return servidor_; }
  shell::Master& master() { return shell_->master(); }
  // Frames until `hecho`, the clock held still while a request is out.
  bool hasta(const std::function<bool()>& hecho) {
    return ui_.framesUntil(hecho, [this] { return shell_->context().http.pendingCount() > 0; });
  }
  // Frames for `ms` of virtual time; drawn every `dibujaCada` ms when that is set
  // (headless draws only when asked).
  void avanzar(double ms) {
    const double fin = ui_.app().nowMs() + ms;
    if (dibujaCada <= 0) {
      hasta([&] { return ui_.app().nowMs() >= fin; });
      return;
    }
    while (ui_.app().nowMs() < fin) {
      const double paso = std::min(ui_.app().nowMs() + dibujaCada, fin);
      hasta([&] { return ui_.app().nowMs() >= paso; });
      ui_.app().render();
    }
  }
  // Pages through every advice overlay up, as a player who has read them.
  void cerrarConsejos() { cierraMientras("boton-ayuda", 40); }
  // Closes the objective banners that come and go over every screen.
  void cerrarAnuncios() { cierraMientras("cerrar-banner", 20); }
  // Closes the shop tips that every fourth won or lost screen brings up.
  void cerrarSugerencia() { cierraMientras("tips close", 1); }
  // The scene opened as the game opens it, once it is built (a frame after the switch).
  void abrir(const std::string& escena, shell::SceneArg a = {}, shell::SceneArg b = {}, shell::SceneArg c = {}) {
    cerrarConsejos();
    cerrarAnuncios();
    cerrarSugerencia();
    master().aviso();
    master().NUEVAESCENA(escena, "fade", std::move(a), false, std::move(b), std::move(c));
    EXPECT_TRUE(hasta([&] { return master().requerido && master().requerido->name() == escena; })) << escena;
  }
  void tocarAtras() { ui_.back(); }
  bool hay(const std::string& nombre) {
    auto o = ui_.findByName(nombre);
    return o && TestApp::read(*o).shown;
  }
  void tocar(const std::string& nombre) {
    auto o = ui_.findByName(nombre);
    ASSERT_TRUE(o) << nombre;
    auto s = TestApp::read(*o);
    ui_.tap(s.x, s.y);
  }
  std::int64_t reloj_ = 1700000000;
  double dibujaCada = 0;

 private:
  void cierraMientras(const std::string& boton, int veces) {
    for (int i = 0; i < veces && hay(boton); ++i) {
      tocar(boton);
      avanzar(800);
    }
  }

  TestApp& ui_;
  pruebas::ProcesoServidor& servidor_;
  std::unique_ptr<shell::Shell> shell_;
};

}  // namespace tovik::testing
