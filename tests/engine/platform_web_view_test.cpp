// The web view reports every address before loading it, refused ones are never
// fetched, redirects are followed one by one, errors are reported; the pop-up closes
// on a refusal. The libcurl fetcher is checked against a loopback server.
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "engine/platform/web_view.hpp"
#include "support/test_app.hpp"

namespace tovik::engine {
namespace {

using tovik::testing::EngineTest;

// What a listener heard, by kind. An address is in requests even when it was refused, so comparing
// it with the fetcher's own list shows what was held back.
struct Seen {
  std::vector<std::string> requests, loaded, errors;
};

// Builds a listener that logs into seen and refuses addresses starting with refusePrefix; an empty
// prefix refuses none. It holds seen by reference, so seen must outlive the view, while the prefix
// is copied.
WebListener recorder(Seen& seen, std::string refusePrefix = "") {
  return [&seen, refusePrefix](const WebEvent& e) {
    if (e.type == WebEventType::Request) seen.requests.push_back(e.url);
    if (e.type == WebEventType::Loaded) seen.loaded.push_back(e.url);
    if (e.type == WebEventType::Error) seen.errors.push_back(e.errorMessage);
    // rfind with position 0 can only match at the start, so this is a starts-with test. Returning
    // false refuses the address.
    return refusePrefix.empty() || e.url.rfind(refusePrefix, 0) != 0;
  };
}

class PlatformWebView : public EngineTest {
 protected:
  PlatformWebView() {
    // Registered without a query, yet it also answers for the same address with "?client_id=1", as
    // the tests load it.
    pages.redirect("http://fb.test/dialog/oauth", "http://game.test/home.php?code=abc");
    pages.route("http://game.test/home.php", {200, "", "ok"});
  }
  ScriptedPageFetcher pages;
  SystemLayer layer{ui.app()};
};

TEST_F(PlatformWebView, ARefusedAddressIsNotLoaded) {
  // The same refusal leaves a plain view open but closes a pop-up, so openAfter is the only
  // expectation that differs.
  struct Case {
    WebKind kind;
    bool openAfter;
  } cases[] = {{WebKind::View, true}, {WebKind::Popup, false}};
  for (auto& c : cases) {
    Seen seen;
    // A copy keeps the fixture's routes but records its own fetches, so the second case doesn't
    // see those of the first.
    ScriptedPageFetcher fetcher = pages;
    auto view = WebView::open(fetcher, &layer, {.kind = c.kind}, recorder(seen, "http://game.test/home.php"));
    view->load("http://fb.test/dialog/oauth?client_id=1");
    EXPECT_EQ(seen.requests, (std::vector<std::string>{"http://fb.test/dialog/oauth?client_id=1",
                                                       "http://game.test/home.php?code=abc"}));
    EXPECT_EQ(fetcher.fetched(), std::vector<std::string>{"http://fb.test/dialog/oauth?client_id=1"});
    EXPECT_TRUE(seen.loaded.empty());
    EXPECT_EQ(view->isOpen(), c.openAfter);
    EXPECT_EQ(bool(ui.findByName(c.kind == WebKind::Popup ? "web-popup" : "web-view")), c.openAfter);
    // The pop-up is already closed by now, so close() has to accept being called again.
    view->close();
  }
}

TEST_F(PlatformWebView, RedirectsAreReportedAndFollowedInTurn) {
  Seen seen;
  // Three forms of relative redirect in a row. "/2" replaces the path, "sub/3" is taken from the
  // folder of /2 and gives /sub/3, and "//b.test/4" changes the host but keeps http.
  pages.redirect("http://a.test/1", "/2");
  pages.redirect("http://a.test/2", "sub/3");
  pages.redirect("http://a.test/sub/3", "//b.test/4");
  pages.route("http://b.test/4", {200, "", "<html>"});
  // With no layer the view runs without anything on screen, while loading and reporting work the
  // same.
  auto view = WebView::open(pages, nullptr, {}, recorder(seen));
  view->load("http://a.test/1");
  EXPECT_EQ(seen.requests, (std::vector<std::string>{"http://a.test/1", "http://a.test/2", "http://a.test/sub/3",
                                                     "http://b.test/4"}));
  EXPECT_EQ(seen.loaded, std::vector<std::string>{"http://b.test/4"});
  EXPECT_EQ(view->url(), "http://b.test/4");
}

TEST_F(PlatformWebView, ErrorsEndlessRedirectsAndLocalAddressesAreReported) {
  Seen seen;
  pages.route("http://down.test/", {0, "", "", true, "Could not connect"});
  pages.redirect("http://loop.test/", "http://loop.test/");
  pages.redirect("http://evil.test/", "file:///etc/passwd");
  // One view takes all three loads, so an error must not keep it from loading the next address.
  auto view = WebView::open(pages, nullptr, {}, recorder(seen));
  view->load("http://down.test/");
  view->load("http://loop.test/");
  view->load("http://evil.test/");
  EXPECT_EQ(seen.errors, (std::vector<std::string>{"Could not connect", "too many redirects", "unsupported address"}));
  // One request for the down page, one plus kMaxRedirects for the loop, and two for the last: the
  // page itself and the file address it points to. That address is reported but refused before
  // fetching.
  EXPECT_EQ(seen.requests.size(), 1u + 1u + WebView::kMaxRedirects + 2u);
  EXPECT_EQ(pages.fetched().back(), "http://evil.test/");  // the file address was never fetched
}

// Holds each fetch until the test answers it, as a real network would.
class DeferredFetcher : public PageFetcher {
 public:
  FetchId fetch(const std::string&, PageListener listener) override {
    held.push_back(std::move(listener));
    // The id is the size after adding, so ids start at 1 and id n belongs to held[n - 1].
    return held.size();
  }
  // Only notes the id and keeps the listener, so a test can still answer a cancelled fetch and
  // check that the view ignores it.
  void cancel(FetchId id) override { cancelled.push_back(id); }
  std::vector<PageListener> held;
  std::vector<FetchId> cancelled;
};

TEST_F(PlatformWebView, NothingIsReportedAfterCloseOrFromAnOlderLoad) {
  Seen seen;
  DeferredFetcher fetcher;
  auto view = WebView::open(fetcher, &layer, {}, recorder(seen));
  view->load("http://a.test/old");
  view->load("http://a.test/new");
  // Starting the second load cancels the first.
  EXPECT_EQ(fetcher.cancelled, std::vector<FetchId>{1});
  fetcher.held[0]({200});  // the older load answers late
  EXPECT_TRUE(seen.loaded.empty());
  view->close();
  EXPECT_EQ(fetcher.cancelled, (std::vector<FetchId>{1, 2}));
  // An answer after close() must be ignored as well, even though the listener is still held here.
  fetcher.held[1]({200});
  EXPECT_TRUE(seen.loaded.empty());
  EXPECT_FALSE(ui.findByName("web-view"));
}

TEST(PlatformCurlPageFetcher, HandsBackTheRedirectInsteadOfFollowingIt) {
  httplib::Server server;
  server.Get("/dialog", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("/home.php?code=xyz");
  });
  server.Get("/home.php", [](const httplib::Request&, httplib::Response& res) { res.set_content("hola", "text/plain"); });
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });
  std::string base = "http://127.0.0.1:" + std::to_string(port);
  {
    // The queue is declared before the fetcher that uses it and so outlives it. The block ends
    // before the server stops, so the fetcher is gone by then.
    EventQueue events;
    CurlPageFetcher fetcher(events);
    Seen seen;
    auto view = WebView::open(fetcher, nullptr, {}, recorder(seen));
    view->load(base + "/dialog");
    EXPECT_EQ(fetcher.pendingCount(), 1u);  // headless runs hold their clock meanwhile
    // Waits for a loaded page or an error, so a failed fetch ends the wait too and shows up in the
    // checks below.
    tovik::testing::deliverUntil(events, [&] { return !seen.loaded.empty() || !seen.errors.empty(); });
    EXPECT_EQ(seen.requests, (std::vector<std::string>{base + "/dialog", base + "/home.php?code=xyz"}));
    EXPECT_EQ(seen.loaded, std::vector<std::string>{base + "/home.php?code=xyz"});
    EXPECT_EQ(fetcher.pendingCount(), 0u);
    // A cancelled page counts no more, answered or not.
    const FetchId id = fetcher.fetch(base + "/home.php", [](const PageReply&) { ADD_FAILURE() << "cancelled"; });
    fetcher.cancel(id);
    EXPECT_EQ(fetcher.pendingCount(), 0u);
    // Gives the server time to answer anyway. The events are then delivered for another 50 ms, and
    // a listener called in spite of the cancel fails the test.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    tovik::testing::deliverUntil(events, [] { return false; }, std::chrono::milliseconds(50));
  }
  server.stop();
  serving.join();
}

TEST(PlatformWebAddress, RelativeLocationsResolveAgainstTheCurrentAddress) {
  struct Case {
    const char* base;
    const char* location;
    const char* out;
  } cases[] = {
      {"http://h:1/a/b?q=1", "/x", "http://h:1/x"},
      {"http://h:1/a/b?q=1", "c?d=2", "http://h:1/a/c?d=2"},
      {"https://h/a", "//k/z", "https://k/z"},
      {"http://h", "y", "http://h/y"},
      {"http://h/a", "https://other/p", "https://other/p"},
  };
  for (auto& c : cases) EXPECT_EQ(resolveAddress(c.base, c.location), c.out) << c.base << " + " << c.location;
}

}  // namespace
}  // namespace tovik::engine
