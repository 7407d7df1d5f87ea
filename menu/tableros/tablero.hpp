#pragma once
// A leaderboard behind one tab of the objectives panel. The panel owns the board's
// group and asks the board only while it has drawn nothing; the board asks the server
// through `pedir`, whose replies come to nothing once the panel closed or the menu was
// left. Boards are made per opening of the panel by `crearTablero`.
#include <functional>
#include <memory>

#include "engine/display/display.hpp"
#include "engine/http/http_client.hpp"
#include "menu/rules/paneles.hpp"
#include "shell/app_context.hpp"

namespace tovik::menu {

struct AnfitrionTablero {
  shell::AppContext& contexto;
  engine::Group& grupo;
  engine::Handle<engine::Text> esperando;  // the panel's hidden waiting text
  std::function<void(engine::HttpRequest, engine::ReplyListener)> pedir;
  engine::Group& escena;  // the scene's group, for what opens above the board
  // A timer of the scene that dies with the panel like the replies.
  std::function<void(double, std::function<void()>)> despues;
};

class Tablero {
 public:
  virtual ~Tablero() = default;
  // A tab press found the board not yet drawn: ask and draw what comes.
  virtual void traer() = 0;
  // True once its rows are drawn; until then the next press asks again.
  virtual bool lleno() const = 0;
};

// The board of a tab.
std::unique_ptr<Tablero> crearTablero(Pestana pestana, AnfitrionTablero anfitrion);

}  // namespace tovik::menu
