#pragma once
// The files the game downloads: the level file tovik/nuevos8niveles.json (the built-in
// table in the scrambled table form) and the large images of tovik/imagenes/, drawn
// into the data folder the first time each is asked for. Also the redirect page
// home.php that ends the Facebook dialogs.
#include <httplib.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "server/ajustes.hpp"

namespace tovik::servidor {

// A whole file's bytes; nothing when it cannot be opened.
std::optional<std::string> leerArchivo(const std::filesystem::path& ruta);

// The level file's stored text; nothing when the table does not encode.
std::optional<std::string> archivoNiveles();

class Archivos {
 public:
  explicit Archivos(const Ajustes& ajustes);
  void montar(httplib::Server& servidor);

 private:
  const Ajustes& ajustes_;
  std::string niveles_;
  std::filesystem::path imagenes_;
  std::mutex dibujando_;
};

}  // namespace tovik::servidor
