#pragma once
// `feibu`: the player's Facebook friends in "fb<usuario>.sqlite", with the questions the
// older social screens ask of them (a ranking by fortune, who plays, who can still be
// invited, who has not been sent fries). Its first `nuevo` shows a waiting overlay and
// opens a Facebook session through the plug-in: the player's id and first name, the
// invitation marked on the game server, other accounts unlinked, the friends stored,
// registered with the server in batches and the players' pictures fetched.
//
// One instance is one loading of the module; reloading builds a new one (its flags
// start afresh), and the database of each loading is closed once, when it goes or when
// the app exits, whichever comes first.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/lifetime.hpp"
#include "engine/db/database.hpp"
#include "engine/http/http_client.hpp"
#include "engine/display/display.hpp"
#include "legacy/rules/amigosfb.hpp"
#include "shell/app_context.hpp"
#include "shell/data/api.hpp"
#include "shell/servicios/fotos_amigos.hpp"

namespace tovik::engine {
struct FacebookEvent;
}

namespace tovik::legacy {

// A friend as the screens take it.
struct AmigoFb {
  std::string id;  // the friend's idfacebook
  std::string nombre;
  bool operator==(const AmigoFb&) const = default;
};
struct SinPedirPapas {
  std::vector<AmigoFb> amigos;
  bool aborta = false;
};

class Feibu {
 public:
  // `desvinculado`: the unlink flag, which lives for the whole run across loadings.
  Feibu(shell::AppContext& context, bool& desvinculado);
  ~Feibu();
  Feibu(const Feibu&) = delete;
  Feibu& operator=(const Feibu&) = delete;

  // First call: opens the database, shows the overlay and logs in (nothing returned);
  // every later call changes nothing and answers true.
  std::optional<bool> nuevo();
  bool conectado() const { return sesion_; }
  // Sets the reload flag, calls `nuevo`; answers whether the cache is ready (database
  // open and this loading's friends list stored).
  bool amigos(bool recargar);

  std::optional<std::vector<amigosfb::Puesto>> leaderboard();
  void actualizafortunas();
  void actualizaMIFORTUNA();
  std::optional<std::string> AMIGOSJUEGAN();
  std::optional<std::vector<AmigoFb>> posiblesinvitaciones();
  void INVITACIONHECHA(const std::vector<std::string>& ids);
  std::optional<SinPedirPapas> sinpedirpapas();
  // `enviado`: null or false change nothing; exactly true sets "true"; any other value "false".
  void actualizamandeinstalled(int tipo, const std::string& id, const nlohmann::json& enviado);
  void nuevosjugadores();
  std::optional<bool> hayamigos();
  void remueve();

  // The overlay while it stands (for the caller that frames it, and tests).
  engine::Handle<engine::Group> grupo() const { return grupo_; }
  const std::string& archivo() const { return archivo_; }

 private:
  bool calcularArchivo();
  bool abrir();
  void cerrarBase();
  void crearTabla();
  void mostrarEspera();
  void cerrarEspera();
  void alEventoSesion(const engine::FacebookEvent& e);
  void pedirMe(const std::string& token);
  void alMe(const nlohmann::json& me);
  void alAmigos(const engine::FacebookEvent& e);
  void guardarAmigos(const std::vector<amigosfb::Amigo>& amigos);
  void inscribir(const std::string& lote);
  void mostrarAviso();
  void post(const api::Script& script, const std::vector<std::string>& valores,
            std::function<void(const engine::HttpReply&)> alResponder);

  shell::AppContext& context_;
  bool& desvinculado_;
  shell::servicios::FotosAmigos fotos_;
  engine::SqlDatabase db_;
  std::string archivo_;  // "fb" + usuario + ".sqlite"; empty for a name that cannot be a file
  int nuevos_ = 0;
  engine::Handle<engine::Group> grupo_;
  bool esperaCerrada_ = false;
  bool recargar_ = false;
  bool sesion_ = false;
  bool errorConexion_ = false;
  bool listaGuardada_ = false;
  engine::Lifetime lifetime_;
};

}  // namespace tovik::legacy
