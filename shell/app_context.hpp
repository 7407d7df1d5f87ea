#pragma once
// What every scene and shell service reaches: the engine, the shared table `MASTER`,
// the saved record and the services the start-up built. One AppContext lives for the
// whole run; tests build their own with memory stores and a headless app.
#include <functional>

namespace tovik {
struct Game;
}

namespace tovik::engine {
class App;
class Audio;
class Device;
class Files;
class HttpClient;
class SecureStore;
struct Settings;
class ConnectivityProbe;
class Twitter;
class FacebookPlugin;
class PageFetcher;
class SystemLayer;
}  // namespace tovik::engine

namespace tovik::shell::servicios {
class VinculoFacebook;
class FotosAmigos;
class DialogoSolicitudes;
}

namespace tovik::legacy {
class Modulos;
}

namespace tovik::shell {

struct Master;
class TableFiles;

struct AppContext {
  engine::App& app;
  Master& master;
  Game& game;
  engine::Audio& audio;
  engine::HttpClient& http;
  engine::Files& files;
  const engine::Settings& settings;
  engine::Device& device;
  engine::SecureStore& secrets;
  TableFiles& tables;  // saveTable / loadTable and the record's save
  // Services the start-up builds for the run; a test that needs one puts its own here.
  engine::Twitter* twitter = nullptr;
  // The platform's Facebook plug-in; only the older social modules use it. May be null.
  engine::FacebookPlugin* facebook = nullptr;
  servicios::VinculoFacebook* vinculoFacebook = nullptr;  // the Facebook link (`fbnew`)
  legacy::Modulos* legados = nullptr;  // the older social modules loaded in this run
  // What the game's web pop-ups load their pages with and are drawn on (the menu's
  // review page). Null: no pop-up can open.
  engine::PageFetcher* paginasWeb = nullptr;
  engine::SystemLayer* capaWeb = nullptr;
  // The friends' picture cache every screen shares; without it screens show placeholders.
  servicios::FotosAmigos* fotos = nullptr;
  servicios::DialogoSolicitudes* dialogoSolicitudes = nullptr;  // Facebook's request dialog
};

}  // namespace tovik::shell
