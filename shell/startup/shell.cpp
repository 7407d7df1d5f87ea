#include "shell/startup/shell.hpp"

#include <utility>

#include "engine/audio/headless_audio.hpp"
#include "engine/audio/sdl_audio.hpp"
#include "engine/log.hpp"
#include "engine/render/images.hpp"
#include "legacy/modulos.hpp"
#include "shell/sync/sincronizacion.hpp"

namespace tovik::shell {
namespace {

engine::FolderPaths folderPaths(const std::optional<std::filesystem::path>& dataDir) {
  return engine::FolderPaths::fromEnvironment(dataDir);
}

engine::Settings loadSettings(const ShellOptions& options) {
  auto settings = engine::Settings::load(options.settingsFile ? options.settingsFile : engine::Settings::defaultFile());
  settings.override(options.settingOverrides);
  return settings;
}

std::unique_ptr<engine::Audio> makeAudio(engine::App& app, const engine::FolderPaths& paths) {
  if (!app.headless()) {
    auto sdl = std::make_unique<engine::SdlAudio>(paths.resource, app.events());
    if (sdl->opened()) return sdl;
    log::warn("no audio device: sounds are not played");
  }
  return std::make_unique<engine::HeadlessAudio>(paths.resource, app.events());
}

engine::DeviceInfo deviceInfo(engine::App& app, const std::string& language) {
  engine::DeviceInfo info;
  info.displayWidth = app.content().pixelWidth;
  info.displayHeight = app.content().pixelHeight;
  info.language = language.empty() ? engine::systemLanguage() : language;
  return info;
}

}  // namespace

AvisoRegistro avisoRegistroIlegible(const RecordLoad& carga, const engine::Files& files, int idioma) {
  const bool ingles = idioma == 2;
  AvisoRegistro aviso;
  aviso.titulo = ingles ? "Saved game damaged" : "Partida da\xC3\xB1" "ada";
  aviso.texto = ingles ? "Your saved game and its copy were damaged and could not be read. A new game starts now."
                       : "Tu partida guardada y su copia estaban da\xC3\xB1" "adas y no se pudieron leer. Empieza una partida nueva.";
  if (!carga.keptAside.empty()) {
    auto carpeta = files.pathFor(carga.keptAside.front());
    aviso.texto += ingles ? " The damaged files were kept in: " : " Los archivos da\xC3\xB1" "ados se guardaron en: ";
    aviso.texto += carpeta ? carpeta->parent_path().string() : std::string("?");
  }
  return aviso;
}

ShellOptions optionsFrom(const engine::Options& options) {
  ShellOptions out;
  if (!options.dataDir.empty()) out.dataDir = options.dataDir;
  if (!options.settingsFile.empty()) out.settingsFile = options.settingsFile;
  out.settingOverrides = options.extra;
  return out;
}

Shell::Shell(engine::App& app, ShellOptions options)
    : app_(app),
      language_(options.language),
      settings_(loadSettings(options)),
      files_(folderPaths(options.dataDir)),
      device_(deviceInfo(app, options.language), options.clock),
      secrets_(options.secrets ? std::move(options.secrets)
                               : engine::makeDesktopSecureStore(files_.paths().documents.parent_path() / "tovik-secrets")),
      audio_(options.audio ? std::move(options.audio) : makeAudio(app, files_.paths())),
      http_(app.events()),
      paginas_(std::make_unique<engine::CurlPageFetcher>(app.events())),
      facebook_(std::make_unique<engine::StandinFacebookPlugin>(
          http_, *paginas_, app.events(),
          engine::StandinFacebookPlugin::Addresses{settings_.facebookGraphBase(), settings_.redirectPageAddress(),
                                                   settings_.facebookClientSecret})),
      probe_(settings_),
      tables_(files_, *secrets_, app.random()),
      context_{app, master_, game_, *audio_, http_, files_, settings_, device_, *secrets_, tables_},
      paginasTwitter_(app.events()),
      capaTwitter_(app),
      twitter_(http_, paginasTwitter_, &capaTwitter_, engine::TwitterConfig::fromSettings(settings_)),
      vinculoFacebook_(context_, paginasTwitter_, &capaTwitter_),
      dialogoSolicitudes_(context_, paginasTwitter_, &capaTwitter_),
      musica_(*audio_, game_),
      splash_(app, game_),
      registry_(options.registry),
      plataforma_(std::move(options.plataforma)) {
  context_.twitter = &twitter_;
  context_.facebook = facebook_.get();
  context_.vinculoFacebook = &vinculoFacebook_;
  legados_ = std::make_unique<legacy::Modulos>(context_);
  context_.legados = legados_.get();
  context_.paginasWeb = &paginasTwitter_;
  context_.capaWeb = &capaTwitter_;
  context_.dialogoSolicitudes = &dialogoSolicitudes_;
  if (!files_.createFolders()) log::error("the game's folders could not be created");
  // HD images live in the documents folder the files service uses.
  app.display().images().setDocumentsDir(files_.paths().documents.string());
  master_.probe = [this] { return probe_.internet(); };
  sistema_ = std::make_unique<engine::SystemLayer>(app);
  alertas_ = std::make_unique<engine::DrawnAlerts>(*sistema_);
  teclado_ = std::make_unique<engine::Keyboard>(app);
  master_.alertas = alertas_.get();
  master_.teclado = teclado_.get();
  // Services that advance with the frame loop.
  engine::Audio* audio = audio_.get();
  app.onFrame([audio](double nowMs) { audio->update(static_cast<std::int64_t>(nowMs)); }, lifetime_);
  // Headless runs hold virtual time while the game's requests are in flight.
  app.waitWhileBusy([alive = lifetime_.token(), http = &http_, facebook = facebook_.get(), paginas = &paginasTwitter_] {
    return !alive.expired() && (http->pendingCount() > 0 || facebook->busy() || paginas->pendingCount() > 0);
  });
}

Shell::~Shell() {
  lifetime_.end();
  context_.fotos = nullptr;
  master_.switcher = nullptr;
  master_.dialogo = nullptr;
  master_.alertas = nullptr;
  master_.teclado = nullptr;
  master_.sincronizacion.reset();
}

void Shell::cargarRegistro() {
  const auto& content = app_.content();
  const std::string suf = sufijoHD(content.pixelWidth, content.pixelHeight);
  recordLoad_ = tables_.loadGame(device_.epochSeconds(), device_.language());
  game_ = recordLoad_.game;
  // The screen fields follow this device at every start and are not saved here.
  game_.SUF = suf;
  game_.RATIOX = content.ratioX();
  game_.RATIOY = content.ratioY();
  if (game_.tutorialbasico == 0) {
    tables_.saveGame(game_);
    files_.createFolder("fbpic");
    files_.createFolder("twpic");
  }
}

void Shell::arrancar() {
  if (started_) return;
  started_ = true;
  auto& m = master_;
  auto& d = app_.display();

  // 1. No status bar on the desktop.
  // 2. MASTER exists already; no reward due, no round ends counted.
  m.rewarded = 0;
  m.numjugadas = 0;
  // 3. The record.
  cargarRegistro();
  // 4. Starts since the rating prompt; saved with the next save.
  game_.intentos = game_.intentos ? *game_.intentos + 1 : 0;
  // 5. The font of every shell text.
  m.fuente = device_.platformName() == "android" ? "Aller_BdIt" : "Aller";
  // 6. Rewarded videos.
  servicios_ = std::make_unique<servicios::Servicios>(context_, splash_, std::move(plataforma_));
  context_.fotos = &servicios_->fotos();
  servicios_->instalarVideos();
  // 7-8. The dialog layer inside `pantalla`.
  dialogLayer_ = std::make_shared<engine::Group>();
  m.dialogoabierto = false;
  m.pantalla = d.newGroup(d.stage());
  m.pantalla->name = "pantalla";
  m.pantalla->insert(dialogLayer_);
  dialogo_ = std::make_unique<Dialogo>(context_, dialogLayer_);
  m.dialogo = dialogo_.get();
  // 9. The level file, when online.
  if (m.internet()) servicios_->archivoDeNiveles();
  // 10. The splash.
  splash_.mostrar();
  // 11.
  m.primeravez = 0;
  m.actual.clear();
  // 12. Volumes.
  musica_.volumenesIniciales();
  // 13. A registered player's record from the server, in the background.
  if (!esInvitado(game_) && m.internet()) sync::descarga(context_, game_.usuario, game_.contrasena);
  // 14. Music channels and the two pieces loaded at start.
  musica_.silenciarSiApagada();
  musica_.cargar();
  // 15. The touch blocker, active until the first switch releases it.
  blocker_ = std::make_unique<TouchBlocker>(app_, *m.pantalla);
  // 17 comes before 16 here: the switcher drives the can animation.
  lata_ = std::make_unique<AnimacionLata>(app_, *audio_, game_);
  // 16. The scene switcher.
  switcher_ = std::make_unique<SceneSwitcher>(context_, musica_, *blocker_, lata_.get(), registry_);
  m.switcher = switcher_.get();
  // 18-19. The HD images and the poll that opens the story.
  m.totaladescargar = static_cast<int>(kImagenesHD.size());
  // A record that could not be read is told about over the story, before the fresh game's tutorial.
  std::function<void()> avisoRegistro;
  if (recordLoad_.origin == RecordOrigin::FreshAfterBadFile) {
    avisoRegistro = lifetime_.guard([this] {
      auto aviso = avisoRegistroIlegible(recordLoad_, files_, game_.idioma);
      master_.aviso(aviso.titulo, aviso.texto, "OK");
    });
  }
  servicios_->imagenes(std::move(avisoRegistro));
  // 20. The texts under the splash while images are missing.
  if (m.totaladescargar > 0) servicios_->textos(m.internet());
  // 21-22. Web views, the back key, the rain.
  servicios_->instalarTeclaAtrasYLluvia(lata_.get());
  // 23. Suspend and resume.
  servicios_->instalarCicloDeVida(lata_.get());
  // 24. Push grants.
  servicios_->instalarPush();
  // 25. A linked player's friends to the game server (it probes first).
  servicios_->registrarAmigos();
  // 26. The invitable friends, 2500 ms on.
  servicios_->invitablesMasTarde();
}

void startup(engine::App& app) {
  auto shell = std::make_shared<Shell>(app, optionsFrom(app.options()));
  shell->arrancar();
  // The App keeps the shell alive for as long as it runs frames.
  app.onFrame([shell](double) {});
}

}  // namespace tovik::shell
