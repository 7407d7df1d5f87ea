#pragma once
// A headless app with the shell pieces the services lean on: files in a fresh folder,
// memory secrets, recorded audio, a device clock the test moves, `MASTER` with
// `pantalla`, the dialog layer, the touch blocker and a scene switcher over scenes that
// only log; plus a PNG maker and a small HTTP server whose routes a test writes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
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

// A scene that only records that it was built.
class EscenaQueAnota : public shell::Scene {
 public:
  EscenaQueAnota(shell::AppContext& context, std::vector<std::string>& anotadas)
      : Scene(context), anotadas_(anotadas) {}
  void build(const shell::SceneParams&) override { anotadas_.push_back(name()); }

 private:
  std::vector<std::string>& anotadas_;
};

// A real PNG of the given size.
inline std::string pngValido(int ancho = 4, int alto = 4) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, ancho, alto, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
  auto tmp = std::filesystem::temp_directory_path() / ("tovik-png-" + std::to_string(::getpid()) + ".png");
  IMG_SavePNG(s, tmp.string().c_str());
  SDL_FreeSurface(s);
  std::ifstream in(tmp, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(tmp);
  return bytes;
}

// An HTTP server on a free loopback port; routes are set before start().
class ServidorDePrueba {
 public:
  httplib::Server& rutas() { return servidor_; }
  void start() {
    servidor_.set_keep_alive_max_count(1);  // one request per connection: no thread waits on an idle one
    puerto_ = servidor_.bind_to_any_port("127.0.0.1");
    hilo_ = std::thread([this] { servidor_.listen_after_bind(); });
    while (!servidor_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ServidorDePrueba() { stop(); }
  // A fixture whose routes write into its own members stops the server before they go.
  void stop() {
    servidor_.stop();
    if (hilo_.joinable()) hilo_.join();
  }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(puerto_) + "/"; }

 private:
  httplib::Server servidor_;
  std::thread hilo_;
  int puerto_ = 0;
};

class ServiciosTest : public ::testing::Test {
 protected:
  ServiciosTest() {
    settings.server = kNoServer;
    files.createFolders();
    std::filesystem::create_directories(paths.resource);
    game.RATIOX = ui.app().content().ratioX();
    game.RATIOY = ui.app().content().ratioY();
    master.probe = [this] {
      ++probes;
      return online;
    };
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
    for (const char* name : {"historia", "menu", "transjugar", "jugar2", "jugartutorial", "modotbilletes", "STORE",
                             "vendingmachine", "arrestado", "002", "perdio", "frases1", "CINEMA", "registrarse"})
      registry.add(name, [this](shell::AppContext& c) { return std::make_unique<EscenaQueAnota>(c, construidas); });
  }
  ~ServiciosTest() override {
    switcher.reset();
    master.switcher = nullptr;
  }

  // A file of the resource folder (sounds are not decoded headless).
  void recurso(const std::string& nombre) {
    auto path = paths.resource / nombre;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "not decoded here";
  }
  // Frames until `hecho` holds; while a request of `clientes` is out the clock holds
  // still and its reply is delivered as it comes.
  bool hasta(const std::function<bool()>& hecho, int maxFrames = 3000) {
    return ui.framesUntil(hecho, [this] {
      for (const auto* c : clientes)
        if (c->pendingCount() > 0) return true;
      return false;
    }, maxFrames);
  }
  // A client of the test's own whose requests `hasta` waits for too.
  void vigilar(const engine::HttpClient& cliente) { clientes.push_back(&cliente); }
  void abrir(const std::string& escena) {
    master.NUEVAESCENA(escena, "fade");
    ui.frames(1);
  }

  TestApp ui;
  engine::FolderPaths paths = engine::FolderPaths::inside(ui.documentsDir(), ui.documentsDir() / "assets");
  engine::Files files{paths};
  engine::Settings settings;
  std::int64_t ahora = 1700000000;
  engine::Device device{engine::DeviceInfo{}, [this] { return ahora; }};
  engine::MemorySecureStore secrets;
  engine::HeadlessAudio audio{paths.resource, ui.app().events(), 1000};
  engine::HttpClient http{ui.app().events()};
  std::vector<const engine::HttpClient*> clientes{&http};
  shell::TableFiles tables{files, secrets, ui.app().random()};
  Game game = recordNuevo(1700000000, "es");
  shell::Master master;
  shell::AppContext context{ui.app(), master, game, audio, http, files, settings, device, secrets, tables};
  shell::Musica musica{audio, game};
  bool online = true;
  int probes = 0;
  std::shared_ptr<engine::Group> dialogLayer;
  std::unique_ptr<shell::Dialogo> dialogo;
  std::unique_ptr<shell::TouchBlocker> blocker;
  shell::SceneRegistry registry;
  std::vector<std::string> construidas;
  std::unique_ptr<shell::SceneSwitcher> switcher;
};

}  // namespace tovik::testing
