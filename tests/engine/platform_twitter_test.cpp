// The Twitter client against a loopback service that checks every signature: sign-in
// through the pop-up, SELF filled in, GET and POST parameters, the tweet with an image,
// refusal and failure reaching the right callback.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <thread>

#include "engine/platform/twitter_client.hpp"
#include "files_scratch_folder.hpp"
#include "support/test_app.hpp"

namespace tovik::engine {
namespace {

using tovik::testing::EngineTest;
using tovik::testing::ScratchFolder;

constexpr const char* kCallbackHost = "callback.test";
// Must equal what the client builds from kCallbackHost, a plain http address with this fixed path,
// because the request token handler compares the whole string.
constexpr const char* kCallback = "http://callback.test/tovik-twitter-callback";

// A loopback service that walks through OAuth 1.0a. The request token RT comes with secret RS,
// which signs the exchange for the access token AT, whose secret AS signs the calls after that. A
// call signed with the secret of another step gets a 401, so a client that mixes up the steps
// fails here.
class FakeTwitter {
 public:
  FakeTwitter() {
    server.Post("/tw/oauth/request_token", [this](const httplib::Request& req, httplib::Response& res) {
      // No token exists yet, so the signature is made with an empty token secret.
      if (!verify(req, "") || req.get_param_value("oauth_callback") != kCallback) return reject(res);
      res.set_content("oauth_token=RT&oauth_token_secret=RS&oauth_callback_confirmed=true", "text/plain");
    });
    server.Post("/tw/oauth/access_token", [this](const httplib::Request& req, httplib::Response& res) {
      // The verifier reaches the client only through the callback address, so VER here proves that
      // the pop-up's redirect was read.
      if (!verify(req, "RS") || req.get_param_value("oauth_verifier") != "VER") return reject(res);
      res.set_content("oauth_token=AT&oauth_token_secret=AS&user_id=7&screen_name=tovik_fan", "text/plain");
    });
    server.Get("/tw/1.1/users/show.json", [this](const httplib::Request& req, httplib::Response& res) {
      if (!verify(req, "AS")) return reject(res);
      // The screen name is echoed back, so a test can see that SELF was replaced before the
      // request was signed and sent.
      res.set_content(nlohmann::json{{"id", 7}, {"screen_name", req.get_param_value("screen_name")}}.dump(),
                      "application/json");
    });
    server.Post("/tw/1.1/friendships/create.json", [this](const httplib::Request& req, httplib::Response& res) {
      if (!verify(req, "AS")) return reject(res);
      res.set_content(nlohmann::json{{"following", true}, {"screen_name", req.get_param_value("screen_name")}}.dump(),
                      "application/json");
    });
    server.Post("/tw/1.1/statuses/update_with_media.json", [this](const httplib::Request& req, httplib::Response& res) {
      // The status and the image come as multipart parts and are read with get_file_value, while
      // verify signs only what is in req.params. The parts therefore take no part in the
      // signature.
      if (!verify(req, "AS") || !req.has_file("media[]")) return reject(res);
      tweet = req.get_file_value("status").content;
      picture = req.get_file_value("media[]").content;
      res.set_content("{\"id\":1}", "application/json");
    });
    // The port is bound here and not on the serving thread, so base() gives the right address as
    // soon as the constructor returns.
    port = server.bind_to_any_port("127.0.0.1");
    serving = std::thread([this] { server.listen_after_bind(); });
  }
  ~FakeTwitter() {
    // stop() makes listen_after_bind return, and only then can join finish. Destroying a
    // std::thread that is still joinable would end the program.
    server.stop();
    serving.join();
  }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port) + "/tw/"; }

  // Recomputes the signature from what arrived, as the real service does.
  bool verify(const httplib::Request& req, const std::string& tokenSecret) {
    oauth1::Params params;
    std::string signature;
    // The signature can't cover itself, so it is taken out and the rest is signed again. Query and
    // form parameters both arrive in req.params, which lets GET and POST share this loop.
    for (auto& [k, v] : req.params) {
      if (k == "oauth_signature") {
        signature = v;
      } else {
        params.emplace_back(k, v);
      }
    }
    // The address is rebuilt without its query, since those parameters already went into the list
    // above.
    std::string url = "http://127.0.0.1:" + std::to_string(port) + req.path;
    bool good = !signature.empty() && req.get_param_value("oauth_consumer_key") == "CK" &&
                oauth1::hmacSha1("CS", tokenSecret, oauth1::signatureBase(req.method, url, params)) == signature;
    // Both outcomes are counted, so a test can also notice a bad signature that the client got
    // over by trying again.
    good ? ++signedOk : ++signedBad;
    return good;
  }
  void reject(httplib::Response& res) {
    res.status = 401;
    // The message text matters: the client passes it on to the failure callback, where the bad key
    // case expects it word for word.
    res.set_content(R"({"errors":[{"code":32,"message":"Could not authenticate you."}]})", "application/json");
  }

  httplib::Server server;
  int port = 0;
  std::thread serving;
  int signedOk = 0, signedBad = 0;
  std::string tweet, picture;
};

class PlatformTwitter : public EngineTest {
 protected:
  // The sign-in page is served by the scripted fetcher and not by the fake server. By default it
  // acts as a user who agrees and sends the browser straight to the callback with the token and
  // verifier.
  PlatformTwitter() { pages.redirect(fake.base() + "oauth/authenticate", std::string(kCallback) + "?oauth_token=RT&oauth_verifier=VER"); }
  TwitterConfig config() { return {"CK", "CS", kCallbackHost, fake.base()}; }
  // Replies are delivered as they come, the virtual clock held still while any is out.
  void waitFor(const std::function<bool()>& done) {
    ui.framesUntil(done, [this] { return http.pendingCount() > 0; });
  }
  // Declared first and so destroyed last: the HTTP client is gone before the server stops.
  FakeTwitter fake;
  ScriptedPageFetcher pages;
  HttpClient http{ui.app().events()};
  SystemLayer layer{ui.app()};
};

TEST_F(PlatformTwitter, SignsInOnceThenAnswersWithTheScreenName) {
  TwitterClient client(http, pages, &layer, config());
  std::vector<std::string> answers;
  // All three callbacks write to one list, so a wrong outcome shows up as a wrong entry and not as
  // a missing one.
  TwitterDelegate delegate{[&](const std::string& tag, const std::string& screen, const nlohmann::json& reply) {
                             answers.push_back(tag + ":" + screen + ":" + reply.value("screen_name", "?"));
                           },
                           [&](const std::string& tag, const std::string& m) { answers.push_back(tag + " failed " + m); },
                           [&](const std::string& tag) { answers.push_back(tag + " cancelled"); }};
  TwitterRequest show{"users", "users/show.json", HttpMethod::Get,
                      {{"screen_name", "SELF"}, {"skip_status", "true"}, {"include_entities", "false"}}};
  // Both requests are made before any sign-in has finished. They must share one, which the single
  // fetched authenticate page below confirms.
  client.request(show, delegate);
  client.request({"follow", "friendships/create.json", HttpMethod::Post, {{"screen_name", "Tovik Game!"}}}, delegate);
  waitFor([&] { return answers.size() == 2; });
  std::sort(answers.begin(), answers.end());  // the two replies may arrive in either order
  EXPECT_EQ(answers, (std::vector<std::string>{"follow:tovik_fan:Tovik Game!", "users:tovik_fan:tovik_fan"}));
  EXPECT_TRUE(client.signedIn());
  // The callback address ended the pop-up without being fetched.
  EXPECT_EQ(pages.fetched(), std::vector<std::string>{fake.base() + "oauth/authenticate?oauth_token=RT&force_login=true"});
  EXPECT_FALSE(ui.findByName("web-popup"));

  show.tag = "foto";
  client.request(show, delegate);  // no second sign-in
  waitFor([&] { return answers.size() == 3; });
  EXPECT_EQ(answers.back(), "foto:tovik_fan:tovik_fan");
  EXPECT_EQ(fake.signedBad, 0);
  // Five signed calls: request token, access token, users/show twice and friendships/create once.
  // A second sign-in would make it seven.
  EXPECT_EQ(fake.signedOk, 5);
}

TEST_F(PlatformTwitter, PostsTheTweetWithItsImage) {
  ScratchFolder folder;
  // The length is given because the bytes contain a zero, at which a plain string literal would be
  // cut short.
  ScratchFolder::put(folder / "tweet.png", std::string("\x89PNG\r\n\x1a\n\0\1", 10));
  TwitterClient client(http, pages, &layer, config());
  int posted = 0;
  client.postWithImage("Gané $1,000 en Tovik #tovik", folder / "tweet.png", [&] { ++posted; });
  waitFor([&] { return posted > 0; });
  // waitFor stops at the first call, so this checks that the callback did not run twice up to
  // then.
  EXPECT_EQ(posted, 1);
  EXPECT_EQ(fake.tweet, "Gané $1,000 en Tovik #tovik");
  EXPECT_EQ(fake.picture, std::string("\x89PNG\r\n\x1a\n\0\1", 10));
  EXPECT_EQ(fake.signedBad, 0);
}

TEST_F(PlatformTwitter, RefusedSignInCancelsAndBadKeysFail) {
  // Two ways for a sign-in to end without a token. A denied answer from the page is a cancel. The
  // key XX fails at the first signed call, before a page is opened, and the text names the step
  // and then the service's message.
  struct Case {
    const char* name;
    std::string consumerKey;
    std::string callbackAnswer;
    std::string outcome;
  } cases[] = {
      {"denied", "CK", "?denied=RT", "users cancelled"},
      {"bad key", "XX", "?oauth_token=RT&oauth_verifier=VER", "users failed request token: Could not authenticate you."},
  };
  for (auto& c : cases) {
    // Replaces the redirect set by the fixture, so each case gets its own answer from the page.
    pages.redirect(fake.base() + "oauth/authenticate", kCallback + c.callbackAnswer);
    TwitterConfig cfg = config();
    cfg.consumerKey = c.consumerKey;
    // A new client for each case, so no sign-in state carries over from the one before.
    TwitterClient client(http, pages, &layer, cfg);
    std::vector<std::string> answers;
    client.request({"users", "users/show.json", HttpMethod::Get, {{"screen_name", "SELF"}}},
                   {[&](auto& tag, auto&, auto&) { answers.push_back(tag + " ok"); },
                    [&](auto& tag, auto& m) { answers.push_back(tag + " failed " + m); },
                    [&](auto& tag) { answers.push_back(tag + " cancelled"); }});
    waitFor([&] { return !answers.empty(); });
    EXPECT_EQ(answers, std::vector<std::string>{c.outcome}) << c.name;
    EXPECT_FALSE(client.signedIn()) << c.name;
  }
}

TEST(PlatformScriptedTwitter, AnswersByTagWithSelfFilledIn) {
  ScriptedTwitter twitter("ana_tovik");
  std::vector<std::string> heard;
  TwitterDelegate delegate{[&](auto& tag, auto& screen, auto& reply) { heard.push_back(tag + ":" + screen + ":" + reply.dump()); },
                           [&](auto& tag, auto& m) { heard.push_back(tag + " failed " + m); },
                           [&](auto& tag) { heard.push_back(tag + " cancelled"); }};
  twitter.request({"users", "users/show.json", HttpMethod::Get, {{"screen_name", "SELF"}}}, delegate);
  twitter.request({"friends", "friends/list.json", HttpMethod::Get, {{"count", "20"}}}, delegate);
  // SELF is replaced when the request is made, not when it is answered, so the pending entry
  // already shows the name.
  EXPECT_EQ(twitter.pending()[0].request.params[0].second, "ana_tovik");
  // Called without a message, so the default text "failed" is used and the entry reads "friends
  // failed failed".
  EXPECT_TRUE(twitter.fail("friends"));
  EXPECT_TRUE(twitter.succeed("users", {{"id", 1}}));
  // The users request was answered on the line above and is no longer pending, so there is nothing
  // left to cancel and no callback runs.
  EXPECT_FALSE(twitter.cancel("users"));
  EXPECT_EQ(heard, (std::vector<std::string>{"friends failed failed", "users:ana_tovik:{\"id\":1}"}));
}

TEST(PlatformTwitterConfig, ComesFromTheSettings) {
  Settings settings;
  settings.server = "http://127.0.0.1:8642/";
  settings.twitterConsumerKey = "key";
  settings.twitterConsumerSecret = "secret";
  settings.twitterCallbackHost = "127.0.0.1";
  auto config = TwitterConfig::fromSettings(settings);
  EXPECT_EQ(config.consumerKey, "key");
  EXPECT_EQ(config.consumerSecret, "secret");
  // A bare host is given the http scheme and the fixed callback path.
  EXPECT_EQ(config.callbackUrl(), "http://127.0.0.1/tovik-twitter-callback");
  config.callbackHost = "https://example.test/back";  // a whole address stays
  EXPECT_EQ(config.callbackUrl(), "https://example.test/back");
  // The REST base is the server address with "twitter/" added, so setting the server also moves
  // the Twitter calls.
  EXPECT_EQ(config.restBase, "http://127.0.0.1:8642/twitter/");
}

}  // namespace
}  // namespace tovik::engine
