#include "shell/data/formato.hpp"

namespace tovik {

std::string formato(std::string_view texto) {
  std::string s(texto);
  const std::size_t inicio = (!s.empty() && s[0] == '-') ? 1 : 0;
  for (;;) {
    std::size_t fin = inicio;
    while (fin < s.size() && s[fin] >= '0' && s[fin] <= '9') ++fin;
    // A pass needs at least one digit before the last three of the run.
    if (fin - inicio < 4) return s;
    s.insert(fin - 3, 1, ',');
  }
}

std::string formato(std::int64_t valor) { return formato(std::to_string(valor)); }

}  // namespace tovik
