#pragma once
// The game's scripts under /tovik/: server time, accounts, record sync, friends and
// level scores. Each reads its query with the shared description (keys exactly in
// order), checks the API account where it travels, checks every value, then acts.
#include <httplib.h>

#include "server/ajustes.hpp"
#include "server/almacen.hpp"
#include "server/contrasenas.hpp"

namespace tovik::servidor {

class Scripts {
 public:
  Scripts(const Ajustes& ajustes, Almacen& almacen, Contrasenas& contrasenas);
  void montar(httplib::Server& servidor);

  // Level scores a ranking answers at most.
  static constexpr int kMaxRanking = 20;
  // Friend ids one registration takes at most (the client sends 900).
  static constexpr std::size_t kMaxAmigos = 1000;
  // Rows a fortune board answers, and the largest fortune it ranks.
  static constexpr int kFilasFortuna = 10;
  static constexpr long long kMaxFortuna = 1'000'000'000'000'000LL;

 private:
  const Ajustes& ajustes_;
  Almacen& almacen_;
  Contrasenas& contrasenas_;
};

}  // namespace tovik::servidor
