#pragma once
// The log-in screen `registrarse`: user name and password checked by login2.php; once
// accepted, the server's copy of the record replaces the device's (the forced
// download) and the screen returns to the scene the player came from. It also asks
// the server to mail a forgotten password.
#include <memory>
#include <string>

#include "menu/cuentas/formulario.hpp"

namespace tovik::menu {

class Registrarse : public FormularioCuenta {
 public:
  using FormularioCuenta::FormularioCuenta;
  void build(const shell::SceneParams& params) override;

 private:
  void loguear();
  void aceptado(const std::string& usuario, const std::string& clave);
  void recuperar();
  void ocupado(bool si);

  std::shared_ptr<engine::TextField> usuario_, clave_;
  engine::Handle<engine::Button> botonLoguear_;
  bool recuperando_ = false;
};

}  // namespace tovik::menu
