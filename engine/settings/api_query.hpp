#pragma once
// Nearly every game-server script takes the built-in account first.
#include "engine/http/query.hpp"
#include "engine/settings/settings.hpp"

namespace tovik::engine {

// A query that starts with `usuario` and `password` of the account.
inline Query apiQuery(const ApiAccount& account) {
  Query query;
  query.add("usuario", account.usuario).add("password", account.password);
  return query;
}

}  // namespace tovik::engine
