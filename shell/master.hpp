#pragma once
// `MASTER`: the shared flags and services every scene reaches through
// AppContext::master. Its data fields come in groups, each written by one owner (scene
// switching, dialogs, the round hand-over, social state); the operations forward to the
// shell services the start-up attached (scene switcher, dialog, probe). Services that
// other parts of the shell own (rewarded videos, rain, web views) are slots they fill in
// at start-up.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/display_object.hpp"

namespace tovik::engine {
class Alerts;
class Keyboard;
}  // namespace tovik::engine

namespace tovik::shell {

class Scene;
class SceneSwitcher;
class Dialogo;
namespace sync {
class Sincronizacion;
}

// A scene's argument: null when none is given (numbers, flags or texts otherwise).
using SceneArg = nlohmann::json;

// What a dialog's listener receives: the pressed button (1 to 3) and "clicked".
struct DialogResult {
  int index = 1;
  std::string action = "clicked";
};
using DialogListener = std::function<void(const DialogResult&)>;

// What a video listener receives (filled in by the rewarded-video service).
struct VideoResult {
  bool completed = false;
  bool rewarded = false;
  std::string phase;
};
using VideoListener = std::function<void(const VideoResult&)>;

// The fields of MASTER by who writes them. Everyone may read them; only the owner named
// writes. Code that needs one group takes it (`master.escenas()`), not the whole table.

// Scene switching: written by the scene switcher (and the start-up's layers).
struct MasterEscenas {
  std::shared_ptr<engine::Group> pantalla;  // root group: scenes, dialog layer, blocker, loading text
  engine::Handle<engine::Group> escena;     // the current scene's group
  Scene* requerido = nullptr;               // the current scene (owned by the switcher)
  std::string actual;                       // name of the current scene
  std::optional<std::string> anterior;      // last scene left without "delay"
  int primeravez = 0;                       // openings counted for the scenes' first argument
};

// Dialogs, web views and videos: written by the dialog, the web view and the video services.
struct MasterDialogos {
  bool dialogoabierto = false;
  int rewarded = 0;                         // 1 while the current video is a rewarded one
  VideoListener CALLBACKVIDEO;
  std::function<void()> QW;                 // closer of the open web view
  bool WEBVIEW = false;
};

// The round hand-over: the level card's bought seconds, the round's drill (read by the
// back key), the tally on screen and the rounds played, written by the level flow and
// the play scene.
struct MasterRonda {
  int numjugadas = 0;
  // The round-end tally on screen (module `001`); held here so it never outlives the run.
  std::shared_ptr<void> tally;
  std::optional<bool> TALADRANDO;
  std::optional<bool> ex7;
};

// Social state: the start-up's downloads and the friends lists, written by the shell's
// friends and download services.
struct MasterSocial {
  int totaladescargar = 11;
  std::optional<nlohmann::json> lista;      // invitable friends, entries with "id"
  std::optional<bool> ELGENERAL;
};

struct Master : MasterEscenas, MasterDialogos, MasterRonda, MasterSocial {
  MasterEscenas& escenas() { return *this; }
  MasterDialogos& dialogos() { return *this; }
  MasterRonda& ronda() { return *this; }
  MasterSocial& social() { return *this; }

  // --- operations ---
  // Shows the modal dialog; button2, button3 and the listener may be left empty.
  void aviso(const std::string& title, const std::string& text, const std::string& button1,
             const std::string& button2 = {}, const std::string& button3 = {}, DialogListener listener = {});
  // No title: closes whatever dialog is shown without calling a listener.
  bool aviso();
  // The connectivity probe; blocks for up to 3 s.
  bool internet();
  void NUEVAESCENA(const std::string& name, const std::string& effect = "fade", SceneArg argument = {},
                   bool loading = false, SceneArg second = {}, SceneArg third = {});
  void QUITAESCENA(const std::string& name, const std::string& effect = "fade");
  // Whether a scene is registered as `name`; a missing one is logged as a refused switch.
  // A screen that tidies up before it leaves asks first, so a refused switch changes nothing.
  bool hayEscena(const std::string& name);
  // A switch: QUITAESCENA(from) then NUEVAESCENA(to). A target no scene registers is
  // refused before anything is left: the player stays where they are.
  bool cambiaEscena(const std::string& from, const std::string& effect, const std::string& to, SceneArg argument = {},
                    SceneArg second = {}, SceneArg third = {});
  // Restarts the soundtrack (only while music is switched on).
  void NORMAL();

  // Slots filled by the services that own them.
  std::function<void(VideoListener)> VIDEOGRATIS;          // shows a rewarded video
  std::function<void()> DEJADELLOVER;                      // stops the rain
  std::function<void()> animaciondelluvia;                 // starts the rain
  std::function<void(std::function<void()>)> preparaquitarwebview;  // stores the web view's closer
  // Run once by the next QUITAESCENA: an overlay over the scene (the back key's
  // quit-round question) goes with the scene it asks about.
  std::function<void()> alQuitarEscena;

  std::string fuente = "Aller";             // the texts' font, set at start-up

  // The record's exchanges with the game server, one for the run (made at first use).
  std::shared_ptr<sync::Sincronizacion> sincronizacion;

  // Attached by the start-up (tests attach their own).
  SceneSwitcher* switcher = nullptr;
  Dialogo* dialogo = nullptr;
  std::function<bool()> probe;
  engine::Alerts* alertas = nullptr;    // the system's alerts (the account screens speak through them)
  engine::Keyboard* teclado = nullptr;  // the keyboard the text fields share
};

}  // namespace tovik::shell
