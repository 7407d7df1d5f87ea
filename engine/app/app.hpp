#pragma once
// The engine as the game sees it: one display list, one virtual clock, the game's
// tween-and-timer manager and the engine's own, input, and the frame loop.
//
// A frame: drain the EventQueue (replies posted by other threads), run the frame hooks
// (services that advance with the loop), deliver the input gathered since the last
// frame, advance the engine's timers, then the game's manager, then the sprites, run the
// frame-end hooks, let go of the pictures nothing uses any more, then draw (every frame in
// the window and with --draw-every-frame; otherwise on demand headless).
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/app/options.hpp"
#include "engine/backend/backend.hpp"
#include "engine/display/display.hpp"
#include "engine/event_queue.hpp"
#include "engine/input/input_router.hpp"
#include "engine/random.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/handler_timing.hpp"
#include "engine/time/tween_manager.hpp"

namespace tovik::engine {

class FontLibrary;
class ImageLibrary;
class Renderer;

struct AppConfig {
  bool headless = true;
  int pixelWidth = 640, pixelHeight = 960;
  std::string resourceDir = TOVIK_ASSET_DIR;
  std::string documentsDir;
  std::uint64_t seed = 1;
  std::string title = "Tovik";
  Options options;  // the whole command line, for the services (e.g. --server)
};

using FrameHook = std::function<void(double nowMs)>;

class App {
 public:
  // Throws std::runtime_error when no back end can be made (no display for a window).
  explicit App(const AppConfig& config);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Display& display() { return *display_; }
  // The game's manager: screens cancel it whole, the app pauses it on suspend.
  TweenManager& tweens() { return gameTweens_; }
  // The engine's own timers: the game's cancel/pause never reach them.
  TweenManager& engineTimers() { return engineTimers_; }
  InputRouter& input() { return input_; }
  EventQueue& events() { return events_; }
  Random& random() { return random_; }
  const VirtualClock& clock() const { return clock_; }
  double nowMs() const { return clock_.nowMs(); }
  bool headless() const { return backend_->headless(); }
  const ContentArea& content() const { return display_->content(); }
  const Options& options() const { return options_; }

  // Runs at the start of every frame, before the input (services, layers kept on top).
  // Headless runs keep virtual time still while `busy` says outside work (network
  // replies) is under way and nothing has arrived yet, so a run with the same seed and
  // script sees its replies at the same virtual moment however slow the network is.
  void waitWhileBusy(std::function<bool()> busy) { busyChecks_.push_back(std::move(busy)); }

  ListenerId onFrame(FrameHook hook, Owner owner = {});
  // Runs at the end of every frame, after the managers, before the drawing: the safe
  // point where no handler of the game is running (deferred work such as freeing a scene).
  ListenerId onFrameEnd(FrameHook hook, Owner owner = {});
  // Removes a hook of either kind.
  void removeFrameHook(ListenerId id);

  // Input for the next frame, in content coordinates (tests, scripts, the window).
  void injectTouch(TouchPhase phase, double x, double y, int id = 0);
  void injectKey(const std::string& keyName, KeyPhase phase);
  void injectAccelerometer(const AccelerometerEvent& event);
  void injectSystem(SystemEventType type);
  // Typed text for the focused text field (scripts and tests).
  void injectText(const std::string& utf8);

  // One frame, the clock moved to the next frame time (headless and tests).
  void frame();
  // Frames until `ms` more virtual time has passed or quit was asked for.
  void advance(double ms);
  // One frame with the clock at `targetMs` (the window's real-time loop).
  void step(double targetMs);

  // Draws now; headless draws only when asked.
  void render();
  bool screenshot(const std::string& path);
  // Real time the last frame took, its drawing included and waiting for outside work not.
  double lastFrameCostMs() const { return lastFrameCostMs_; }
  // The last frame kept the screen before it while new pictures decoded.
  bool lastFrameHeld() const { return lastFrameHeld_; }
  // Where that time went, by the frame's parts in their order.
  struct FrameParts {
    double replies = 0, hooks = 0, input = 0, timers = 0, frameEnd = 0, release = 0, draw = 0;
  };
  const FrameParts& lastFrameParts() const { return lastFrameParts_; }
  // With handler timing on: the frame's handlers over its threshold.
  const std::vector<timing::SlowHandler>& lastSlowHandlers() const { return lastSlowHandlers_; }
  // Bytes held as pictures: textures and decoded image files.
  std::size_t pictureBytes() const;
  // The pictures drawn so far as labelled placeholders, by name.
  const std::set<std::string>& placeholdersDrawn() const;

  // The game asks to quit: listeners hear "exit", the loop ends.
  void requestQuit();
  bool quitRequested() const { return quit_; }
  // The window loop: paced at 30 fps until quit (or runMs of virtual time).
  void run(std::optional<double> runMs = std::nullopt);

 private:
  void handleSdlEvent(const SDL_Event& event);

  Options options_;
  std::unique_ptr<Backend> backend_;
  std::shared_ptr<FontLibrary> fonts_;
  std::shared_ptr<ImageLibrary> images_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<Renderer> renderer_;
  VirtualClock clock_;
  TweenManager engineTimers_{clock_};
  TweenManager gameTweens_{clock_};
  InputRouter input_;
  EventQueue events_;
  Random random_;
  struct Hook {
    ListenerId id;
    FrameHook fn;
    Owner owner;
  };
  static void runHooks(std::vector<Hook>& hooks, double now);
  std::vector<Hook> hooks_, endHooks_;
  std::vector<std::function<bool()>> busyChecks_;
  void settleOutsideWork();
  ListenerId nextHookId_ = 1;
  std::vector<std::function<void()>> pendingInput_;
  std::uint64_t frames_ = 0;
  bool started_ = false;
  bool suspended_ = false;
  bool quit_ = false;
  double lastFrameCostMs_ = 0;
  bool lastFrameHeld_ = false;
  int heldFrames_ = 0;  // in a row
  // A scene showing new pictures appears this many frames late at most; past that the
  // frame decodes what is left itself.
  static constexpr int kMostHeldFrames = 16;
  // A frame keeping the last screen waits for the new pictures, and makes their textures,
  // until this long after it began: well within a frame, whatever one texture overruns,
  // and short of the frames that draw.
  // In a window the decoding goes on while the frame sleeps; run back to back (headless,
  // or late) more held frames of less work each keep every frame short.
  static constexpr std::chrono::milliseconds kHeldFrameWork{3};
  FrameParts lastFrameParts_;
  std::vector<timing::SlowHandler> lastSlowHandlers_;
};

}  // namespace tovik::engine
