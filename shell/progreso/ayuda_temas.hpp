#pragma once
// The adviser's topics: each one short text in one or more pages per language (the
// two languages need not have the same number of pages).
#include <optional>
#include <string_view>
#include <vector>

namespace tovik::shell::ayuda {

struct Tema {
  std::string_view clave;
  std::vector<std::string_view> es;
  std::vector<std::string_view> en;
  const std::vector<std::string_view>& paginas(int idioma) const { return idioma == 2 ? en : es; }
};

// The eleven topics, in the order the level card looks at them.
const std::vector<Tema>& temas();
// Nothing for a key the table does not hold.
const Tema* tema(std::string_view clave);

// The button's label.
inline constexpr std::string_view kEntendidoEs = "Entendido!";
inline constexpr std::string_view kEntendidoEn = "Understood!";

}  // namespace tovik::shell::ayuda
