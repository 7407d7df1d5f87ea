/*
 * Fills the stage once with a gradient background, the title and the coin, then leaves the rest to
 * two callbacks: a touch listener that retargets the coin's tween and a key listener that asks the
 * app to quit.
 */
#include "app/engine_screen.hpp"

#include <string>

#include "engine/log.hpp"

namespace tovik::app {

void showEngineScreen(engine::App& app) {
  using namespace tovik::engine;
  Display& display = app.display();
  trace::emit("scene", "engine");
  auto background = display.newRect(display.stage(), display.contentCenterX(), display.contentCenterY(),
                                     display.contentWidth(), display.contentHeight());
  background->gradient = Gradient{{0.10f, 0.18f, 0.35f, 1}, {0.02f, 0.05f, 0.12f, 1}};
  background->name = "background";

  TextOptions title;
  title.text = "Tovik";
  title.font = "Aller_Bd";
  title.fontSize = 40;
  title.x = display.contentCenterX();
  title.y = 80;
  display.newText(display.stage(), title)->name = "title";

  // No art ships with the engine: this draws as the missing-image placeholder.
  auto coin = display.newImageRect(display.stage(), "monedasHD/moneda1.png", 80, 80);
  coin->x = display.contentCenterX();
  coin->y = display.contentCenterY();
  coin->name = "coin";

  // A tap anywhere sends the coin there.
  Handle<Image> coinHandle = coin;
  background->addTouchListener([&app, coinHandle](const TouchEvent& event) {
    if (event.phase != TouchPhase::Ended) return false;
    // With the coin gone the lock comes back empty: nothing moves, yet the tap still counts as
    // handled.
    if (auto target = coinHandle.lock()) {
      // Two taps within 400 ms would otherwise leave two tweens pulling the coin to different
      // points.
      app.tweens().cancelTweensOf(*target);
      TweenParams move;
      move.time = 400;
      move.x = event.x;
      move.y = event.y;
      move.transition = easing::outQuad;
      app.tweens().to(target, move);
    }
    return true;
  });
  app.input().addKeyListener([&app](const KeyEvent& event) {
    // Quitting waits for the key's release.
    if (event.keyName != "back" || event.phase != KeyPhase::Up) return false;
    app.requestQuit();
    return true;
  });
}

}  // namespace tovik::app
