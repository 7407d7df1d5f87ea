#pragma once
// The game's start-up: builds the services on the App (files, settings, audio, HTTP,
// protected storage, the record), `MASTER` with its layers, and runs the start-up steps
// once, top to bottom. Everything after happens in event handlers.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/app.hpp"
#include "engine/audio/audio.hpp"
#include "engine/device/device.hpp"
#include "engine/files/files.hpp"
#include "engine/http/http_client.hpp"
#include "engine/net/probe.hpp"
#include "engine/platform/facebook_plugin.hpp"
#include "engine/platform/alert.hpp"
#include "engine/platform/page_fetcher.hpp"
#include "engine/platform/secure_store.hpp"
#include "engine/platform/twitter_client.hpp"
#include "engine/ui/keyboard.hpp"
#include "engine/settings/settings.hpp"
#include "engine/ui/system_layer.hpp"
#include "shell/animacion_lata.hpp"
#include "shell/app_context.hpp"
#include "shell/data/game.hpp"
#include "shell/dialogo.hpp"
#include "shell/master.hpp"
#include "shell/musica.hpp"
#include "shell/progreso/anuncios.hpp"
#include "shell/scene_switcher.hpp"
#include "shell/servicios/servicios.hpp"
#include "shell/servicios/vinculo_facebook.hpp"
#include "shell/servicios/dialogo_solicitudes.hpp"
#include "shell/startup/imagenes_hd.hpp"
#include "shell/startup/splash.hpp"
#include "shell/table_files.hpp"
#include "shell/touch_blocker.hpp"

namespace tovik::shell {

struct ShellOptions {
  // All writable folders inside this one; empty: the user's data and cache folders.
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> settingsFile;  // empty: the build's settings file
  std::map<std::string, std::string> settingOverrides;  // `--server URL` and the like
  std::unique_ptr<engine::SecureStore> secrets;          // empty: the desktop store
  std::unique_ptr<engine::Audio> audio;                  // empty: SDL audio in a window, else a record
  engine::Device::Clock clock;                           // empty: the system clock
  std::string language;                                  // empty: the system's preference
  servicios::Plataforma plataforma;                      // empty: the desktop stand-ins
  const SceneRegistry* registry = nullptr;               // empty: the scenes the program registered
};

// The options the command line gives (`--data-dir`, `--settings`, `--server` ...).
ShellOptions optionsFrom(const engine::Options& options);

class Shell {
 public:
  Shell(engine::App& app, ShellOptions options);
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // The start-up steps, once.
  void arrancar();

  AppContext& context() { return context_; }
  Game& game() { return game_; }
  Master& master() { return master_; }
  engine::Audio& audio() { return *audio_; }
  engine::Files& files() { return files_; }
  engine::Settings& settings() { return settings_; }
  engine::SecureStore& secrets() { return *secrets_; }
  TableFiles& tables() { return tables_; }
  SceneSwitcher* switcher() { return switcher_.get(); }
  TouchBlocker* blocker() { return blocker_.get(); }
  Splash& splash() { return splash_; }
  servicios::Servicios* servicios() { return servicios_.get(); }
  const RecordLoad& recordLoad() const { return recordLoad_; }

 private:
  void cargarRegistro();

  engine::App& app_;
  std::string language_;
  engine::Settings settings_;
  engine::Files files_;
  engine::Device device_;
  std::unique_ptr<engine::SecureStore> secrets_;
  std::unique_ptr<engine::Audio> audio_;
  engine::HttpClient http_;
  std::unique_ptr<engine::PageFetcher> paginas_;
  std::unique_ptr<engine::StandinFacebookPlugin> facebook_;
  engine::ConnectivityProbe probe_;
  TableFiles tables_;
  Game game_;
  Master master_;
  AppContext context_;
  // The Twitter client of the run (its tokens live in memory), with the page fetcher
  // and the layer of its sign-in pop-up; the Facebook link's web view and the menu's review page share both.
  engine::CurlPageFetcher paginasTwitter_;
  engine::SystemLayer capaTwitter_;
  engine::TwitterClient twitter_;
  servicios::VinculoFacebook vinculoFacebook_;
  // The older social modules that no screen opens, loaded when something asks for them.
  std::unique_ptr<legacy::Modulos> legados_;
  servicios::DialogoSolicitudes dialogoSolicitudes_;
  // Objective banners and pop-ups: one for the run, above every scene.
  Anuncios anuncios_{context_};
  Musica musica_;
  Splash splash_;
  RecordLoad recordLoad_;
  const SceneRegistry* registry_;
  // The system's alerts and the keyboard of the text fields.
  std::unique_ptr<engine::SystemLayer> sistema_;
  std::unique_ptr<engine::DrawnAlerts> alertas_;
  std::unique_ptr<engine::Keyboard> teclado_;
  std::shared_ptr<engine::Group> dialogLayer_;
  std::unique_ptr<Dialogo> dialogo_;
  std::unique_ptr<TouchBlocker> blocker_;
  std::unique_ptr<AnimacionLata> lata_;
  std::unique_ptr<SceneSwitcher> switcher_;
  servicios::Plataforma plataforma_;
  // After the switcher and the can animation: its back key and lifecycle use both.
  std::unique_ptr<servicios::Servicios> servicios_;
  engine::Lifetime lifetime_;
  bool started_ = false;
};

// What the player is told when the saved record and its backup could not be read.
struct AvisoRegistro {
  std::string titulo, texto;
};
AvisoRegistro avisoRegistroIlegible(const RecordLoad& carga, const engine::Files& files, int idioma);

// The start-up `tovik` runs: a Shell from the command line, kept for the App's life.
void startup(engine::App& app);

}  // namespace tovik::shell
