#pragma once
// Starts the real tovik-server on a free loopback port with a fresh data folder, its
// own settings file and an environment of its own, reads the port line, and stops it
// with SIGTERM.
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tovik::pruebas {

struct CuentaApiPrueba {
  static constexpr const char* usuario = "cuentaprueba";
  static constexpr const char* password = "Cl4vePrueba";
  static constexpr const char* usuarioViejo = "cuentavieja";
  static constexpr const char* passwordViejo = "V13jaPrueba";
  static constexpr const char* facebookApp = "1234567890123";
  static constexpr const char* facebookSecreto = "secreto-fb-prueba";
  static constexpr const char* twitterClave = "clave-tw-prueba";
};

class ProcesoServidor {
 public:
  explicit ProcesoServidor(std::vector<std::string> extra = {});
  ~ProcesoServidor();
  ProcesoServidor(const ProcesoServidor&) = delete;
  ProcesoServidor& operator=(const ProcesoServidor&) = delete;

  int puerto() const { return puerto_; }
  const std::filesystem::path& datos() const { return datos_; }
  std::unique_ptr<httplib::Client> cliente() const;
  // Writes a settings file for the game that points at this server with the accounts
  // and app ids it was started with, the other keys as the build's own settings have them.
  void ajustesDelJuego(const std::filesystem::path& archivo) const;
  // SIGTERM and wait; the exit status (-1 when it did not exit normally).
  int parar();

 private:
  std::filesystem::path carpeta_;
  std::filesystem::path datos_;
  int pid_ = -1;
  int puerto_ = 0;
};

}  // namespace tovik::pruebas
