#pragma once
// A headless app with recorded audio, a fresh record and the layers' environment, plus
// a stand-in for `pantalla` (a scene group and the dialog layer) made before any layer.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/headless_audio.hpp"
#include "shell/data/game.hpp"
#include "shell/progreso/entorno.hpp"
#include "support/test_app.hpp"

namespace tovik::testing {

class ProgresoTest : public ::testing::Test {
 protected:
  explicit ProgresoTest(TestAppConfig config = {}) : ui(config) {
    for (const char* file : {"toviksounds/FX17 - Mecha Bomba.mp3", "toviksounds/FX4 - Compra Propiedad.mp3",
                             "toviksounds/sonidoayuda.mp3"}) {
      auto path = ui.documentsDir() / "sounds" / file;
      std::filesystem::create_directories(path.parent_path());
      std::ofstream(path) << "not decoded here";
    }
    ui.app().onFrame([this](double now) { audio.update(std::int64_t(now)); });
    auto& d = ui.display();
    pantalla = d.newGroup();
    pantalla->name = "pantalla";
    // The scene beneath: one full-screen rectangle that counts the touches reaching it.
    escena = d.newRect(*pantalla, d.contentCenterX(), d.contentCenterY(), d.contentWidth(), d.contentHeight());
    escena->addTouchListener([this](const engine::TouchEvent& e) {
      if (e.phase == engine::TouchPhase::Began) ++toquesEnEscena;
      return true;
    });
    capaDialogo = d.newGroup(*pantalla);
  }

  std::vector<std::string> sonidos() const {
    std::vector<std::string> out;
    for (const auto& p : audio.plays()) out.push_back(std::to_string(p.channel) + " " + p.file);
    return out;
  }
  // Every object whose name is `nombre`, in draw order.
  std::vector<std::shared_ptr<engine::DisplayObject>> todos(const std::string& nombre) {
    return ui.display().findAll([&](const engine::DisplayObject& o) { return o.name == nombre; });
  }
  void tocar(const engine::DisplayObject& o) {
    auto s = TestApp::read(o);
    ui.tap(s.x, s.y);
  }

  TestApp ui;
  engine::HeadlessAudio audio{ui.documentsDir() / "sounds", ui.app().events(), 1000};
  Game game;
  std::string fuente = "Aller";
  shell::progreso::Entorno entorno{ui.app(), audio, game, fuente};
  std::shared_ptr<engine::Group> pantalla;
  std::shared_ptr<engine::Rect> escena;
  std::shared_ptr<engine::Group> capaDialogo;
  int toquesEnEscena = 0;
};

}  // namespace tovik::testing
