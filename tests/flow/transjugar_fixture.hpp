#pragma once
// The level-flow screens on a headless app: the shell's switcher, dialog, blocker and
// can animation over memory stores, a virtual wall clock, a probe answer set by the
// test, a loopback game server for the server time, and stand-ins that count their
// openings for every scene the screens lead to.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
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
#include "flow/perdio/perdio.hpp"
#include "flow/transjugar/transjugar.hpp"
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

namespace tovik::testing::flujo {

// A scene that only counts its openings.
class EscenaContada : public shell::Scene {
 public:
  EscenaContada(shell::AppContext& context, int& aperturas) : Scene(context), aperturas_(aperturas) {}
  void build(const shell::SceneParams&) override { ++aperturas_; }

 private:
  int& aperturas_;
};

// The game server's time and level ranking scripts on a loopback port. Each request takes a ticket and, while the
// test holds replies back, waits until its ticket is let through; the body it answers is
// the one given for its ticket, else the common one.
class ServidorJuego {
 public:
  ServidorJuego() {
    servidor_.Get("/tovik/fecha.php", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      const int ticket = ++pedidos_;
      puerta_.notify_all();  // a test may be waiting for this request to come in
      puerta_.wait(lock, [&] { return !retener_ || ticket <= liberados_ || parar_; });
      auto it = porTicket_.find(ticket);
      res.set_content(it != porTicket_.end() ? it->second : cuerpo_, "application/json");
    });
    servidor_.Get("/tovik/nivelesranking.php", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      consultaRanking_ = req.target;
      res.set_content(ranking_, "application/json");
    });
    servidor_.Get("/facebook/app1/scores", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      tokenPuntajes_ = req.get_param_value("access_token");
      res.set_content(puntajes_, "application/json");
    });
    puerto_ = servidor_.bind_to_any_port("127.0.0.1");
    hilo_ = std::thread([this] { servidor_.listen_after_bind(); });
    // stop() only reaches a server whose loop runs already.
    while (!servidor_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ServidorJuego() {
    {
      std::lock_guard lock(mutex_);
      parar_ = true;
    }
    puerta_.notify_all();
    servidor_.stop();
    hilo_.join();
  }
  std::string direccion() const { return "http://127.0.0.1:" + std::to_string(puerto_) + "/"; }
  void responder(std::string cuerpo) {
    std::lock_guard lock(mutex_);
    cuerpo_ = std::move(cuerpo);
  }
  void hora(std::int64_t t) { responder(cuerpoHora(t)); }
  static std::string cuerpoHora(std::int64_t t) { return "{\"0\":" + std::to_string(t) + "}"; }
  void horaDelPedido(int ticket, std::int64_t t) {
    std::lock_guard lock(mutex_);
    porTicket_[ticket] = cuerpoHora(t);
  }
  void retener() {
    std::lock_guard lock(mutex_);
    retener_ = true;
  }
  void liberarHasta(int ticket) {
    {
      std::lock_guard lock(mutex_);
      liberados_ = ticket;
    }
    puerta_.notify_all();
  }
  void ranking(std::string cuerpo) {
    std::lock_guard lock(mutex_);
    ranking_ = std::move(cuerpo);
  }
  std::string consultaRanking() {
    std::lock_guard lock(mutex_);
    return consultaRanking_;
  }
  void puntajes(std::string cuerpo) {
    std::lock_guard lock(mutex_);
    puntajes_ = std::move(cuerpo);
  }
  std::string tokenPuntajes() {
    std::lock_guard lock(mutex_);
    return tokenPuntajes_;
  }
  int pedidos() {
    std::lock_guard lock(mutex_);
    return pedidos_;
  }
  // Waits until `n` requests for the time have come in (one generous bound).
  bool esperarPedidos(int n) {
    std::unique_lock lock(mutex_);
    return puerta_.wait_for(lock, kReplyLimit, [&] { return pedidos_ >= n; });
  }

 private:
  httplib::Server servidor_;
  std::thread hilo_;
  int puerto_ = 0;
  std::mutex mutex_;
  std::condition_variable puerta_;
  std::string cuerpo_ = cuerpoHora(1'800'000'000);
  std::map<int, std::string> porTicket_;
  std::string ranking_ = "[]";
  std::string consultaRanking_;
  std::string puntajes_ = "{}";
  std::string tokenPuntajes_;
  int pedidos_ = 0;
  int liberados_ = 0;
  bool retener_ = false;
  bool parar_ = false;
};

class FlujoTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kAhora = 1'800'000'000;

  FlujoTest() {
    log::setSink([](std::string_view, std::string_view) {});
    trace::setSink([this](std::string_view linea) { trazas.emplace_back(linea); });
    files.createFolders();
    files.createFolder("fbpic");
    settings.server = servidor.direccion();
    settings.facebookAppId = "app1";
    ui.app().onFrame([this](double now) { audio.update(std::int64_t(now)); });
    auto& d = ui.display();
    master.pantalla = d.newGroup();
    master.pantalla->name = "pantalla";
    auto capa = d.newGroup(*master.pantalla);
    capa->name = "dialog layer";
    dialogo = std::make_unique<shell::Dialogo>(context, capa);
    blocker = std::make_unique<shell::TouchBlocker>(ui.app(), *master.pantalla);
    lata = std::make_unique<shell::AnimacionLata>(ui.app(), audio, game);
    master.dialogo = dialogo.get();
    master.probe = [this] { return enLinea; };
    registry.add("transjugar", [](shell::AppContext& c) { return std::make_unique<flow::Transjugar>(c); });
    registry.add("perdio", [](shell::AppContext& c) { return std::make_unique<flow::Perdio>(c); });
    for (const char* otra : {"jugar2", "menu", "STORE", "vendingmachine", "arrestado", "modotbilletes",
                             "usuarioexistente", "registrarse"}) {
      registry.add(otra, [this, otra](shell::AppContext& c) {
        return std::make_unique<EscenaContada>(c, aperturas[otra]);
      });
    }
    switcher = std::make_unique<shell::SceneSwitcher>(context, musica, *blocker, lata.get(), &registry);
    master.switcher = switcher.get();
  }
  ~FlujoTest() override {
    switcher.reset();
    master.switcher = nullptr;
    trace::setSink({});
    log::setSink({});
  }

  // Opens a scene the way every caller does and lets it build.
  void abrir(const std::string& escena) {
    master.NUEVAESCENA(escena, "fade");
    ui.frames(1);
  }
  // Delivers the loopback replies as they come without moving the virtual clock; false
  // if they never came.
  bool esperar(const std::function<bool()>& listo) { return ui.deliverUntil(listo); }
  // Lets the replies under way arrive until only `quedan` requests are still out (held
  // back by the server), for a check that a reply did nothing.
  bool drenar(std::size_t quedan) {
    return esperar([&] { return http.pendingCount() <= quedan; });
  }
  std::shared_ptr<engine::DisplayObject> buscar(const std::string& nombre) { return ui.findByName(nombre); }
  std::shared_ptr<engine::Text> texto(const std::string& contenido) { return ui.findText(contenido); }
  bool visible(const std::string& nombre) {
    auto o = buscar(nombre);
    if (!o) return false;
    auto s = TestApp::read(*o);
    return s.shown && s.alpha > 0.01;
  }
  // A tap on the centre of a named object.
  void tocar(const std::string& nombre) {
    auto o = buscar(nombre);
    ASSERT_TRUE(o) << "nothing is called " << nombre;
    auto s = TestApp::read(*o);
    ui.tap(s.x, s.y);
  }
  // Two taps at one place: the second finds whatever the first left there.
  void tocarDosVeces(const std::string& nombre) {
    auto o = buscar(nombre);
    ASSERT_TRUE(o) << "nothing is called " << nombre;
    auto s = TestApp::read(*o);
    ui.tap(s.x, s.y);
    ui.tap(s.x, s.y);
  }
  int vecesTraza(const std::string& linea) const {
    int n = 0;
    for (const auto& t : trazas) n += t == linea;
    return n;
  }
  std::string actual() const { return master.actual; }

  TestApp ui;
  ServidorJuego servidor;
  shell::Master master;
  Game game;
  engine::HeadlessAudio audio{ui.documentsDir() / "sounds", ui.app().events(), 1000};
  engine::HttpClient http{ui.app().events()};
  // Documents where the app looks for its pictures too.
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
  std::unique_ptr<shell::AnimacionLata> lata;
  shell::SceneRegistry registry;
  std::unique_ptr<shell::SceneSwitcher> switcher;
  bool enLinea = false;
  std::map<std::string, int> aperturas;
  std::vector<std::string> trazas;
};

}  // namespace tovik::testing::flujo
