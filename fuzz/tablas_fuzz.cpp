// The scramble and the table loader: any bytes read as a stored table file either give
// nothing or JSON that saves and reads back the same; any JSON text scrambles and comes
// back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/portable/json.hpp"
#include "shell/data/tablas.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tovik;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // As a stored file.
  if (auto plain = tablas::unscramble(bytes)) {
    if (auto value = json::decode(*plain)) {
      auto text = json::encode(*value);
      if (!text) std::abort();  // whatever reads must save again
      Random rng(size);
      auto again = tablas::unscramble(tablas::scramble(*text, rng));
      if (!again || json::decode(*again) != *value) std::abort();
    }
  }

  // As the text to store: printable ASCII survives the scramble whole.
  bool printable = true;
  for (char c : bytes) printable = printable && c >= 32 && c <= 126;
  if (printable) {
    Random rng(7);
    auto back = tablas::unscramble(tablas::scramble(bytes, rng));
    if (!back || *back != bytes) std::abort();
  }
  return 0;
}
