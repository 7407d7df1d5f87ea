/*
 * Runs the engine headless and steps it by hand for tests. The gesture helpers inject input and
 * then run frames, while press, moveTo and release only inject, so their caller decides when a
 * frame follows. Two waiting loops deliver what other threads post to the event queue, bounded by
 * real time rather than by the app's virtual clock. The rest reads results back: objects in the
 * display tree, pixels of a PNG, and log lines gathered under a lock.
 */
#include "support/test_app.hpp"

#include <SDL_image.h>

#include <unistd.h>

#include <atomic>

#include "engine/log.hpp"

namespace tovik::testing {

namespace {
// The process id keeps test processes running side by side apart, and the atomic counter keeps
// apps within one process apart: process 4711 gets tovik-test-4711-0, then tovik-test-4711-1.
std::filesystem::path freshFolder() {
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("tovik-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(dir);
  return dir;
}
}  // namespace

TestApp::TestApp(const TestAppConfig& config) {
  ownDocuments_ = config.documentsDir.empty();
  documents_ = ownDocuments_ ? freshFolder() : std::filesystem::path(config.documentsDir);
  engine::AppConfig appConfig;
  appConfig.headless = true;
  appConfig.pixelWidth = config.pixelWidth;
  appConfig.pixelHeight = config.pixelHeight;
  appConfig.seed = config.seed;
  appConfig.documentsDir = documents_.string();
  app_ = std::make_unique<engine::App>(appConfig);
}

TestApp::~TestApp() {
  // Members are destroyed only after this body, so without the explicit reset the folder would be
  // deleted while the app still exists.
  app_.reset();
  if (ownDocuments_) {
    // The error_code overload reports failure instead of throwing, which would end the program
    // from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(documents_, ignored);
  }
}

void TestApp::tap(double x, double y) {
  press(x, y);
  frames(1);
  release(x, y);
  frames(1);
}

void TestApp::drag(double x1, double y1, double x2, double y2, double durationMs) {
  press(x1, y1);
  frames(1);
  // The division truncates: a duration of 4.5 frames gives 4 steps, with moves at 1/4, 1/2 and 3/4
  // of the way. Below two frames the loop is skipped and the touch jumps straight to the end.
  int steps = std::max(1, int(durationMs / engine::kFrameMs));
  for (int i = 1; i < steps; ++i) {
    double f = double(i) / steps;
    moveTo(x1 + (x2 - x1) * f, y1 + (y2 - y1) * f);
    frames(1);
  }
  moveTo(x2, y2);
  release(x2, y2);
  frames(1);
}

void TestApp::press(double x, double y, int id) { app_->injectTouch(engine::TouchPhase::Began, x, y, id); }
void TestApp::moveTo(double x, double y, int id) { app_->injectTouch(engine::TouchPhase::Moved, x, y, id); }
void TestApp::release(double x, double y, int id) { app_->injectTouch(engine::TouchPhase::Ended, x, y, id); }

void TestApp::back() {
  app_->injectKey("back", engine::KeyPhase::Down);
  app_->injectKey("back", engine::KeyPhase::Up);
  frames(1);
}

void TestApp::shake() {
  app_->injectAccelerometer({0, 0, -1, true});
  frames(1);
}

void TestApp::frames(int count) {
  for (int i = 0; i < count; ++i) app_->frame();
}

bool deliverUntil(engine::EventQueue& events, const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    events.drain();
    if (done()) return true;
    // Work can arrive just as the wait gives up, so the queue is drained and the condition tested
    // once more before reporting failure.
    if (std::chrono::steady_clock::now() > deadline || !events.waitForWork(deadline)) {
      events.drain();
      return done();
    }
  }
}

bool TestApp::framesUntil(const std::function<bool()>& done, const std::function<bool()>& inFlight, int maxFrames,
                          std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Only frames that really run are counted; passes spent waiting for a reply don't use up
  // maxFrames. The deadline is set once, so all waits share it.
  for (int frame = 0; frame < maxFrames;) {
    if (done()) return true;
    if (inFlight()) {
      if (std::chrono::steady_clock::now() > deadline || !app_->events().waitForWork(deadline)) return done();
      app_->events().drain();
      continue;
    }
    app_->frame();
    ++frame;
  }
  // The loop tests the condition before each frame, so the effect of the last one is seen only
  // here.
  return done();
}

std::shared_ptr<engine::DisplayObject> TestApp::findByName(const std::string& name) const {
  return app_->display().findByName(name);
}

std::shared_ptr<engine::Text> TestApp::findText(const std::string& text) const { return app_->display().findText(text); }

Seen TestApp::read(const engine::DisplayObject& object) {
  Seen seen;
  auto p = object.contentPosition();
  seen.x = p.x;
  seen.y = p.y;
  seen.shown = object.shownInTree();
  seen.alpha = object.worldAlpha();
  if (object.kind() == engine::ObjectKind::Text) seen.text = static_cast<const engine::Text&>(object).text();
  return seen;
}

Picture::Picture(const std::filesystem::path& png) {
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  if (!loaded) return;
  // RGBA32 means the bytes lie in the order r, g, b, a on any byte order, which at() relies on. A
  // failed load or conversion leaves a 0x0 picture, for which at() returns zeros everywhere.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return;
  width_ = rgba->w;
  height_ = rgba->h;
  rgba_.resize(std::size_t(width_) * height_ * 4);
  for (int y = 0; y < height_; ++y) {
    // SDL may pad rows, so the pitch can exceed width * 4; copying row by row drops the padding.
    const auto* row = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch;
    std::copy(row, row + width_ * 4, rgba_.begin() + std::ptrdiff_t(y) * width_ * 4);
  }
  SDL_FreeSurface(rgba);
}

Pixel Picture::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const unsigned char* p = rgba_.data() + (std::size_t(y) * width_ + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

Pixel pixelAt(const std::filesystem::path& png, int x, int y) { return Picture(png).at(x, y); }

LogCapture::LogCapture() {
  // The sink holds this object's address, so the destructor has to clear it. It sets null and
  // doesn't bring back an earlier sink, so captures shouldn't overlap.
  log::setSink([this](std::string_view level, std::string_view line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(std::string(level) + ": " + std::string(line));
  });
}

LogCapture::~LogCapture() { log::setSink(nullptr); }

bool LogCapture::contains(std::string_view part) const {
  std::lock_guard lock(mutex_);
  for (auto& line : lines_) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace tovik::testing
