#pragma once
// The round-end and story screens on a headless app: the shell's switcher, dialog and
// blocker over memory stores, a virtual wall clock, a probe answer set by the test, a
// loopback server that records every request (game server scripts and the Facebook
// stand-in alike), and counting stand-ins for the scenes these screens lead to.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/headless_audio.hpp"
#include "engine/device/device.hpp"
#include "engine/files/files.hpp"
#include "engine/http/http_client.hpp"
#include "engine/log.hpp"
#include "engine/platform/secure_store.hpp"
#include "engine/settings/settings.hpp"
#include "shell/animacion_lata.hpp"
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

// A scene that only counts its openings and keeps the arguments of the last one.
class EscenaDestino : public shell::Scene {
 public:
  EscenaDestino(shell::AppContext& context, int& aperturas, shell::SceneParams& ultima)
      : Scene(context), aperturas_(aperturas), ultima_(ultima) {}
  void build(const shell::SceneParams& p) override {
    ++aperturas_;
    ultima_ = p;
  }

 private:
  int& aperturas_;
  shell::SceneParams& ultima_;
};

struct PedidoGrabado {
  std::string metodo;
  std::string ruta;
  std::multimap<std::string, std::string> query;
  std::string valor(const std::string& clave) const {
    auto it = query.find(clave);
    return it == query.end() ? std::string("<none>") : it->second;
  }
};

// Answers every path with the body the test set for it (default "{}", status 200).
class ServidorGrabador {
 public:
  ServidorGrabador() {
    auto manejar = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      PedidoGrabado p{req.method, req.path, {}};
      for (const auto& [k, v] : req.params) p.query.emplace(k, v);
      pedidos_.push_back(p);
      auto it = respuestas_.find(req.path);
      res.status = it == respuestas_.end() ? 200 : it->second.first;
      res.set_content(it == respuestas_.end() ? std::string("{}") : it->second.second, "application/json");
    };
    servidor_.set_keep_alive_max_count(1);  // no idle connection holds up the stop
    servidor_.Get(".*", manejar);
    servidor_.Post(".*", manejar);
    puerto_ = servidor_.bind_to_any_port("127.0.0.1");
    hilo_ = std::thread([this] { servidor_.listen_after_bind(); });
    while (!servidor_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ServidorGrabador() {
    servidor_.stop();
    hilo_.join();
  }
  std::string direccion() const { return "http://127.0.0.1:" + std::to_string(puerto_) + "/"; }
  void responder(const std::string& ruta, std::string cuerpo, int status = 200) {
    std::lock_guard lock(mutex_);
    respuestas_[ruta] = {status, std::move(cuerpo)};
  }
  std::vector<PedidoGrabado> pedidos() {
    std::lock_guard lock(mutex_);
    return pedidos_;
  }
  int cuantos(const std::string& ruta) {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& p : pedidos_) n += p.ruta == ruta;
    return n;
  }

 private:
  httplib::Server servidor_;
  std::thread hilo_;
  int puerto_ = 0;
  std::mutex mutex_;
  std::vector<PedidoGrabado> pedidos_;
  std::map<std::string, std::pair<int, std::string>> respuestas_;
};

class EscenasTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kAhora = 1'800'000'000;

  // Every scene these screens lead to is counted; a test puts its real scenes in with real().
  EscenasTest() {
    log::setSink([](std::string_view, std::string_view) {});
    files.createFolders();
    settings.server = servidor.direccion();
    ui.app().onFrame([this](double now) { audio.update(std::int64_t(now)); });
    auto& d = ui.display();
    master.pantalla = d.newGroup();
    master.pantalla->name = "pantalla";
    auto capa = d.newGroup(*master.pantalla);
    capa->name = "dialog layer";
    dialogo = std::make_unique<shell::Dialogo>(context, capa);
    blocker = std::make_unique<shell::TouchBlocker>(ui.app(), *master.pantalla);
    master.dialogo = dialogo.get();
    master.probe = [this] { return enLinea; };
    for (const char* otra : {"jugar2", "menu", "STORE", "vendingmachine", "transjugar", "jugartutorial", "perdio",
                             "002", "CINEMA", "frases1", "frases2", "usuarioexistente", "registrarse"}) {
      registry.add(otra, [this, otra](shell::AppContext& c) {
        return std::make_unique<EscenaDestino>(c, aperturas[otra], argumentos[otra]);
      });
    }
    switcher = std::make_unique<shell::SceneSwitcher>(context, musica, *blocker, nullptr, &registry);
    master.switcher = switcher.get();
  }
  // The real scene under `nombre` (naming the class also keeps its code in the program).
  template <class S, class... Args>
  void real(const std::string& nombre, Args... args) {
    registry.add(nombre, [args...](shell::AppContext& c) { return std::make_unique<S>(c, args...); });
  }
  ~EscenasTest() override {
    switcher.reset();
    master.switcher = nullptr;
    log::setSink({});
  }

  // Opens a scene the way every caller does and lets it build.
  void abrir(const std::string& escena, shell::SceneArg argumento = {}, shell::SceneArg segundo = {},
             shell::SceneArg tercero = {}) {
    master.NUEVAESCENA(escena, "fade", std::move(argumento), false, std::move(segundo), std::move(tercero));
    ui.frames(1);
  }
  // A sound file the headless audio can "play".
  void sonido(const std::string& archivo) {
    auto path = ui.documentsDir() / "sounds" / archivo;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "not decoded here";
  }
  std::vector<std::string> sonidos() const {
    std::vector<std::string> out;
    for (const auto& p : audio.plays()) out.push_back(std::to_string(p.channel) + " " + p.file);
    return out;
  }
  // Delivers the loopback replies as they come without moving the virtual clock; false
  // if they never came.
  bool esperar(const std::function<bool()>& listo) { return ui.deliverUntil(listo); }
  std::shared_ptr<engine::DisplayObject> buscar(const std::string& nombre) { return ui.findByName(nombre); }
  std::shared_ptr<engine::Text> texto(const std::string& contenido) { return ui.findText(contenido); }
  bool visible(const std::string& nombre) {
    auto o = buscar(nombre);
    if (!o) return false;
    auto s = TestApp::read(*o);
    return s.shown && s.alpha > 0.01;
  }
  // A tap on the origin of a named object (past the switcher's one-second touch blocker).
  void tocar(const std::string& nombre) {
    auto o = buscar(nombre);
    ASSERT_TRUE(o) << "nothing is called " << nombre;
    auto s = TestApp::read(*o);
    ui.tap(s.x, s.y);
  }
  void tocarTexto(const std::string& contenido) {
    auto o = texto(contenido);
    ASSERT_TRUE(o) << "no text " << contenido;
    auto s = TestApp::read(*o);
    ui.tap(s.x, s.y);
  }
  std::string actual() const { return master.actual; }
  int abierta(const std::string& escena) { return aperturas[escena]; }

  TestApp ui;
  ServidorGrabador servidor;
  shell::Master master;
  Game game;
  engine::HeadlessAudio audio{ui.documentsDir() / "sounds", ui.app().events(), 1000};
  engine::HttpClient http{ui.app().events()};
  engine::Files files{engine::FolderPaths{ui.documentsDir(), ui.documentsDir() / "caches", ui.documentsDir() / "tmp",
                                          TOVIK_ASSET_DIR}};
  engine::Settings settings;
  std::int64_t ahora = kAhora;
  engine::Device device{engine::DeviceInfo{}, [this] { return ahora; }};
  engine::MemorySecureStore secrets;
  Random random{7};
  shell::TableFiles tables{files, secrets, random};
  shell::AppContext context{ui.app(), master, game, audio, http, files, settings, device, secrets, tables};
  shell::Musica musica{audio, game};
  std::unique_ptr<shell::Dialogo> dialogo;
  std::unique_ptr<shell::TouchBlocker> blocker;
  shell::SceneRegistry registry;
  std::unique_ptr<shell::SceneSwitcher> switcher;
  bool enLinea = false;
  std::map<std::string, int> aperturas;
  std::map<std::string, shell::SceneParams> argumentos;
};

}  // namespace tovik::testing
