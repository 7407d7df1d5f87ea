/*
 * Builds a dialog in one layer kept for the purpose, animates that layer as a whole, and reports
 * which button was pressed. `mostrar` starts the animation, raises `dialogoabierto` and then adds
 * the dim backdrop, box, texts and one to three buttons. A finished press goes through `cerrar`,
 * which empties the layer and lowers the flag, before the listener runs.
 */
#include "shell/dialogo.hpp"

#include <utility>

#include "engine/app/app.hpp"
#include "shell/data/game.hpp"

namespace tovik::shell {

Dialogo::Dialogo(AppContext& context, std::shared_ptr<engine::Group> layer)
    : context_(context), layer_(std::move(layer)) {
  // Uses the member because the parameter has been moved from and is null by now.
  layer_->name = "dialog layer";
}

void Dialogo::popIn() {
  // The dialog's pop-in runs on the engine's timers: a scene's cancel-all must not freeze it half-grown.
  auto& timers = context_.app.engineTimers();
  // A dialog opened during another's pop-in would otherwise have the old tweens pulling against
  // the new ones.
  timers.cancelTweensOf(*layer_);
  layer_->y = -240;
  layer_->xScale = layer_->yScale = 0.5;
  layer_->alpha = 0;
  engine::TweenParams grow;
  grow.time = 150;
  grow.y = 0;
  grow.xScale = grow.yScale = 1;
  grow.alpha = 1;
  timers.to(layer_, grow);
  // The three tweens run in turn, at 0-150, 160-310 and 320-420, so no two drive the scale at
  // once: it goes 0.5, 1, 0.95, 1.
  engine::TweenParams shrink;
  shrink.delay = 160;
  shrink.time = 150;
  shrink.xScale = shrink.yScale = 0.95;
  timers.to(layer_, shrink);
  engine::TweenParams settle;
  settle.delay = 320;
  settle.time = 100;
  settle.xScale = settle.yScale = 1;
  timers.to(layer_, settle);
}

void Dialogo::mostrar(const std::string& title, const std::string& text, const std::string& button1,
                      const std::string& button2, const std::string& button3, DialogListener listener) {
  auto& d = context_.app.display();
  auto& m = context_.master;
  const auto& g = context_.game;
  const double rx = g.RATIOX, ry = g.RATIOY;
  // Moves texts and buttons by 40% of the height beyond 480: a height of 580 gives 40, putting the
  // title at 175.
  const double dy = 0.4 * (d.contentHeight() - 480);
  auto& layer = *layer_;

  popIn();
  m.dialogoabierto = true;

  auto dim = d.newRect(layer, 160 * rx, 240 * ry, 800, 1000);
  dim->name = "dialog dim";
  dim->setFillColor(0, 0, 0);
  dim->alpha = 0.5;
  // Claims every touch that lands beside the buttons, which is what makes the dialog modal.
  dim->addTouchListener([](const engine::TouchEvent&) { return true; });

  auto box = d.newImageRect(layer, "cuadropregunta.png", 334, 302.5);
  box->x = 160 * rx;
  box->y = 200 * ry;

  engine::TextOptions titleOptions;
  titleOptions.text = title;
  titleOptions.font = m.fuente;
  titleOptions.fontSize = 18;
  titleOptions.boxWidth = 240;
  titleOptions.boxHeight = 120;
  auto titleText = d.newText(layer, titleOptions);
  titleText->name = "dialog title";
  titleText->anchorX = 0;
  titleText->x = 20 + (d.contentWidth() - 320) / 2;
  titleText->y = 135 + dy;

  engine::TextOptions bodyOptions;
  bodyOptions.text = text;
  bodyOptions.font = m.fuente;
  bodyOptions.fontSize = 14;
  bodyOptions.boxWidth = 296;
  bodyOptions.boxHeight = 140;
  bodyOptions.color = engine::Color{51 / 255.f, 35 / 255.f, 4 / 255.f, 1};
  auto body = d.newText(layer, bodyOptions);
  body->name = "dialog text";
  body->anchorY = 0;
  body->x = 160 * rx;
  body->y = 105 + dy;

  // One listener shared by all the buttons' handlers, since each handler outlives this call.
  auto shared = std::make_shared<DialogListener>(std::move(listener));
  auto addButton = [&](int index, const std::string& label, double y) {
    auto button = d.newImageRect(layer, "btndialogos.png", 133, 49);
    button->name = "dialog button " + std::to_string(index);
    button->x = 246 * rx;
    button->y = y;
    engine::TextOptions labelOptions;
    labelOptions.text = label;
    labelOptions.font = m.fuente;
    labelOptions.fontSize = 16;
    labelOptions.x = button->x;
    labelOptions.y = button->y;
    d.newText(layer, labelOptions);
    button->addTouchListener([this, index, shared](const engine::TouchEvent& event) {
      if (event.phase != engine::TouchPhase::Ended) return false;
      auto call = *shared;  // the layer and this button go first
      // Closing comes before the call so that a dialog opened by the listener is not wiped along
      // with the old one.
      cerrar();
      if (call) call(DialogResult{index, "clicked"});
      return true;
    });
  };
  // A lone button sits at 258; with a second one the first moves up to 228, and the rows are 36
  // apart: 228, 264, 300.
  addButton(1, button1, (button2.empty() ? 258 : 228) + dy);
  if (!button2.empty()) addButton(2, button2, 264 + dy);
  if (!button3.empty()) addButton(3, button3, 300 + dy);
}

void Dialogo::cerrar() {
  layer_->removeAll();
  context_.master.dialogoabierto = false;
}

}  // namespace tovik::shell
