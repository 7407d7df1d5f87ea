#include <gtest/gtest.h>

#include <cmath>

#include "flow/lienzo.hpp"
#include "support/test_app.hpp"

namespace {
using namespace tovik;
using tovik::testing::EngineTest;

// A line given a widest width shrinks by whole sizes to the first that fits, never below 7;
// a box's wrapped text and a text without a widest width keep their size.
TEST_F(EngineTest, ATextWithAWidestWidthShrinksByWholeSizesToFit) {
  auto& d = ui.display();
  auto ancho = [&](const std::string& s, double size) {
    return d.newText(d.stage(), {.text = s, .font = "Aller", .fontSize = size})->width;
  };
  struct Case {
    std::string texto;
    double tamano, anchoMax, esperado;  // esperado 0: shrunk to the first whole size that fits
  };
  const Case cases[] = {
      {"Ana", 14, 86, 14},
      {"Maximiliano Fernández", 14, 86, 0},
      {"$123,456,789,012", 12, 60, 0},
      {"Maximiliano Fernández de la Peña y Ortega de los Ríos", 13, 86, 7},
      {"Maximiliano Fernández", 14, 0, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texto);
    auto t = flow::lienzo::texto(d, d.stage(), c.texto, {.tamano = c.tamano, .anchoMax = c.anchoMax});
    const double size = t->fontSize();
    EXPECT_EQ(t->width, ancho(c.texto, size)) << "measured at the size it has";
    if (c.esperado > 0) {
      EXPECT_EQ(size, c.esperado);
      continue;
    }
    EXPECT_LT(size, c.tamano);
    EXPECT_EQ(size, std::floor(size));
    EXPECT_LE(t->width, c.anchoMax);
    EXPECT_GT(ancho(c.texto, size + 1), c.anchoMax) << "the size above fits too";
  }
}

}  // namespace
