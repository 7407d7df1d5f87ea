// The more-levels screen: its message in both languages, no answer to touches, and the
// menu by itself ten seconds after it was built.
#include <gtest/gtest.h>

#include "engine/display/display.hpp"
#include "shell/app_shell_fixture.hpp"

namespace tovik::testing {
namespace {

// Runs the real screen inside the fixture's scene master, on time that the test advances by hand.
// The constructor registers a factory that forwards to the global registry, and the test then
// enters the screen by name as the game would. Each language goes through a full round: enter,
// wait, reach the menu, remove the menu.
class NivelesNuevosTest : public AppShellTest {
 protected:
  NivelesNuevosTest() {
    registry.add("preparandonivelesnuevos", [](shell::AppContext& c) {
      return shell::SceneRegistry::global().make("preparandonivelesnuevos", c);
    });
  }
};

TEST_F(NivelesNuevosTest, MessageInEitherLanguageThenTheMenuAfterTenSecondsWithoutATouch) {
  struct Caso {
    int idioma;
    const char* mensaje;
  };
  const Caso casos[] = {
      {1, "Wow! Vas muy lejos, esperanos un poco, ya estamos terminando los próximos niveles... cosas nuevas "
          "vendrán!"},
      {2, "Wow! your are at the end for this moment, but we are working so hard on the next levels...give us just "
          "few days please!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma);
    game.idioma = c.idioma;
    master.NUEVAESCENA("preparandonivelesnuevos", "fade");
    ui.frames(1);
    auto mensaje = std::dynamic_pointer_cast<engine::Text>(ui.findByName("more levels message"));
    ASSERT_TRUE(mensaje);
    EXPECT_EQ(mensaje->text(), c.mensaje);
    EXPECT_TRUE(ui.findText(c.mensaje));
    EXPECT_TRUE(ui.screenshot(ui.documentsDir() / ("niveles-nuevos-" + std::to_string(c.idioma) + ".png")));
    ui.advance(1500);
    ui.tap(160, 240);
    ui.tap(mensaje->x, mensaje->y);
    // 1500 + 8000 = 9500 ms is still short of the ten seconds; the next 600 ms bring it to 10100
    // and past them.
    ui.advance(8000);
    EXPECT_EQ(master.actual, "preparandonivelesnuevos") << "touches do nothing";
    ui.advance(600);
    EXPECT_EQ(master.actual, "menu");
    EXPECT_EQ(master.anterior, "preparandonivelesnuevos");
    EXPECT_FALSE(ui.findText(c.mensaje));
    // Takes the menu away so that the second language does not start on top of it.
    master.QUITAESCENA("menu", "fade");
  }
  ui.frames(1);
  // Two entries for two rounds: the taps did not cause an extra menu.
  EXPECT_EQ(log.built, (std::vector<std::string>{"menu:2", "menu:4"}));
}

}  // namespace
}  // namespace tovik::testing
