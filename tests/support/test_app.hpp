#pragma once
// The headless app for tests: a fixed seed, a chosen pixel size, input at content
// coordinates, virtual time moved by hand, objects found by name or text, screenshots.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <mutex>
#include <vector>

#include "engine/app/app.hpp"

namespace tovik::testing {

// The one bound on every wait for work of other threads (loopback replies, the mixer):
// generous, so a loaded machine never fails a test, and only there to end a broken one.
inline constexpr std::chrono::milliseconds kReplyLimit{60'000};

// The game server of a test that starts none: nothing listens there, so a request made
// by mistake fails at once instead of reaching a server the developer runs at the
// game's default address.
inline constexpr const char* kNoServer = "http://127.0.0.1:1/";

// Delivers what other threads post to `events` as it arrives, outside any frame so the
// virtual clock stays still, until `done` holds; false when `limit` of real time passes.
bool deliverUntil(engine::EventQueue& events, const std::function<bool()>& done,
                  std::chrono::milliseconds limit = kReplyLimit);

struct TestAppConfig {
  int pixelWidth = 320, pixelHeight = 480;
  std::uint64_t seed = 1;
  std::string documentsDir{};  // empty: a fresh folder, removed afterwards
};

// What a test reads of an object, in content coordinates.
struct Seen {
  double x = 0, y = 0;  // the object's origin on the content area
  bool shown = false;   // visible all the way up and still in the tree
  double alpha = 0;     // multiplied up the tree
  std::string text;     // texts only
};

class TestApp {
 public:
  explicit TestApp(const TestAppConfig& config = {});
  ~TestApp();

  engine::App& app() { return *app_; }
  engine::Display& display() { return app_->display(); }
  engine::InputRouter& input() { return app_->input(); }
  const std::filesystem::path& documentsDir() const { return documents_; }

  // A touch that begins, waits a frame, ends, waits a frame.
  void tap(double x, double y);
  // Began at the start, one moved per frame, ended at the end.
  void drag(double x1, double y1, double x2, double y2, double durationMs);
  void press(double x, double y, int id = 0);
  void moveTo(double x, double y, int id = 0);
  void release(double x, double y, int id = 0);
  void back();   // the back key, down and up
  void shake();  // one accelerometer shake
  void advance(double ms) { app_->advance(ms); }
  void frames(int count);
  // Frames until `done` holds, at most `maxFrames`. While `inFlight` says replies are
  // under way no frame runs: the clock stays still and each reply is delivered as it is
  // posted. False when `done` never held or a reply did not come within `limit`.
  bool framesUntil(const std::function<bool()>& done, const std::function<bool()>& inFlight, int maxFrames = 3000,
                   std::chrono::milliseconds limit = kReplyLimit);
  // Delivers posted replies without a frame until `done` holds (see deliverUntil).
  bool deliverUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = kReplyLimit) {
    return testing::deliverUntil(app_->events(), done, limit);
  }

  std::shared_ptr<engine::DisplayObject> findByName(const std::string& name) const;
  std::shared_ptr<engine::Text> findText(const std::string& text) const;
  static Seen read(const engine::DisplayObject& object);
  bool screenshot(const std::filesystem::path& path) { return app_->screenshot(path.string()); }

 private:
  std::filesystem::path documents_;
  bool ownDocuments_ = false;
  std::unique_ptr<engine::App> app_;
};

// RGBA 0..255 of one pixel of a PNG; all zero when the file cannot be read.
struct Pixel {
  int r = 0, g = 0, b = 0, a = 0;
};
Pixel pixelAt(const std::filesystem::path& png, int x, int y);

// A PNG read once, for tests that look at many pixels.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& png);
  int width() const { return width_; }
  int height() const { return height_; }
  Pixel at(int x, int y) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<unsigned char> rgba_;
};

// Collects log lines for the life of the object instead of printing them.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  // A copy: the HTTP and writer threads log too.
  std::vector<std::string> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  bool contains(std::string_view part) const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

// A fixture with one TestApp at 320x480 (content = pixels).
class EngineTest : public ::testing::Test {
 protected:
  TestApp ui;
};

}  // namespace tovik::testing
