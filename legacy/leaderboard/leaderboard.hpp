#pragma once
// `leaderboard`: ranks the player's Facebook friends who play by fortune and saves the
// ten best, the player's own place among them, as "leaderboardfb.json"; it draws
// nothing. The friends come from a log-in through the Facebook plug-in and are kept
// in "amigosfb.json"; their rows come from the game server in chunks of 95 ids.
#include <cstddef>

#include <nlohmann/json.hpp>

#include "engine/core/lifetime.hpp"
#include "legacy/traeranking/tabla_ranking.hpp"
#include "shell/app_context.hpp"
#include "shell/servicios/fotos_amigos.hpp"

namespace tovik::engine {
struct FacebookEvent;
}

namespace tovik::legacy {

class Leaderboard {
 public:
  explicit Leaderboard(shell::AppContext& context);
  ~Leaderboard();

  // With a value: log in and fetch the friends; without: rank the saved friends (or
  // fetch them when none are saved).
  void rankFACEBOOK(const nlohmann::json& valor = nlohmann::json());

 private:
  void traer();
  void alEvento(const engine::FacebookEvent& e);
  void etapaHecha();
  void fotoLlegada();
  void intentar();
  void clasificar();

  shell::AppContext& context_;
  shell::servicios::FotosAmigos fotos_;
  nlohmann::json amigos_ = nlohmann::json::array();  // for the module's whole life
  int etapas_ = 0;
  std::size_t fotosEsperadas_ = 0, fotosLlegadas_ = 0;
  TablaRanking fb_{"facebook.sqlite", "fb", "idfacebook"};
  int llamada_ = 0;
  engine::Lifetime lifetime_;
};

}  // namespace tovik::legacy
