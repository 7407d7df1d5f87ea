#pragma once
// A Facebook-linked player's friends at every start: the friend registration tells the
// game server who the friends are (in batches of 900 ids) and keeps their ids in the
// record; 2.5 s later the invitable friends are read from their file, or fetched once.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/lifetime.hpp"
#include "shell/app_context.hpp"

namespace tovik::shell::servicios {

inline constexpr std::size_t kIdsPorLote = 900;
inline constexpr std::size_t kMaximoInvitables = 500;
inline constexpr double kEsperaInvitablesMs = 2500;
inline constexpr int kLimiteInscribirSegundos = 24;

// A Facebook or Twitter id that may become a file name: digits only, at most 32, not 0.
bool idValido(std::string_view id);

// The ids as the server takes them: each id followed by ",", at most `porLote` a text.
std::vector<std::string> lotesDeIds(const std::vector<std::string>& ids, std::size_t porLote = kIdsPorLote);

// The ids of a Graph `data` list (texts or numbers); entries without one are skipped.
std::vector<std::string> idsDe(const nlohmann::json& data);

// The invitable friends file of a player: idfacebook + "ni.json"; nothing unless the
// id is valid.
std::optional<std::string> archivoInvitables(std::string_view idfacebook);

class AmigosFacebook {
 public:
  explicit AmigosFacebook(AppContext& context) : context_(context) {}

  // Start-up step 25 (and after every Facebook link): when linked and online.
  // `alRecibir` hears when the friends list has come and its batches have gone out.
  void registrar(std::function<void()> alRecibir = {});
  // Start-up step 26: the invitable friends after 2500 ms (platform timer).
  void invitablesMasTarde();
  // The same step at once.
  void invitables();

 private:
  bool vinculado() const;
  void enviarLote(const std::string& lote);

  AppContext& context_;
  engine::Lifetime lifetime_;
};

}  // namespace tovik::shell::servicios
