#pragma once
// `traeranking`: an earlier form of the menu's four fortune boards, drawn into one
// group of its own on the stage: the world and country boards side by side, and the
// Twitter and Facebook friends boards (friends' rows asked for with the older API
// account in chunks and sorted in SQLite). A touch on the invisible close area at the
// bottom right clears the boards; it stays inert until `preparasalida`. No screen
// requires it. It reads the record and writes none of its fields.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/lifetime.hpp"
#include "engine/display/display.hpp"
#include "legacy/traeranking/tabla_ranking.hpp"
#include "shell/app_context.hpp"
#include "shell/servicios/fotos_amigos.hpp"

namespace tovik::engine {
struct FacebookEvent;
struct HttpReply;
}

namespace tovik::legacy {

// The helper module the rankings module sets three fields on when it loads.
struct LibFacebook {
  std::string FB_App_ID;
  std::optional<std::string> FB_Access_Token;  // only in the development simulator, and only when set
  bool isDebug = true;
};

class Traeranking {
 public:
  explicit Traeranking(shell::AppContext& context);
  ~Traeranking();

  void rankMUNDIAL();
  void rankPAIS();
  void rankDOS();
  void rankTWITTER();
  void rankFACEBOOK(int modo);
  void enciende();
  void limpiaranking();
  void preparasalida();

  const LibFacebook& libFacebook() const { return lib_; }
  engine::Handle<engine::Group> grupo() const { return grupo_; }
  engine::Handle<engine::Rect> cierre() const { return cierre_; }

 private:
  void pedirTabla(bool mundo);
  void dibujarTabla(bool mundo, const engine::HttpReply& r);
  void titulo(double x, const std::string& texto);
  void traerTwitter(const std::string& cursor);
  void tablaFacebook();
  void pedirFacebook(std::size_t trozo, int llamada);
  void entrarFacebook();
  void alEventoFacebook(const engine::FacebookEvent& e);
  void dibujarAmigos(bool twitter, TablaRanking& tabla);
  engine::HttpRequest pedido(const std::string& script, const std::vector<std::pair<std::string, std::string>>& claves);

  shell::AppContext& context_;
  LibFacebook lib_;
  shell::servicios::FotosAmigos fotos_;
  engine::Handle<engine::Group> grupo_;
  engine::Handle<engine::Rect> cierre_;
  nlohmann::json amigosTw_ = nlohmann::json::array();  // for the module's whole life
  nlohmann::json amigosFb_ = nlohmann::json::array();
  TablaRanking tw_{"twitter.sqlite", "tw", "idtwitter"};
  TablaRanking fb_{"facebook.sqlite", "fb", "idfacebook"};
  std::vector<std::vector<rankings::Clave>> trozosFb_;
  int llamadaTw_ = 0, llamadaFb_ = 0;  // a later call counts its replies afresh
  engine::Lifetime lifetime_;
};

}  // namespace tovik::legacy
