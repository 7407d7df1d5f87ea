// The saved record's reader: any JSON gives nothing or a record that saves, and the
// saved form reads back as the same record (the secrets apart).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/portable/json.hpp"
#include "shell/data/game.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tovik;
  auto value = json::decode(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!value) return 0;
  auto lectura = leerArchivo(*value);
  if (!lectura) return 0;
  auto archivo = archivoJson(lectura->game);
  if (!json::encode(archivo)) std::abort();  // what was read must save
  auto again = leerArchivo(archivo);
  if (!again) std::abort();
  // The secrets live apart from the file.
  ponerSecretos(again->game, secretos(lectura->game));
  if (!(again->game == lectura->game)) std::abort();
  return 0;
}
