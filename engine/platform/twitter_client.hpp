#pragma once
// The Twitter client: OAuth 1.0a, REST API 1.1. On its first use it signs the player in
// through a web pop-up with forced log-in (request token, authenticate, access token)
// and keeps the tokens in memory only, for the rest of the run. Requests made meanwhile
// wait for the sign-in. The OAuth parameters travel in the query string (RFC 5849
// section 3.5.3), form parameters in the body; every address lies under the REST base
// of the settings, so the local server's stand-in can answer.
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/lifetime.hpp"
#include "engine/http/http_client.hpp"
#include "engine/platform/oauth1.hpp"
#include "engine/platform/web_view.hpp"
#include "engine/settings/settings.hpp"

namespace tovik::engine {

struct TwitterConfig {
  std::string consumerKey, consumerSecret;
  std::string callbackHost;  // a host, or a whole address
  std::string restBase;      // "<base>oauth/..." and "<base>1.1/<path>"
  static TwitterConfig fromSettings(const Settings& settings);
  // Where the sign-in returns: the pop-up ends at the first address under it.
  std::string callbackUrl() const;
};

struct TwitterRequest {
  std::string tag;
  std::string path;  // under 1.1/, e.g. "users/show.json"
  HttpMethod method = HttpMethod::Get;
  // "SELF" as a value stands for the signed-in player's screen name.
  std::vector<std::pair<std::string, std::string>> params{};
};

struct TwitterDelegate {
  std::function<void(const std::string& tag, const std::string& screenName, const nlohmann::json& reply)> success{};
  std::function<void(const std::string& tag, const std::string& message)> failure{};
  std::function<void(const std::string& tag)> cancel{};
};

class Twitter {
 public:
  virtual ~Twitter() = default;
  virtual void request(TwitterRequest request, TwitterDelegate delegate) = 0;
  // The tweet with an image; `onPosted` runs once it is out. Failures are only logged.
  virtual void postWithImage(const std::string& message, const std::filesystem::path& image,
                             std::function<void()> onPosted) = 0;
  virtual bool signedIn() const = 0;
  virtual const std::string& screenName() const = 0;
};

class TwitterClient : public Twitter {
 public:
  // `layer` draws the sign-in pop-up (null: not drawn).
  TwitterClient(HttpClient& http, PageFetcher& pages, SystemLayer* layer, TwitterConfig config);
  ~TwitterClient() override;

  void request(TwitterRequest request, TwitterDelegate delegate) override;
  void postWithImage(const std::string& message, const std::filesystem::path& image,
                     std::function<void()> onPosted) override;
  bool signedIn() const override { return !credentials_.token.empty(); }
  const std::string& screenName() const override { return screenName_; }

  // Nonce and time of the signatures; tests fix them.
  void setSigningSource(std::function<std::string()> nonce, std::function<std::int64_t()> seconds);

 private:
  struct Job {
    std::function<void()> run;
    std::function<void(const std::string&)> fail;
    std::function<void()> cancel;
  };
  void enqueue(Job job);
  void signIn();
  void signInFailed(const std::string& message, bool cancelled);
  void authorised(const std::string& verifier);
  void flush();
  // Signs and sends; `formParams` go in the body of a POST unless `multipart` is given.
  RequestId send(HttpMethod method, const std::string& url, const oauth1::Params& params,
                 const oauth1::Credentials& credentials, const oauth1::Params& extra, std::string multipart,
                 std::string boundary, ReplyListener onReply);
  std::string restUrl(const std::string& path) const;

  HttpClient& http_;
  PageFetcher& pages_;
  SystemLayer* layer_;
  TwitterConfig config_;
  oauth1::Credentials credentials_;
  std::string requestToken_, requestSecret_;
  std::string screenName_;
  bool signingIn_ = false;
  std::deque<Job> waiting_;
  std::shared_ptr<WebView> popup_;
  std::vector<RequestId> inFlight_;
  std::function<std::string()> nonce_;
  std::function<std::int64_t()> seconds_;
  Lifetime lifetime_;
};

// Test double: keeps the requests and tweets; the test answers them, in any order.
class ScriptedTwitter : public Twitter {
 public:
  struct Pending {
    TwitterRequest request;
    TwitterDelegate delegate;
  };
  struct Tweet {
    std::string message;
    std::filesystem::path image;
    std::function<void()> onPosted;
  };
  explicit ScriptedTwitter(std::string screenName = "tovik_fan") : screenName_(std::move(screenName)) {}
  void request(TwitterRequest request, TwitterDelegate delegate) override {
    for (auto& [k, v] : request.params) {
      if (v == "SELF") v = screenName_;
    }
    pending_.push_back({std::move(request), std::move(delegate)});
  }
  void postWithImage(const std::string& message, const std::filesystem::path& image,
                     std::function<void()> onPosted) override {
    tweets_.push_back({message, image, std::move(onPosted)});
  }
  bool signedIn() const override { return true; }
  const std::string& screenName() const override { return screenName_; }

  std::vector<Pending>& pending() { return pending_; }
  std::vector<Tweet>& tweets() { return tweets_; }
  // Answers the oldest request with this tag; false when there is none.
  bool succeed(const std::string& tag, const nlohmann::json& reply);
  bool fail(const std::string& tag, const std::string& message = "failed");
  bool cancel(const std::string& tag);

 private:
  std::optional<Pending> take(const std::string& tag);
  std::string screenName_;
  std::vector<Pending> pending_;
  std::vector<Tweet> tweets_;
};

}  // namespace tovik::engine
