#pragma once
// The create-account screen `usuarioexistente`: the player's record becomes a new game
// account under a free user name, with a password, an optional e-mail for password
// recovery and a country; it is saved and sent as the account's first record.
#include <memory>
#include <string>

#include "engine/ui/picker_wheel.hpp"
#include "menu/cuentas/formulario.hpp"

namespace tovik::menu {

class UsuarioExistente : public FormularioCuenta {
 public:
  using FormularioCuenta::FormularioCuenta;
  void build(const shell::SceneParams& params) override;

 private:
  void registrar();
  void creada(const std::string& usuario, const std::string& clave, const std::string& pais);
  void ocupado(bool si);
  // A title or label drawn over a grey copy one unit to the side.
  void conSombra(const std::string& contenido, double x, double y, double tamano, engine::Color color,
                 engine::TextAlign alinear = engine::TextAlign::Left, double caja = 0);

  std::shared_ptr<engine::TextField> usuario_, clave_, correo_;
  std::shared_ptr<engine::PickerWheel> paises_;
  engine::Handle<engine::Button> botonRegistrar_;
};

}  // namespace tovik::menu
