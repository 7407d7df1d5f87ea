#include "engine/app/app.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/files/file_writer.hpp"
#include "engine/log.hpp"
#include "engine/render/fonts.hpp"
#include "engine/render/images.hpp"
#include "engine/render/renderer.hpp"

namespace tovik::engine {

namespace {
std::unique_ptr<Backend> makeBackend(const AppConfig& config) {
  // Scaled pictures are smoothed alike in the window and headless.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  auto backend = config.headless ? makeHeadlessBackend(config.pixelWidth, config.pixelHeight)
                                 : makeWindowBackend(config.pixelWidth, config.pixelHeight, config.title);
  if (!backend) throw std::runtime_error(config.headless ? "cannot make the headless surface" : "cannot open a window");
  return backend;
}
}  // namespace

App::App(const AppConfig& config)
    : options_(config.options),
      backend_(makeBackend(config)),
      fonts_(std::make_shared<FontLibrary>(config.resourceDir)),
      images_(std::make_shared<ImageLibrary>(config.resourceDir, config.documentsDir)),
      display_(std::make_unique<Display>(fonts_, images_)),
      renderer_(std::make_unique<Renderer>(backend_->renderer(), images_, fonts_, backend_->pixelFormat())),
      input_(display_->stagePtr()),
      random_(config.seed) {
  display_->setContent(contentAreaFor(backend_->pixelWidth(), backend_->pixelHeight()));
  // Shrink-to-fit texts may be drawn larger than the screen, never without end.
  fonts_->setLargestPicture(2 * backend_->pixelWidth(), 2 * backend_->pixelHeight());
}

App::~App() {
  // What the hooks hold (the game's shell and its services) goes first, while the
  // lists, the managers and the tree are whole: those services remove their hooks and
  // scenes as they go. The lists are moved out so a removal during this finds them empty.
  {
    auto hooks = std::move(hooks_);
    auto endHooks = std::move(endHooks_);
    auto busy = std::move(busyChecks_);
    auto pending = std::move(pendingInput_);
    hooks.clear();
    endHooks.clear();
  }
  // The tree goes before the libraries its pictures came from.
  renderer_.reset();
  display_.reset();
  // The game's last saves are on disk before the run ends.
  FileWriter::shared().finishAll();
}

ListenerId App::onFrame(FrameHook hook, Owner owner) {
  hooks_.push_back({nextHookId_, std::move(hook), std::move(owner)});
  return nextHookId_++;
}

ListenerId App::onFrameEnd(FrameHook hook, Owner owner) {
  endHooks_.push_back({nextHookId_, std::move(hook), std::move(owner)});
  return nextHookId_++;
}

void App::removeFrameHook(ListenerId id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
  std::erase_if(endHooks_, [id](const Hook& h) { return h.id == id; });
}

void App::runHooks(std::vector<Hook>& hooks, double now) {
  // A snapshot: hooks may add or remove hooks; a removed one is not called.
  auto snapshot = hooks;
  for (auto& hook : snapshot) {
    bool stillThere = std::any_of(hooks.begin(), hooks.end(), [&](const Hook& h) { return h.id == hook.id; });
    if (stillThere && hook.owner.alive()) timing::call(hook.fn, now);
  }
  std::erase_if(hooks, [](const Hook& h) { return !h.owner.alive(); });
}

void App::injectTouch(TouchPhase phase, double x, double y, int id) {
  pendingInput_.push_back([this, phase, x, y, id] { input_.touch(phase, x, y, id, clock_.nowMs()); });
}

void App::injectKey(const std::string& keyName, KeyPhase phase) {
  pendingInput_.push_back([this, keyName, phase] { input_.key({keyName, phase}); });
}

void App::injectText(const std::string& utf8) {
  pendingInput_.push_back([this, utf8] { input_.text(utf8); });
}

void App::injectAccelerometer(const AccelerometerEvent& event) {
  pendingInput_.push_back([this, event] { input_.accelerometer(event); });
}

void App::injectSystem(SystemEventType type) {
  pendingInput_.push_back([this, type] {
    // Suspend and resume come in pairs however often the window reports them.
    if (type == SystemEventType::ApplicationSuspend) {
      if (suspended_) return;
      suspended_ = true;
      input_.cancelTouches(clock_.nowMs());
    }
    if (type == SystemEventType::ApplicationResume) {
      if (!suspended_) return;
      suspended_ = false;
    }
    input_.system({type});
  });
}

void App::settleOutsideWork() {
  // Bounded in real time: a reply that never comes must not hang the run.
  constexpr auto kLimit = std::chrono::seconds(20);
  auto start = std::chrono::steady_clock::now();
  auto busy = [this] {
    for (auto& check : busyChecks_)
      if (check()) return true;
    return false;
  };
  while (events_.empty() && busy()) {
    if (std::chrono::steady_clock::now() - start > kLimit) {
      log::warn("headless run: outside work still pending after 20 s; going on without it");
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void App::frame() { step(double(frames_ + 1) * kFrameMs); }

void App::advance(double ms) {
  double target = clock_.nowMs() + ms;
  // A small slack, so 1000 ms is exactly 30 frames despite 33.33 ms frames.
  while (!quit_ && clock_.nowMs() + 1e-6 < target) frame();
}

void App::step(double targetMs) {
  ++frames_;
  clock_.advanceTo(targetMs);
  double now = clock_.nowMs();
  if (!started_) {
    started_ = true;
    input_.system({SystemEventType::ApplicationStart});
  }
  if (backend_->headless()) settleOutsideWork();
  auto start = std::chrono::steady_clock::now();
  auto mark = start;
  auto part = [&mark](double& into) {
    auto at = std::chrono::steady_clock::now();
    into = std::chrono::duration<double, std::milli>(at - mark).count();
    mark = at;
  };
  FrameParts parts;
  events_.drain();
  part(parts.replies);
  runHooks(hooks_, now);
  part(parts.hooks);
  auto pending = std::move(pendingInput_);
  pendingInput_.clear();
  for (auto& deliver : pending) deliver();
  part(parts.input);
  engineTimers_.advance();
  gameTweens_.advance();
  display_->advanceSprites(now);
  part(parts.timers);
  runHooks(endHooks_, now);
  part(parts.frameEnd);
  renderer_->expectShown(gameTweens_.fadingIn());
  renderer_->releaseUnused(display_->stage());
  part(parts.release);
  lastFrameHeld_ = false;
  if (!backend_->headless() || options_.drawEveryFrame) {
    // Decoding a scene's new pictures in the frame would stall it for tens of ms: the
    // last screen stays up a few frames instead, while timers, sound and input go on.
    // Each of those frames spends what is left of its budget on them; once late, the
    // screen waits for their textures too, so the frame that draws only draws.
    if (heldFrames_ < kMostHeldFrames &&
        !renderer_->readyToDraw(display_->stage(), start + kHeldFrameWork, heldFrames_ > 0)) {
      ++heldFrames_;
      lastFrameHeld_ = true;
    } else {
      heldFrames_ = 0;
      render();
      backend_->present();
    }
    part(parts.draw);
  }
  lastFrameCostMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  lastFrameParts_ = parts;
  if (timing::enabled()) lastSlowHandlers_ = timing::take();
}

void App::render() { renderer_->draw(display_->stage(), display_->content(), backend_->softwarePixels()); }

const std::set<std::string>& App::placeholdersDrawn() const { return renderer_->placeholdersDrawn(); }

std::size_t App::pictureBytes() const { return renderer_->textureBytes() + images_->decodedBytes(); }

bool App::screenshot(const std::string& path) {
  render();
  return backend_->screenshot(path);
}

void App::requestQuit() {
  if (quit_) return;
  input_.system({SystemEventType::ApplicationExit});
  quit_ = true;
}

void App::run(std::optional<double> runMs) {
  Uint64 last = SDL_GetTicks64();
  while (!quit_) {
    Uint64 frameStart = SDL_GetTicks64();
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleSdlEvent(event);
    if (quit_) break;
    // Real time moves the clock, but a stall (a drag of the window) counts as one frame.
    double elapsed = std::min<double>(double(frameStart - last), 4 * kFrameMs);
    last = frameStart;
    step(clock_.nowMs() + elapsed);
    if (runMs && clock_.nowMs() >= *runMs) break;
    Uint64 spent = SDL_GetTicks64() - frameStart;
    if (spent < Uint64(kFrameMs)) SDL_Delay(Uint32(Uint64(kFrameMs) - spent));
  }
}

// Desktop keys: Escape is the back key; F11 toggles full screen. The accelerometer has
// a keyboard stand-in: S is one shake impulse; the arrow keys tilt the device (x for
// left/right, y for up/down, half a gravity) while held.
void App::handleSdlEvent(const SDL_Event& event) {
  const ContentArea& area = display_->content();
  auto toContent = [&](double windowX, double windowY, SDL_Window* window) {
    int ww = 1, wh = 1;
    if (window) SDL_GetWindowSize(window, &ww, &wh);
    double sx = double(area.pixelWidth) / std::max(1, ww), sy = double(area.pixelHeight) / std::max(1, wh);
    return Point{area.toContentX(windowX * sx), area.toContentY(windowY * sy)};
  };
  switch (event.type) {
    case SDL_QUIT:
      requestQuit();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          display_->setContent(letterbox(area, backend_->pixelWidth(), backend_->pixelHeight()));
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
          injectSystem(SystemEventType::ApplicationSuspend);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          injectSystem(SystemEventType::ApplicationResume);
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      {
        Point p = toContent(event.button.x, event.button.y, SDL_GetWindowFromID(event.button.windowID));
        injectTouch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, p.x, p.y, 0);
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) break;
      {
        Point p = toContent(event.motion.x, event.motion.y, SDL_GetWindowFromID(event.motion.windowID));
        injectTouch(TouchPhase::Moved, p.x, p.y, 0);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      Point p{area.toContentX(event.tfinger.x * area.pixelWidth), area.toContentY(event.tfinger.y * area.pixelHeight)};
      TouchPhase phase = event.type == SDL_FINGERDOWN   ? TouchPhase::Began
                         : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                      : TouchPhase::Moved;
      injectTouch(phase, p.x, p.y, int(event.tfinger.fingerId % 1000000) + 1);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = event.type == SDL_KEYDOWN;
      if (event.key.repeat) break;
      SDL_Keycode key = event.key.keysym.sym;
      if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        injectKey("back", down ? KeyPhase::Down : KeyPhase::Up);
      } else if (key == SDLK_F11 && down) {
        backend_->toggleFullscreen();
      } else if (SDL_IsTextInputActive()) {
        // A text field has the keyboard: letters and arrows are typing, not the device.
      } else if (key == SDLK_s && down) {
        injectAccelerometer({0, 0, -1, true});
      } else if (key == SDLK_LEFT || key == SDLK_RIGHT || key == SDLK_UP || key == SDLK_DOWN) {
        AccelerometerEvent tilt;
        if (down) {
          tilt.xGravity = key == SDLK_LEFT ? -0.5 : key == SDLK_RIGHT ? 0.5 : 0;
          tilt.yGravity = key == SDLK_UP ? 0.5 : key == SDLK_DOWN ? -0.5 : 0;
        }
        injectAccelerometer(tilt);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace tovik::engine
