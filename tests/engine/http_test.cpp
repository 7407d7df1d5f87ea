/*
 * Drives the HTTP client against a real server on loopback, after a few tests of the pure text
 * functions for queries and URLs. A request starts on the test thread, a worker carries it out and
 * posts the reply to the event queue, and the callback runs when the test drains that queue.
 * Server scripts run on other threads, so what they record is read under a mutex. One script
 * blocks until it is released, which lets a test cancel or time out a request at a known point.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "engine/http/http_client.hpp"
#include "engine/log.hpp"
#include "files_scratch_folder.hpp"
#include "support/process_state.hpp"
#include "support/test_app.hpp"

namespace {

using namespace tovik::engine;
using tovik::testing::ScratchFolder;

// A cpp-httplib server on a free loopback port, with the scripts the tests need.
class LoopbackServer {
 public:
  LoopbackServer() {
    // Echoing the raw target, still percent-encoded, lets a test compare the encoding byte for
    // byte.
    server_.Get("/tovik/echo.php", [this](const httplib::Request& request, httplib::Response& response) {
      remember(request);
      response.set_content(request.target, "text/plain");
    });
    // Content type, Authorization header and body come back joined by colons, so one string
    // comparison covers all three.
    server_.Post("/tovik/echo.php", [this](const httplib::Request& request, httplib::Response& response) {
      remember(request);
      response.set_content("posted:" + request.get_header_value("Content-Type") + ":" +
                               request.get_header_value("Authorization") + ":" + request.body,
                           "text/plain");
    });
    server_.Delete("/tovik/echo.php", [this](const httplib::Request& request, httplib::Response& response) {
      remember(request);
      response.set_content("deleted", "text/plain");
    });
    // The route holds a plain space because httplib matches the decoded path; clients ask for
    // Fondo%201.png.
    server_.Get("/tovik/imagenes/Fondo 1.png", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(200000, 'p'), "image/png");
    });
    // Blocks until release(). The future stays ready from then on, so later requests to this
    // script answer at once.
    server_.Get("/tovik/held.php", [this](const httplib::Request&, httplib::Response& response) {
      held_.wait();
      response.set_content("late", "text/plain");
    });
    server_.Get("/tovik/status.php", [](const httplib::Request& request, httplib::Response& response) {
      response.status = std::stoi(request.get_param_value("code"));
      response.set_content("status body", "text/plain");
    });
    // Binding before the thread starts means port_ is known by the time the constructor returns
    // and url() can be used.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  // The order matters: a script still waiting on held_ would keep the server from finishing, and
  // listen_after_bind returns only after stop(), so joining earlier would hang.
  ~LoopbackServer() {
    release();
    server_.stop();
    thread_.join();
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // A promise can be fulfilled only once and a second set_value throws. Tests call this and the
  // destructor calls it again, hence the once flag.
  void release() {
    std::call_once(released_, [this] { release_.set_value(); });
  }
  std::string lastMethod() {
    std::lock_guard lock(mutex_);
    return method_;
  }
  std::string lastTarget() {
    std::lock_guard lock(mutex_);
    return target_;
  }

 private:
  // Runs on a server thread while the test thread may read the same strings, so both sides take
  // the mutex.
  void remember(const httplib::Request& request) {
    std::lock_guard lock(mutex_);
    method_ = request.method;
    target_ = request.target;
  }
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  // Must stay declared before held_: members are initialised in declaration order and held_ takes
  // its future from this promise.
  std::promise<void> release_;
  std::shared_future<void> held_ = release_.get_future().share();
  std::once_flag released_;
  std::mutex mutex_;
  std::string method_, target_;
};

// Members are destroyed in reverse order, so the client goes before the event queue it refers to,
// and both go before the server. Keep that order when adding members.
struct HttpTest : ::testing::Test {
  LoopbackServer server;
  EventQueue events;
  HttpClient client{events};
  std::vector<std::string> logLines;
  std::mutex logMutex;

  void SetUp() override {
    // The sink may be called from a thread other than the one reading logLines, so the lines are
    // stored under a lock.
    tovik::log::setSink([this](std::string_view, std::string_view line) {
      std::lock_guard lock(logMutex);
      logLines.emplace_back(line);
    });
  }
  // The sink captures this fixture, so it has to be removed before the fixture is destroyed.
  void TearDown() override { tovik::log::setSink(nullptr); }

  // Delivers replies as they are posted until `done` holds (one generous bound).
  bool frames(const std::function<bool()>& done) { return tovik::testing::deliverUntil(events, done); }
  // Makes a request look synchronous by delivering events until its callback has run. If no reply
  // comes in time the test is marked failed and a default reply is returned, so the caller can go
  // on without checking.
  HttpReply fetch(HttpRequest request) {
    std::optional<HttpReply> reply;
    client.request(std::move(request), [&](const HttpReply& r) { reply = r; });
    EXPECT_TRUE(frames([&] { return reply.has_value(); }));
    return reply.value_or(HttpReply{});
  }
};

// Letters, digits and the marks - . _ ~ pass unchanged, and other bytes become % and two hex
// digits. The letter ñ is the two UTF-8 bytes C3 B1 and so gives %C3%B1; a space gives %20, not a
// plus sign.
TEST(HttpQuery, PercentEncodesEachValueAsUtf8) {
  const std::pair<const char*, const char*> cases[] = {
      {"Peña & Co", "Pe%C3%B1a%20%26%20Co"},
      {"a+b@c.io", "a%2Bb%40c.io"},
      {"São Tomé", "S%C3%A3o%20Tom%C3%A9"},
      {"AZaz09-._~", "AZaz09-._~"},
      {"1,0,1,", "1%2C0%2C1%2C"},
      {"/?#[]=&%", "%2F%3F%23%5B%5D%3D%26%25"},
      {"", ""},
  };
  for (const auto& [value, encoded] : cases) EXPECT_EQ(percentEncode(value), encoded) << value;
}

// Keys are written as given, so am[0] keeps its brackets. A value passed to addEncoded is not
// encoded again, otherwise %2C would turn into %252C. Whole doubles lose their fraction (3.0 gives
// 3), and a third is written with 14 digits.
TEST(HttpQuery, KeepsOrderAndTakesEncodedValuesAsGiven) {
  Query query;
  query.add("usuario", "api").add("password", "p w").add("am[0]", "Peña").add("nivel", -3);
  query.addEncoded("amigos", "1%2C2%2C");
  query.add("fortuna", 123456789012LL).add("entero", 3.0).add("ratio", 1.5).add("tercio", 1.0 / 3);
  EXPECT_EQ(query.text(),
            "usuario=api&password=p%20w&am[0]=Pe%C3%B1a&nivel=-3&amigos=1%2C2%2C"
            "&fortuna=123456789012&entero=3&ratio=1.5&tercio=0.33333333333333");
}

// Masking goes by the whole key, not a part of it: code is hidden, while codes and mycode are
// shown. A key with no equals sign has no value to hide and stays as it is.
TEST(HttpQuery, MasksSecretValues) {
  const std::pair<const char*, const char*> cases[] = {
      {"usuario=u&password=p&jugador=j&clave=c", "usuario=u&password=***&jugador=j&clave=***"},
      {"contrasena=x&access_token=t&client_secret=s&code=k&email=a%40b.c",
       "contrasena=***&access_token=***&client_secret=***&code=***&email=***"},
      {"oauth_token=t&oauth_verifier=v&oauth_signature=s&oauth_nonce=n",
       "oauth_token=***&oauth_verifier=***&oauth_signature=***&oauth_nonce=n"},
      {"codes=1&mycode=2&nombre=n", "codes=1&mycode=2&nombre=n"},
      {"password", "password"},
      {"", ""},
  };
  for (const auto& [query, masked] : cases) EXPECT_EQ(maskQueryText(query), masked) << query;
}

// The query is cut off before the last segment is taken. A URL with no path, or one ending in a
// slash, gives an empty name.
TEST(HttpQuery, ScriptIsTheLastPathSegment) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://127.0.0.1:8642/tovik/login2.php?usuario=a", "login2.php"},
      {"https://graph.example/v2.0/me/friends", "friends"},
      {"http://host", ""},
      {"http://host/tovik/", ""},
  };
  for (const auto& [url, script] : cases) EXPECT_EQ(scriptOf(url), script) << url;
}

TEST_F(HttpTest, GetSendsTheQueryAndDeliversOnTheEventThread) {
  HttpRequest request;
  request.url = server.url("/tovik/echo.php");
  request.query.add("usuario", "api").add("jugador", "Peña & Co");
  std::optional<HttpReply> reply;
  std::thread::id deliveredOn;
  // Calls the client directly instead of through fetch() because the callback also has to record
  // its thread.
  client.request(request, [&](const HttpReply& r) {
    reply = r;
    deliveredOn = std::this_thread::get_id();
  });
  ASSERT_TRUE(frames([&] { return reply.has_value(); }));
  // The callback runs inside frames(), on the thread that drains the queue, so callers need no
  // locking for what it touches.
  EXPECT_EQ(deliveredOn, std::this_thread::get_id());
  EXPECT_EQ(reply->status, 200);
  EXPECT_FALSE(reply->isError);
  EXPECT_EQ(reply->body, "/tovik/echo.php?usuario=api&jugador=Pe%C3%B1a%20%26%20Co");
}

// The query travels in the request target for these methods too; it is not moved into the body.
TEST_F(HttpTest, PostAndDeleteUseTheirMethods) {
  const std::pair<HttpMethod, std::string> cases[] = {{HttpMethod::Post, "POST"}, {HttpMethod::Delete, "DELETE"}};
  for (const auto& [method, name] : cases) {
    HttpRequest request;
    request.method = method;
    request.url = server.url("/tovik/echo.php");
    request.query.add("ids", "1,2,");
    HttpReply reply = fetch(request);
    EXPECT_EQ(reply.status, 200) << name;
    EXPECT_EQ(server.lastMethod(), name);
    EXPECT_EQ(server.lastTarget(), "/tovik/echo.php?ids=1%2C2%2C") << name;
  }
}

// The request sets no content type, yet the server sees the form type, so the client supplies it
// for a POST with a body. The body is sent as given: %C3%A9 is not encoded a second time.
TEST_F(HttpTest, PostCarriesItsBodyAndHeaders) {
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = server.url("/tovik/echo.php");
  request.body = "status=Gan%C3%A9";
  request.headers = {{"Authorization", "OAuth oauth_nonce=\"1\""}};
  EXPECT_EQ(fetch(request).body,
            "posted:application/x-www-form-urlencoded:OAuth oauth_nonce=\"1\":status=Gan%C3%A9");
}

// isError tells whether the exchange failed, not whether the server was content. A 404 or 500
// arrives with isError false and its body intact, so callers must look at the status as well.
TEST_F(HttpTest, StatusCodesAreRepliesNotNetworkErrors) {
  for (int code : {201, 404, 500}) {
    HttpRequest request;
    request.url = server.url("/tovik/status.php");
    request.query.add("code", std::int64_t(code));
    HttpReply reply = fetch(request);
    EXPECT_EQ(reply.status, code);
    EXPECT_FALSE(reply.isError) << code;
    EXPECT_EQ(reply.body, "status body");
  }
}

TEST_F(HttpTest, NetworkFailuresAndTimeOutsAreFlagged) {
  HttpRequest closed;
  // Nothing is expected to listen on port 1, so the connection is refused. With no response there
  // is no status, and it stays 0.
  closed.url = "http://127.0.0.1:1/tovik/echo.php";
  HttpReply refused = fetch(closed);
  EXPECT_TRUE(refused.isError);
  EXPECT_EQ(refused.status, 0);

  HttpRequest slow;
  slow.url = server.url("/tovik/held.php");
  // The held script does not answer before release(), so the 200 ms limit is what ends this
  // request.
  slow.timeout = std::chrono::milliseconds(200);
  HttpReply timedOut = fetch(slow);
  EXPECT_TRUE(timedOut.isError);
  EXPECT_FALSE(timedOut.errorMessage.empty());
  server.release();
}

TEST_F(HttpTest, ReplyArrivedButCancelledNeverCallsBack) {
  HttpRequest request;
  request.url = server.url("/tovik/echo.php");
  bool called = false;
  RequestId id = client.request(request, [&](const HttpReply&) { called = true; });
  EXPECT_TRUE(client.pending(id));
  // Wait, without running a frame, until the worker has posted the reply.
  ASSERT_TRUE(events.waitForWork(std::chrono::steady_clock::now() + tovik::testing::kReplyLimit));
  // The reply is already in the queue here, so cancelling has to stop its delivery; stopping the
  // transfer would be too late.
  client.cancel(id);
  EXPECT_FALSE(client.pending(id));
  events.drain();
  EXPECT_FALSE(called);
}

TEST_F(HttpTest, CancelledInFlightNeverCallsBack) {
  HttpRequest held;
  held.url = server.url("/tovik/held.php");
  bool heldCalled = false;
  RequestId id = client.request(held, [&](const HttpReply&) { heldCalled = true; });
  // The script is still held, so no reply can exist yet when the cancel happens.
  client.cancel(id);
  client.cancel(id);  // twice is harmless
  server.release();
  // A later request's reply proves the worker went on.
  HttpRequest after;
  after.url = server.url("/tovik/held.php");
  EXPECT_EQ(fetch(after).body, "late");
  // The extra rounds give a stray callback a chance to show itself before the check.
  for (int i = 0; i < 5; ++i) events.drain();
  EXPECT_FALSE(heldCalled);
}

TEST_F(HttpTest, CancelledDownloadLeavesNoFile) {
  ScratchFolder scratch;
  HttpRequest held;
  held.url = server.url("/tovik/held.php");
  bool called = false;
  RequestId id = client.download(held, scratch / "boveda.png", [&](const HttpReply&) { called = true; });
  client.cancel(id);
  server.release();
  HttpRequest after;
  after.url = server.url("/tovik/echo.php");
  fetch(after);  // the worker has handled the cancel by now
  for (int i = 0; i < 5; ++i) events.drain();
  EXPECT_FALSE(called);
  // Zero entries covers both the target file and any temporary written next to it.
  EXPECT_EQ(ScratchFolder::entries(scratch.path()), 0);
}

TEST_F(HttpTest, DownloadStoresA2xxReplyWithProgress) {
  ScratchFolder scratch;
  auto target = scratch / "Fondo 1@2x.png";
  HttpRequest request;
  request.url = server.url("/tovik/imagenes/Fondo%201.png");
  std::optional<HttpReply> reply;
  std::vector<DownloadProgress> progress;
  client.download(request, target, [&](const HttpReply& r) { reply = r; },
                  [&](const DownloadProgress& p) { progress.push_back(p); });
  ASSERT_TRUE(frames([&] { return reply.has_value(); }));
  EXPECT_EQ(reply->status, 200);
  EXPECT_FALSE(reply->isError);
  EXPECT_EQ(ScratchFolder::contents(target), std::string(200000, 'p'));
  EXPECT_EQ(ScratchFolder::entries(scratch.path()), 1) << "no temporary left";
  ASSERT_FALSE(progress.empty());
  // The last report must reach the full size, and the loop below requires strictly rising counts,
  // so the same count is never reported twice.
  EXPECT_EQ(progress.back().received, 200000);
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i].received, progress[i - 1].received);
}

// The 404 has a body, but it must not be stored: a fresh name stays absent and an existing file
// keeps its old content.
TEST_F(HttpTest, DownloadWithoutA2xxLeavesNoFileAndKeepsAnOldOne) {
  ScratchFolder scratch;
  ScratchFolder::put(scratch / "zidevuda.json", "old levels");
  const std::pair<std::string, bool> cases[] = {{"fresh.json", false}, {"zidevuda.json", true}};
  for (const auto& [name, hadFile] : cases) {
    HttpRequest request;
    request.url = server.url("/tovik/status.php");
    request.query.add("code", std::int64_t(404));
    std::optional<HttpReply> reply;
    client.download(request, scratch / name, [&](const HttpReply& r) { reply = r; });
    ASSERT_TRUE(frames([&] { return reply.has_value(); }));
    EXPECT_EQ(reply->status, 404);
    EXPECT_EQ(std::filesystem::exists(scratch / name), hadFile) << name;
  }
  EXPECT_EQ(ScratchFolder::contents(scratch / "zidevuda.json"), "old levels");
  EXPECT_EQ(ScratchFolder::entries(scratch.path()), 1);

  std::optional<HttpReply> unwritable;
  HttpRequest request;
  request.url = server.url("/tovik/echo.php");
  // The server answers 200, but the folder does not exist. Failing to store the body is reported
  // as an error even though the transfer itself worked.
  client.download(request, scratch / "no/folder/x", [&](const HttpReply& r) { unwritable = r; });
  ASSERT_TRUE(frames([&] { return unwritable.has_value(); }));
  EXPECT_TRUE(unwritable->isError);
}

// The check of a downloaded body runs on the worker, never in a frame; a body that fails
// it is an error reply and leaves the file it was to replace.
TEST_F(HttpTest, ADownloadsCheckRunsOffTheEventThreadAndARejectedBodyReplacesNothing) {
  ScratchFolder scratch;
  ScratchFolder::put(scratch / "Fondo 1.png", "old picture");
  const auto eventThread = std::this_thread::get_id();
  // The failing round must come first: it expects the old picture to survive, and the passing
  // round then replaces it.
  for (bool passes : {false, true}) {
    SCOPED_TRACE(passes ? "passes" : "fails");
    HttpRequest request;
    request.url = server.url("/tovik/imagenes/Fondo%201.png");
    std::optional<HttpReply> reply;
    // It starts as false, so on its own it cannot show that the check ran; the comparison of seen
    // does that. It is atomic because the check writes it from another thread.
    std::atomic<bool> checkedHere{false};
    std::string seen;
    client.download(
        request, scratch / "Fondo 1.png", [&](const HttpReply& r) { reply = r; }, {},
        [&](const std::filesystem::path& body) {
          checkedHere = std::this_thread::get_id() == eventThread;
          // A plain string is enough here, since it is read only after the reply has come back
          // through the event queue.
          seen = ScratchFolder::contents(body);
          return passes;
        });
    ASSERT_TRUE(frames([&] { return reply.has_value(); }));
    EXPECT_FALSE(checkedHere);
    EXPECT_EQ(seen, std::string(200000, 'p')) << "the check sees the whole body";
    EXPECT_EQ(reply->isError, !passes);
    EXPECT_EQ(reply->errorMessage, passes ? "" : "the body does not validate");
    EXPECT_EQ(ScratchFolder::contents(scratch / "Fondo 1.png"), passes ? std::string(200000, 'p') : "old picture");
    EXPECT_EQ(ScratchFolder::entries(scratch.path()), 1) << "no temporary left";
  }
}

// All the secrets share the start s3cret, so one search per log line finds any of them, even where
// encoding changes a later character.
TEST_F(HttpTest, LogsAndTraceNeverShowSecrets) {
  tovik::testing::TraceCapture trace;
  HttpRequest request;
  request.url = server.url("/tovik/login2.php");
  request.query.add("usuario", "api").add("password", "s3cretA").add("jugador", "ana").add("clave", "s3cretB")
      .add("email", "s3cretC@x.io");
  fetch(request);
  // Here the secrets sit in the URL itself instead of the query object, and the connection is
  // refused, so the failure path is covered too.
  request.url = "http://127.0.0.1:1/v2.0/oauth/access_token?client_secret=s3cretD&code=s3cretE";
  request.query = Query();
  fetch(request);
  EXPECT_EQ(trace.lines(), (std::vector<std::string>{"http GET login2.php", "http GET access_token"}));
  std::lock_guard lock(logMutex);
  ASSERT_FALSE(logLines.empty());
  for (const auto& line : logLines) EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
}

}  // namespace
