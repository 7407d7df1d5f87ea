// What a scene starts ends with it: a reply that comes after the scene was left does
// nothing, a guarded callback does nothing, and its sounds are freed.
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "app_shell_fixture.hpp"

namespace tovik::testing {
namespace {

// A loopback server whose "held" script answers only once released.
class HeldServer {
 public:
  HeldServer() {
    server_.Get("/held", [this](const httplib::Request&, httplib::Response& res) {
      held_.wait();
      res.set_content("late", "text/plain");
    });
    server_.Get("/now", [](const httplib::Request&, httplib::Response& res) { res.set_content("now", "text/plain"); });
    server_.set_keep_alive_max_count(1);  // no idle connection keeps the server's stop waiting
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~HeldServer() {
    release();
    server_.stop();
    thread_.join();
  }
  std::string url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  void release() {
    std::call_once(once_, [this] { release_.set_value(); });
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::promise<void> release_;
  std::shared_future<void> held_ = release_.get_future().share();
  std::once_flag once_;
};

struct RequestScene : shell::Scene {
  RequestScene(shell::AppContext& c, std::string url, int& replies, std::function<void()>& later)
      : Scene(c), url(std::move(url)), replies(replies), later(later) {}
  void build(const shell::SceneParams&) override {
    engine::HttpRequest r;
    r.url = url;
    request(r, [this](const engine::HttpReply&) { ++replies; });
    later = guard([this] { ++replies; });
    sound = loadSound("toviksounds/tovik_soundtrack.mp3");
    engine::PlayOptions o;
    o.channel = 5;
    o.loops = engine::kLoopForever;
    playEffect(sound, o);
  }
  std::string url;
  int& replies;
  std::function<void()>& later;
  engine::SoundHandle sound;
};

class SceneLifetimeTest : public AppShellTest {
 protected:
  // Frames until `done`; the clock holds still while a reply is out.
  bool runUntil(const std::function<bool()>& done) {
    return ui.framesUntil(done, [this] { return http.pendingCount() > 0; });
  }
  HeldServer server;
  int replies = 0;
  std::function<void()> later;
};

TEST_F(SceneLifetimeTest, ReplyToAStayingSceneArrives) {
  registry.add("pide", [&](shell::AppContext& c) { return std::make_unique<RequestScene>(c, server.url("/now"), replies, later); });
  master.NUEVAESCENA("pide", "fade");
  EXPECT_TRUE(runUntil([&] { return replies == 1; }));
  later();
  EXPECT_EQ(replies, 2);
  EXPECT_TRUE(audio.isChannelActive(5));
}

TEST_F(SceneLifetimeTest, LateReplyGuardedCallbackAndSoundsEndWithTheScene) {
  registry.add("pide", [&](shell::AppContext& c) { return std::make_unique<RequestScene>(c, server.url("/held"), replies, later); });
  master.NUEVAESCENA("pide", "fade");
  ui.frames(1);
  ASSERT_TRUE(audio.isChannelActive(5));
  master.QUITAESCENA("pide", "fade");
  master.NUEVAESCENA("menu", "fade");
  bool halted = false;
  for (const auto& call : audio.calls()) halted |= call.action == "halt" && call.channel == 5;
  EXPECT_TRUE(halted);
  server.release();
  // A request made after it, outside any scene, proves the server has answered by now.
  bool control = false;
  engine::HttpRequest r;
  r.url = server.url("/now");
  http.request(r, [&](const engine::HttpReply&) { control = true; });
  ASSERT_TRUE(runUntil([&] { return control; }));
  ui.frames(3);
  later();
  EXPECT_EQ(replies, 0);
  EXPECT_FALSE(audio.isChannelActive(5));
}

}  // namespace
}  // namespace tovik::testing
