#pragma once
// Valid values for every key of every script, built through the shared description,
// so a test changes only the keys it is about.
#include <map>
#include <string>
#include <vector>

#include "shell/data/api.hpp"

namespace tovik::pruebas {

using Cambios = std::map<std::string, std::string>;

// Values in the script's key order: the defaults below with `cambios` over them.
std::vector<std::string> valores(const api::Script& script, const Cambios& cambios = {});
// "/tovik/x.php?k=v&..." as the client's request builder sends it.
std::string objetivo(const api::Script& script, const Cambios& cambios = {});

}  // namespace tovik::pruebas
