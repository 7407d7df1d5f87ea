// The JSON decoder: any bytes give nothing or a value that encodes, and the encoded text
// decodes to the same value (and encodes to the same text).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/portable/json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tovik;
  auto value = json::decode(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!value) return 0;
  auto text = json::encode(*value);
  if (!text) {
    // Only numbers the decoder reads but cannot be written back (none expected) may fail.
    std::abort();
  }
  auto back = json::decode(*text);
  if (!back || *back != *value || json::encode(*back) != text) std::abort();
  return 0;
}
