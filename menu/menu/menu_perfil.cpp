// The profile panel's report: the avatar of the player's art tier on a light card, four
// dark boxes (name, status, fortune, level) and the eight counter bars below.
#include "flow/lienzo.hpp"
#include "menu/menu/menu.hpp"
#include "menu/rules/paneles.hpp"

namespace tovik::menu {

using flow::lienzo::rgb;

// Draws into the given group from the figures that the free function `menu::reporte` works out;
// the qualified name is needed because this method would hide it. Rows move with RATIOY, but box
// sizes and horizontal positions are fixed.
void Menu::reporte(engine::Group& perfil) {
  auto& d = display();
  const Reporte r = menu::reporte(game(), game().idioma);
  const std::string& fuente = master().fuente;
  const double ry = game().RATIOY;

  auto tarjeta = d.newRoundedRect(perfil, 82, 128 * ry, 138, 182, 8);
  tarjeta->fill = rgb(235, 228, 205);
  auto avatar = d.newImageRect(perfil, r.avatar, 300, 460);
  avatar->name = "avatar";
  avatar->x = 82;
  avatar->y = 128 * ry;
  // The 300 by 460 picture shrinks to 114 by about 175, which fits inside the 138 by 182 card.
  avatar->xScale = avatar->yScale = 0.38;

  for (std::size_t i = 0; i < r.cajas.size(); ++i) {
    // Centres at 55, 96, 137 and 178 before scaling; boxes 37 tall leave gaps of 4 when RATIOY is
    // 1.
    const double y = (55 + 41.0 * double(i)) * ry;
    auto caja = d.newRoundedRect(perfil, 234, y, 152, 37, 5);
    caja->fill = rgb(40, 30, 25, 0.85f);
    const bool enUnaLinea = i == 3;  // the level stands on its label's line
    flow::lienzo::texto(d, perfil, r.cajas[i].etiqueta,
                        {.tamano = 11, .x = 164, .y = enUnaLinea ? y : y - 9, .color = rgb(255, 200, 90),
                         .alinear = engine::TextAlign::Left, .fuente = fuente});
    auto valor = flow::lienzo::texto(d, perfil, r.cajas[i].valor,
                                     {.tamano = 13, .x = enUnaLinea ? 230.0 : 164.0, .y = enUnaLinea ? y : y + 8,
                                      .color = rgb(255, 255, 255), .alinear = engine::TextAlign::Left,
                                      .fuente = fuente});
    valor->name = "caja " + std::to_string(i + 1);
  }

  const double arriba = 228 * ry, paso = 23 * ry;
  // The backing is sized for eight bars and centred between the fourth and fifth: with RATIOY 1,
  // 228 + 92 - 11.5 = 308.5, and a height of 192 leaves 4 above and below. A different number of
  // bars needs new figures here.
  auto area = d.newRoundedRect(perfil, 160, arriba + 4 * paso - paso / 2, 300, 8 * paso + 8, 6);
  area->fill = rgb(30, 22, 18, 0.85f);
  for (std::size_t i = 0; i < r.barras.size(); ++i) {
    const double y = arriba + double(i) * paso;
    auto barra = d.newRect(perfil, 160, y, 290, paso - 3);
    barra->fill = i % 2 ? rgb(70, 52, 40) : rgb(88, 66, 50);
    // The last bar has no label, so its value stands centred at 160; the others end at 300, held
    // there by the right anchor.
    const bool ultima = i + 1 == r.barras.size();
    if (!ultima) {
      flow::lienzo::texto(d, perfil, r.barras[i].etiqueta,
                          {.tamano = 11, .x = 20, .y = y, .color = rgb(240, 230, 210),
                           .alinear = engine::TextAlign::Left, .fuente = fuente});
    }
    auto valor = flow::lienzo::texto(d, perfil, r.barras[i].valor,
                                     {.tamano = 11, .x = ultima ? 160.0 : 300.0, .y = y, .color = rgb(255, 210, 80),
                                      .fuente = fuente});
    if (!ultima) valor->anchorX = 1;
    valor->name = "barra " + std::to_string(i + 1);
  }
}

}  // namespace tovik::menu
