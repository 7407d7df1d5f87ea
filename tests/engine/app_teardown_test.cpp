// Closing the app: what its frame hooks keep alive (the game's shell and its services)
// is released while the app is still whole, since those services undo their own hooks,
// screens and timers as they go.
#include <gtest/gtest.h>

#include <memory>

#include "support/test_app.hpp"

namespace {

using tovik::engine::App;

// Stands for a service kept alive by a hook that unhooks itself and takes its screen
// down when it dies, as the shell's push inbox and scenes do.
struct Servicio {
  Servicio(App& app, int& muertes) : app(app), muertes(muertes) {
    pantalla = app.display().newGroup();
    finCuadro = app.onFrameEnd([](double) {});
    temporizador = app.engineTimers().performWithDelay(1000, [] {});
  }
  ~Servicio() {
    app.removeFrameHook(finCuadro);
    app.engineTimers().cancel(temporizador);
    // Its screen is still in the tree it was put in.
    if (pantalla->parent() == &app.display().stage()) ++muertes;
    pantalla->removeSelf();
  }
  App& app;
  int& muertes;
  std::shared_ptr<tovik::engine::Group> pantalla;
  tovik::engine::ListenerId finCuadro;
  tovik::engine::TweenId temporizador;
};

TEST(AppTeardown, ServicesHeldByHooksDieWhileTheAppIsWhole) {
  int muertes = 0;
  {
    tovik::testing::TestApp ui;
    auto& app = ui.app();
    for (int i = 0; i < 3; ++i) {
      auto servicio = std::make_shared<Servicio>(app, muertes);
      // Both kinds of hook hold it, as the shell's keeper does.
      app.onFrame([servicio](double) {});
      app.onFrameEnd([servicio](double) {});
    }
    app.frame();
    EXPECT_EQ(muertes, 0);
  }
  EXPECT_EQ(muertes, 3);
}

}  // namespace
