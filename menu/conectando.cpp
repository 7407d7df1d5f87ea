/*
 * Builds and removes the overlay inside one group that lives as long as the screen. Whether that
 * group has children is the only state, so `visible` just counts them.
 */
#include "menu/conectando.hpp"

namespace tovik::menu {

Conectando::Conectando(engine::Display& display, engine::Group& escena, std::string fuente, double ratioY, Lugar lugar)
    : display_(display), fuente_(std::move(fuente)), ratioY_(ratioY), lugar_(lugar) {
  escena_ = engine::Handle<engine::Group>(std::static_pointer_cast<engine::Group>(escena.shared_from_this()));
  auto grupo = display_.newGroup(escena);
  grupo->name = "conectando";
  grupo_ = grupo;
}

void Conectando::mostrar(const std::string& texto) {
  auto grupo = grupo_.lock();
  auto escena = escena_.lock();
  if (!grupo || !escena) return;
  auto& d = display_;
  const double w = d.contentWidth(), h = d.contentHeight();
  auto velo = d.newRect(*grupo, w / 2, h / 2, 500, 600);
  velo->fill = engine::Color{0, 0, 0, 1};
  velo->alpha = 0.7f;
  // Returning true takes the touch, which keeps it from the controls under the veil.
  velo->addTouchListener([](const engine::TouchEvent&) { return true; });
  auto caja = d.newImageRect(*grupo, "cuadroconectando.png", 183, 143.5);
  caja->x = w / 2;
  engine::TextOptions t;
  t.text = texto;
  t.font = fuente_;
  t.fontSize = 18;
  t.align = engine::TextAlign::Center;
  t.color = engine::Color{0, 0, 0, 1};
  t.x = w / 2;
  auto letra = d.newText(*grupo, t);
  letra->name = "conectando texto";
  if (lugar_ == Lugar::Arriba) {
    // Near the top only the box follows the screen's ratio; the text stays at y = 30.
    caja->y = 70 * ratioY_;
    letra->y = 30;
  } else {
    caja->y = h - 70;
    letra->y = h - 110;
  }
  // Inserting the group again moves it above whatever the screen added since the constructor ran.
  escena->insert(grupo);  // to the front of the screen
}

// Empties the group from its last child down but keeps it, so `mostrar` can be called again.
void Conectando::quitar() {
  auto grupo = grupo_.lock();
  if (!grupo) return;
  while (grupo->numChildren() > 0) grupo->child(grupo->numChildren() - 1)->removeSelf();
}

bool Conectando::visible() const {
  auto grupo = grupo_.lock();
  return grupo && grupo->numChildren() > 0;
}

}  // namespace tovik::menu
