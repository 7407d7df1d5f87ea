/*
 * Wires the shell's services into one AppContext and lets a test open scenes that only leave a
 * record of themselves. A scene name added through addLogging yields a LoggingScene, which writes
 * its build, its parameters and its destruction to the shared SceneLog for the test to read. The
 * constructor completes master, which is pointed at the dialog and the switcher while the fixture
 * owns them. Members are built in the order they are declared, so that order matters as much as
 * the order of the constructor's steps.
 */
#pragma once
// A headless app with every service of the shell: files in a fresh folder, memory
// secrets, recorded audio, a private scene registry, `MASTER` with `pantalla`, the
// dialog layer, the touch blocker and the scene switcher.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/headless_audio.hpp"
#include "engine/device/device.hpp"
#include "engine/files/files.hpp"
#include "engine/http/http_client.hpp"
#include "engine/platform/secure_store.hpp"
#include "engine/settings/settings.hpp"
#include "shell/app_context.hpp"
#include "shell/data/game.hpp"
#include "shell/dialogo.hpp"
#include "shell/master.hpp"
#include "shell/musica.hpp"
#include "shell/scene_registry.hpp"
#include "shell/scene_switcher.hpp"
#include "shell/table_files.hpp"
#include "shell/touch_blocker.hpp"
#include "support/test_app.hpp"

namespace tovik::testing {

// What the test scenes report.
struct SceneLog {
  std::vector<std::string> built;           // "name:primeravez"
  std::vector<shell::SceneParams> params;
  std::vector<std::string> destroyed;
  int timersFired = 0;
};

// A scene that logs its build and its end, with a full-screen touch area.
class LoggingScene : public shell::Scene {
 public:
  LoggingScene(shell::AppContext& context, SceneLog& log) : Scene(context), log_(log) {}
  // The base part of the scene is still alive in this destructor, so name() can be used. The log
  // is held by reference and must outlive the scene.
  ~LoggingScene() override { log_.destroyed.push_back(name()); }
  void build(const shell::SceneParams& params) override {
    log_.built.push_back(name() + ":" + std::to_string(params.primeravez));
    log_.params.push_back(params);
    auto& d = display();
    auto area = d.newRect(group(), d.contentCenterX(), d.contentCenterY(), d.contentWidth(), d.contentHeight());
    area->name = "area of " + name();
  }

 private:
  SceneLog& log_;
};

class AppShellTest : public ::testing::Test {
 protected:
  AppShellTest() {
    // The themes for backgrounds 1 to 6 and the soundtrack are put on disk before musica.cargar()
    // runs.
    for (int fondo = 1; fondo <= 6; ++fondo) makeSound(shell::Musica::temaDe(fondo));
    makeSound(shell::kSoundtrack);
    musica.cargar();
    ui.app().onFrame([this](double now) { audio.update(std::int64_t(now)); });
    settings.server = kNoServer;
    files.createFolders();
    game.RATIOX = ui.app().content().ratioX();
    game.RATIOY = ui.app().content().ratioY();
    // Reads online at the time of each probe, so a test can go offline halfway by changing the
    // flag.
    master.probe = [this] { return online; };
    auto& d = ui.display();
    master.pantalla = d.newGroup();
    master.pantalla->name = "pantalla";
    dialogLayer = std::make_shared<engine::Group>();
    master.pantalla->insert(dialogLayer);
    dialogo = std::make_unique<shell::Dialogo>(context, dialogLayer);
    master.dialogo = dialogo.get();
    blocker = std::make_unique<shell::TouchBlocker>(ui.app(), *master.pantalla);
    switcher = std::make_unique<shell::SceneSwitcher>(context, musica, *blocker, nullptr, &registry);
    master.switcher = switcher.get();
    for (const char* name : {"historia", "menu", "transjugar", "jugar2", "CINEMA", "STORE", "002", "frases1"})
      addLogging(name);
  }
  ~AppShellTest() override {
    // The switcher goes while the other members still exist, and master's pointer is then cleared
    // so that it does not dangle.
    switcher.reset();
    master.switcher = nullptr;
  }

  void makeSound(const std::string& file) {
    auto path = paths.resource / file;
    std::filesystem::create_directories(path.parent_path());
    // The text is no sound data, so these files suit only audio that does not decode them.
    std::ofstream(path) << "not decoded here";
  }
  void addLogging(const std::string& name) {
    registry.add(name, [this](shell::AppContext& c) { return std::make_unique<LoggingScene>(c, log); });
  }
  std::vector<std::string> playsOn(int channel) const {
    std::vector<std::string> out;
    for (const auto& p : audio.plays())
      if (p.channel == channel) out.push_back(p.file);
    return out;
  }

  TestApp ui;
  engine::FolderPaths paths = engine::FolderPaths::inside(ui.documentsDir(), ui.documentsDir() / "assets");
  engine::Files files{paths};
  engine::Settings settings;
  engine::Device device{engine::DeviceInfo{}};
  engine::MemorySecureStore secrets;
  engine::HeadlessAudio audio{paths.resource, ui.app().events(), 1000};
  engine::HttpClient http{ui.app().events()};
  shell::TableFiles tables{files, secrets, ui.app().random()};
  Game game = recordNuevo(1700000000, "es");
  shell::Master master;
  // Takes the objects declared above it, so none of them may be moved below: it would be handed
  // over before it is built.
  shell::AppContext context{ui.app(), master, game, audio, http, files, settings, device, secrets, tables};
  shell::Musica musica{audio, game};
  bool online = true;
  std::shared_ptr<engine::Group> dialogLayer;
  std::unique_ptr<shell::Dialogo> dialogo;
  std::unique_ptr<shell::TouchBlocker> blocker;
  shell::SceneRegistry registry;
  // Declared before switcher so that it is destroyed after it; scenes write here when they end.
  SceneLog log;
  std::unique_ptr<shell::SceneSwitcher> switcher;
};

}  // namespace tovik::testing
