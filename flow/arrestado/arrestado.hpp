#pragma once
// The jail ("arrestado"): the time left counted down second by second from the device
// clock, a bail in coins or bills whose price falls with it, the level card once the
// arrest ends and the menu by its button (the arrest goes on).
#include <memory>
#include <optional>
#include <string>

#include "flow/rules/arresto.hpp"
#include "shell/scene.hpp"

namespace tovik::flow {

class Arrestado : public shell::Scene {
 public:
  using Scene::Scene;
  void build(const shell::SceneParams& params) override;

 private:
  void musica();
  void dibujar();
  engine::Handle<engine::Text> botonFianza(const std::string& nombre, double y, const std::string& etiqueta,
                                           Fianza fianza);
  void tick();
  void pedirFianza(Fianza fianza);
  void confirmarFianza(Fianza fianza);
  std::int64_t precio(Fianza fianza) const;
  void salir(const std::string& destino);

  std::shared_ptr<engine::Group> panel_;
  std::optional<CuentaArresto> cuenta_;
  engine::Handle<engine::Text> textoCuenta_, sombraCuenta_, etiquetaMonedas_, etiquetaBilletes_;
  engine::TweenId reloj_ = 0;
  bool dialogoPropio_ = false;  // one of our bail dialogs is open
  bool saliendo_ = false;
};

}  // namespace tovik::flow
