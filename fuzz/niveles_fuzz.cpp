// The level rows of a downloaded level file: any JSON row gives nothing or a row that
// passes the checks and comes back the same through the file's form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/portable/json.hpp"
#include "shell/data/niveles.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tovik;
  auto value = json::decode(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!value) return 0;
  auto probar = [](const nlohmann::json& row) {
    auto fila = niveles::filaDesdeJson(row);
    if (!fila) return;
    if (!niveles::valida(*fila)) std::abort();
    auto again = niveles::filaDesdeJson(niveles::filaJson(*fila));
    if (!again || *again != *fila) std::abort();
  };
  if (value->is_array()) {
    for (const auto& row : *value) probar(row);
  } else {
    probar(*value);
  }
  return 0;
}
