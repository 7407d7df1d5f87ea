#pragma once
// `aviso`: the game's modal dialog in its own layer of `pantalla`, above the scenes and
// below the touch blocker. A dialog over another one stacks in the same layer; any press
// or close empties the whole layer and calls only the pressed dialog's listener.
#include <memory>
#include <string>

#include "engine/display/display.hpp"
#include "shell/app_context.hpp"
#include "shell/master.hpp"

namespace tovik::shell {

class Dialogo {
 public:
  // `layer` is the dialog layer the start-up placed in `pantalla`.
  Dialogo(AppContext& context, std::shared_ptr<engine::Group> layer);

  void mostrar(const std::string& title, const std::string& text, const std::string& button1,
               const std::string& button2, const std::string& button3, DialogListener listener);
  // Empties the layer without calling a listener.
  void cerrar();
  engine::Group& layer() { return *layer_; }

 private:
  void popIn();
  AppContext& context_;
  std::shared_ptr<engine::Group> layer_;
};

}  // namespace tovik::shell
