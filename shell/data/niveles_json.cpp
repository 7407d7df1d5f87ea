// The level file's form of a row, and the checks every row passes before a round uses it.
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>

#include "shell/data/niveles.hpp"

namespace tovik::niveles {

namespace {

using nlohmann::json;

// Rows and columns both run from 1 to this side length.
constexpr int kLado = 7;

// A list holding a single 0 stands for "no cells". A vector with no elements does not count, which
// is why lista turns an empty array into {0}.
bool listaVacia(const std::vector<int>& lista) { return lista.size() == 1 && lista[0] == 0; }

// Cells of a flat row/column list; nothing unless it holds exactly `cuantas` pairs inside the board.
std::optional<std::vector<std::pair<int, int>>> celdas(const std::vector<int>& lista, int cuantas) {
  // A zero count must come with the {0} marker, so cells listed without a matching count are
  // refused rather than ignored.
  if (cuantas == 0) {
    if (!listaVacia(lista)) return std::nullopt;
    return std::vector<std::pair<int, int>>{};
  }
  // Also refuses odd lengths, so reading i + 1 below stays in bounds. Nine stones, for example,
  // need exactly 18 numbers.
  if (lista.size() != std::size_t(cuantas) * 2) return std::nullopt;
  std::vector<std::pair<int, int>> out;
  for (std::size_t i = 0; i < lista.size(); i += 2) {
    int r = lista[i], c = lista[i + 1];
    if (r < 1 || r > kLado || c < 1 || c > kLado) return std::nullopt;
    out.emplace_back(r, c);
  }
  return out;
}

// Looking only right and down is enough, because the leftmost or topmost cell of a run is visited
// too: (2,3), (2,4), (2,5) is found from (2,3). Diagonals don't count.
bool tresEnLinea(const std::set<std::pair<int, int>>& cells) {
  for (auto [r, c] : cells) {
    if (cells.count({r, c + 1}) && cells.count({r, c + 2})) return true;
    if (cells.count({r + 1, c}) && cells.count({r + 2, c})) return true;
  }
  return false;
}

// A whole number, also when written as 3000.0; booleans and texts are not numbers here.
std::optional<int> entero(const json& v) {
  if (v.is_number_integer()) {
    // Unsigned values are read separately because one above the signed 64-bit maximum could wrap
    // to a small negative number and slip through the range check.
    if (v.is_number_unsigned()) {
      auto u = v.get<std::uint64_t>();
      if (u > std::uint64_t(std::numeric_limits<int>::max())) return std::nullopt;
      return int(u);
    }
    auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return int(i);
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    // The range has to be checked before the cast, since converting a double that doesn't fit an
    // int is undefined. 3000.0 passes, 3000.5 doesn't.
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > std::numeric_limits<int>::max()) return std::nullopt;
    return int(d);
  }
  return std::nullopt;
}

// One bad element rejects the whole list, so cell pairs never shift out of step.
std::optional<std::vector<int>> lista(const json& v) {
  if (!v.is_array()) return std::nullopt;
  std::vector<int> out;
  for (const auto& e : v) {
    auto n = entero(e);
    if (!n) return std::nullopt;
    out.push_back(*n);
  }
  if (out.empty()) out.push_back(0);  // an empty list reads like the default
  return out;
}

}  // namespace

bool valida(const Fila& f) {
  if (f.modo < 1 || f.modo > 4 || f.target <= 0) return false;
  if (f.colores != 6 && f.colores != 7) return false;
  if (f.noep != 0 && f.noep != 1) return false;
  // Negative counts must be refused before celdas runs, as it converts the count to an unsigned
  // size.
  if (f.cambiantes < 0 || f.bloques < 0 || f.policia < 0 || f.agua < 0) return false;
  auto piedras = celdas(f.piedras, f.bloques);
  auto policias = celdas(f.limitepolicia, f.policia);
  if (!piedras || !policias) return false;
  std::set<std::pair<int, int>> usadas(piedras->begin(), piedras->end());
  // A set drops repeats, so a smaller size means some cell was listed twice.
  if (usadas.size() != piedras->size()) return false;
  std::set<std::pair<int, int>> dePolicia(policias->begin(), policias->end());
  if (dePolicia.size() != policias->size()) return false;
  for (const auto& cell : dePolicia)
    if (usadas.count(cell)) return false;
  // Only police coins are held to this; stones may form lines, as the 3 by 3 block of level 45
  // does.
  return !tresEnLinea(dePolicia);
}

json filaJson(const Fila& f) {
  return json{{"1", f.modo},           {"2", f.target},      {"3", f.noep},
              {"4", f.cambiantes},     {"5", f.bloques},     {"6", f.colores},
              {"piedras", f.piedras},  {"policia", f.policia}, {"limitepolicia", f.limitepolicia},
              {"agua", f.agua}};
}

json archivo() {
  json filas = json::array();
  for (const auto& f : tabla()) filas.push_back(filaJson(f));
  return filas;
}

// Parsing stops at the first bad field and returns nothing, so a caller never gets a half-filled
// row.
std::optional<Fila> filaDesdeJson(const json& row) {
  if (!row.is_object()) return std::nullopt;
  Fila f;
  // The order must match keys "1" to "6" as filaJson writes them: k = 4 reads key "5" into
  // bloques.
  int* const posicionales[6] = {&f.modo, &f.target, &f.noep, &f.cambiantes, &f.bloques, &f.colores};
  for (int k = 0; k < 6; ++k) {
    auto it = row.find(std::to_string(k + 1));
    if (it == row.end()) return std::nullopt;
    auto n = entero(*it);
    if (!n) return std::nullopt;
    *posicionales[k] = *n;
  }
  for (auto [clave, campo] : {std::pair{"policia", &f.policia}, std::pair{"agua", &f.agua}}) {
    auto it = row.find(clave);
    // Missing and null both keep the default, unlike the six numbered keys, which are required.
    if (it == row.end() || it->is_null()) continue;
    auto n = entero(*it);
    if (!n) return std::nullopt;
    *campo = *n;
  }
  for (auto [clave, campo] : {std::pair{"piedras", &f.piedras}, std::pair{"limitepolicia", &f.limitepolicia}}) {
    auto it = row.find(clave);
    if (it == row.end() || it->is_null()) continue;
    auto l = lista(*it);
    if (!l) return std::nullopt;
    *campo = std::move(*l);
  }
  // Runs last because it compares lists with counts that come from separate keys: "5" gives the
  // number of stones, "piedras" their cells.
  if (!valida(f)) return std::nullopt;
  return f;
}

}  // namespace tovik::niveles
