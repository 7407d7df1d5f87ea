// The reward notice: the amount however it is given, its texts in both languages, and an
// overlay that holds every touch until its close button removes it.
#include <gtest/gtest.h>

#include "legacy/recompensa/recompensa.hpp"
#include "legacy/rules/recompensa.hpp"
#include "shell/app_shell_fixture.hpp"

namespace tovik::testing {
namespace {

namespace rc = legacy::recompensa;

// Turns a reward given as any JSON value into a whole amount of zero or more, formats it per
// language and shows it in an overlay. The first test covers the conversion and the wording
// without a screen; the second opens the real notice and taps around it.
TEST(RecompensaMonto, NumbersAndDigitTextsCountAnythingElseCountsZero) {
  struct Caso {
    nlohmann::json dado;
    std::int64_t monto;
  };
  // A fraction is cut, 12.7 to 12, and negatives become 0. "25 00" gives 0 rather than 25, since a
  // text counts only if all of it is digits.
  const Caso casos[] = {{2500, 2500}, {"2500", 2500}, {nlohmann::json(), 0}, {"", 0},      {"25 00", 0},
                        {"abc", 0},   {-5, 0},        {12.7, 12},           {"-40", 0}, {true, 0}};
  for (const auto& c : casos) EXPECT_EQ(rc::monto(c.dado), c.monto) << c.dado.dump();
  EXPECT_EQ(rc::textoMonto(2500, 1), "$ 2,500 TBilletes!");
  EXPECT_EQ(rc::textoMonto(2500, 2), "$ 2,500TBills!");
}

class RecompensaTest : public AppShellTest {};

TEST_F(RecompensaTest, OverlayAboveTheDialogLayerHoldsTouchesUntilClosed) {
  struct Caso {
    int idioma;
    nlohmann::json monto;
    const char* titulo;
    const char* cantidad;
  };
  const Caso casos[] = {{1, 2500, "Enhorabuena!!!", "$ 2,500 TBilletes!"},
                        {2, "1000000", "Congratulations!!!", "$ 1,000,000TBills!"},
                        {1, nlohmann::json(), "Enhorabuena!!!", "$ 0 TBilletes!"}};
  int toques = 0;
  // A probe as large as 320 by 480, placed under the notice, would catch both taps below if the
  // overlay let them through. It counts only the end of a touch, so one tap adds one.
  auto sonda = ui.display().newRect(*dialogLayer, 160, 240, 320, 480);
  sonda->addTouchListener([&](const engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended) ++toques;
    return true;
  });
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cantidad);
    game.idioma = c.idioma;
    auto aviso = rc::nuevo(context, c.monto);
    ASSERT_TRUE(aviso.lock());
    EXPECT_TRUE(ui.findText(c.titulo));
    EXPECT_TRUE(ui.findText(c.cantidad));
    EXPECT_TRUE(ui.screenshot(ui.documentsDir() / ("recompensa-" + std::to_string(c.idioma) + ".png")));
    ui.tap(160, 240);
    ui.tap(20, 460);
    EXPECT_EQ(toques, 0) << "the scene below takes no touch";
    auto cerrar = ui.findByName("close");
    ASSERT_TRUE(cerrar);
    ui.tap(cerrar->x, cerrar->y);
    EXPECT_FALSE(aviso.lock());
    EXPECT_FALSE(ui.findText(c.titulo));
    // The same tap now reaches the probe, which shows that the earlier zero was the overlay's
    // doing. The count is then cleared because the next round expects 0 again.
    ui.tap(160, 240);
    EXPECT_EQ(toques, 1);
    toques = 0;
  }
}

}  // namespace
}  // namespace tovik::testing
