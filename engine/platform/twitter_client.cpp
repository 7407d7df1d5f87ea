/*
 * Signs and sends Twitter calls, holding them back until the player has signed in. Both public
 * calls wrap their work in a Job and pass it to enqueue(), which runs it at once or queues it and
 * starts the sign-in. That goes from request token to pop-up to access token, each step started by
 * the reply to the one before, and ends in flush() or signInFailed(), which empty the queue. All
 * traffic goes through send(), so signing, cancelling and the lifetime check sit in one place.
 * ScriptedTwitter's answering half closes the file.
 */
#include "engine/platform/twitter_client.hpp"

#include <random>

#include "engine/files/atomic_write.hpp"
#include "engine/log.hpp"
#include "engine/platform/local_notifications.hpp"

namespace tovik::engine {
namespace {

// Gives 32 letters and digits, which need no percent-encoding and are also valid in a multipart
// boundary. The remainder by 62 gives 0 to 61, so the array's closing null at index 62 is never
// picked.
std::string randomNonce() {
  std::random_device device;
  static constexpr char alphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string out;
  for (int i = 0; i < 32; ++i) out += alphabet[device() % 62];
  return out;
}

// The first match wins and a missing name gives an empty string, so callers treat an absent field
// and an empty one alike.
std::string valueOf(const oauth1::Params& params, const std::string& name) {
  for (auto& [k, v] : params) {
    if (k == name) return v;
  }
  return {};
}

// The reply's own error text when it has one, else the status.
std::string failureText(const HttpReply& reply) {
  if (reply.isError) return reply.errorMessage;
  // A body that is not JSON becomes a discarded value instead of an exception and falls through to
  // the status, as in "HTTP 503". Each level's type is checked before it is indexed, since the
  // reply may have any shape.
  auto json = nlohmann::json::parse(reply.body, nullptr, false);
  if (json.is_object() && json.contains("errors") && json["errors"].is_array() && !json["errors"].empty() &&
      json["errors"][0].is_object() && json["errors"][0].contains("message") &&
      json["errors"][0]["message"].is_string()) {
    return json["errors"][0]["message"].get<std::string>();
  }
  return "HTTP " + std::to_string(reply.status);
}

bool ok(const HttpReply& reply) { return !reply.isError && reply.status >= 200 && reply.status < 300; }

}  // namespace

TwitterConfig TwitterConfig::fromSettings(const Settings& settings) {
  // The values are matched by position, so their order must follow the fields declared in
  // TwitterConfig.
  return {settings.twitterConsumerKey, settings.twitterConsumerSecret, settings.twitterCallbackHost,
          settings.twitterRestBase()};
}

std::string TwitterConfig::callbackUrl() const {
  // A setting that already holds a scheme is used whole; a bare host gets http and the fixed path.
  // The pop-up's listener compares against this same string, so both ends of the sign-in agree.
  if (callbackHost.find("://") != std::string::npos) return callbackHost;
  return "http://" + callbackHost + "/tovik-twitter-callback";
}

TwitterClient::TwitterClient(HttpClient& http, PageFetcher& pages, SystemLayer* layer, TwitterConfig config)
    : http_(http), pages_(pages), layer_(layer), config_(std::move(config)), nonce_(randomNonce),
      seconds_(systemSeconds) {
  // Addresses are built by plain joining, so the base must end in a slash: without it "base" and
  // "1.1/" would run together as "base1.1/".
  if (!config_.restBase.empty() && config_.restBase.back() != '/') config_.restBase += '/';
  if (config_.consumerKey.empty() || config_.callbackHost.empty()) {
    log::warn("twitter: consumer key or callback host not set; the sign-in will fail");
  }
}

TwitterClient::~TwitterClient() {
  // Replies and pop-up events lead back to this object through a raw pointer, so both are stopped
  // here. Jobs still waiting are dropped without a callback.
  for (RequestId id : inFlight_) http_.cancel(id);
  if (popup_) popup_->close();
}

// The nonce source also supplies the multipart boundary, so a tweet with an image draws from it
// twice: first for the boundary, then for the signature.
void TwitterClient::setSigningSource(std::function<std::string()> nonce, std::function<std::int64_t()> seconds) {
  nonce_ = std::move(nonce);
  seconds_ = std::move(seconds);
}

std::string TwitterClient::restUrl(const std::string& path) const { return config_.restBase + "1.1/" + path; }

RequestId TwitterClient::send(HttpMethod method, const std::string& url, const oauth1::Params& params,
                              const oauth1::Credentials& credentials, const oauth1::Params& extra,
                              std::string multipart, std::string boundary, ReplyListener onReply) {
  // There are three shapes: a GET carries params in the query, a form POST carries them in the
  // body, and a multipart request carries only its ready-made body. The OAuth parameters go in the
  // query in each case.
  bool form = method == HttpMethod::Post && multipart.empty();
  // OAuth 1.0a signs form and query parameters but not a multipart body, so for multipart only the
  // protocol parameters and `extra` enter the signature.
  oauth1::Params signedParams = multipart.empty() ? params : oauth1::Params{};
  auto protocol = oauth1::signedProtocolParams(methodName(method), url, signedParams, credentials, nonce_(),
                                               std::to_string(seconds_()), extra);
  HttpRequest request;
  request.method = method;
  request.url = url;
  if (!form && multipart.empty()) {
    // Encoded here with the same function as the form body and added as already encoded; a second
    // encoding would make the sent text differ from the signed one.
    for (auto& [k, v] : params) request.query.addEncoded(oauth1::encode(k), oauth1::encode(v));
  }
  for (auto& [k, v] : protocol) request.query.addEncoded(k, oauth1::encode(v));
  if (form) {
    for (auto& [k, v] : params) {
      if (!request.body.empty()) request.body += '&';
      request.body += oauth1::encode(k) + "=" + oauth1::encode(v);
    }
  } else if (!multipart.empty()) {
    request.body = std::move(multipart);
    request.contentType = "multipart/form-data; boundary=" + boundary;
  }
  auto self = lifetime_.token();
  // The id is known only after request() returns, yet the callback needs it to strike itself off
  // inFlight_. The shared slot is filled in afterwards.
  auto slot = std::make_shared<RequestId>(0);
  RequestId id = http_.request(std::move(request), [this, self, slot, onReply](const HttpReply& reply) {
    // Must come before any use of a member: once the token has expired, `this` no longer exists.
    if (self.expired()) return;
    std::erase(inFlight_, *slot);
    onReply(reply);
  });
  *slot = id;
  inFlight_.push_back(id);
  return id;
}

void TwitterClient::enqueue(Job job) {
  // When signed in, the job runs inside this call. Otherwise it is queued before signIn() starts,
  // so that even a sign-in failing at once finds it, and later jobs join the attempt under way.
  if (signedIn()) {
    job.run();
    return;
  }
  waiting_.push_back(std::move(job));
  if (!signingIn_) signIn();
}

void TwitterClient::signIn() {
  signingIn_ = true;
  // No token exists yet, so this first step is signed with the consumer pair alone.
  oauth1::Credentials consumer{config_.consumerKey, config_.consumerSecret, "", ""};
  send(HttpMethod::Post, config_.restBase + "oauth/request_token", {}, consumer,
       {{"oauth_callback", config_.callbackUrl()}}, "", "", [this](const HttpReply& reply) {
         auto fields = oauth1::decodeForm(reply.body);
         requestToken_ = valueOf(fields, "oauth_token");
         requestSecret_ = valueOf(fields, "oauth_token_secret");
         if (!ok(reply) || requestToken_.empty()) return signInFailed("request token: " + failureText(reply), false);
         std::string url = config_.restBase + "oauth/authenticate?oauth_token=" + oauth1::encode(requestToken_) +
                           "&force_login=true";
         // Opening and loading are separate so that popup_ is set before the first event: load()
         // reports to the listener, which may need popup_ to close it.
         popup_ = WebView::open(pages_, layer_, {.kind = WebKind::Popup, .closeButton = true},
                                [this](const WebEvent& event) {
                                  // Closing the window is the player's choice and ends as a
                                  // cancel, while a page error ends as a failure. The delegate
                                  // hears of them through different callbacks.
                                  if (event.type == WebEventType::Closed) signInFailed("closed", true);
                                  if (event.type == WebEventType::Error) {
                                    if (popup_) popup_->close();
                                    signInFailed(event.errorMessage, false);
                                  }
                                  // A prefix match, because the service appends its answer as a
                                  // query to the callback address. Other events and addresses
                                  // return true and the view carries on.
                                  if (event.type != WebEventType::Request ||
                                      event.url.rfind(config_.callbackUrl(), 0) != 0)
                                    return true;
                                  // The callback address ends the pop-up; it is never loaded.
                                  auto answer = oauth1::queryOf(event.url);
                                  std::string verifier = valueOf(answer, "oauth_verifier");
                                  // A "denied" field or a missing verifier both count as the
                                  // player saying no.
                                  if (!valueOf(answer, "denied").empty() || verifier.empty()) {
                                    signInFailed("refused", true);
                                  } else {
                                    authorised(verifier);
                                  }
                                  // False makes the view drop this address and, being a pop-up,
                                  // close itself.
                                  return false;
                                });
         popup_->load(url);
       });
}

void TwitterClient::authorised(const std::string& verifier) {
  // This exchange is signed with the temporary request token and its secret, so it works only
  // after signIn() has stored both.
  oauth1::Credentials request{config_.consumerKey, config_.consumerSecret, requestToken_, requestSecret_};
  send(HttpMethod::Post, config_.restBase + "oauth/access_token", {}, request, {{"oauth_verifier", verifier}}, "", "",
       [this](const HttpReply& reply) {
         auto fields = oauth1::decodeForm(reply.body);
         std::string token = valueOf(fields, "oauth_token"), secret = valueOf(fields, "oauth_token_secret");
         if (!ok(reply) || token.empty()) return signInFailed("access token: " + failureText(reply), false);
         // From here signedIn() is true. The credentials and screen name must be in place before
         // flush(), because the waiting jobs read both as they run.
         credentials_ = {config_.consumerKey, config_.consumerSecret, token, secret};
         screenName_ = valueOf(fields, "screen_name");
         signingIn_ = false;
         popup_.reset();
         log::info("twitter: signed in as @" + screenName_);
         flush();
       });
}

void TwitterClient::signInFailed(const std::string& message, bool cancelled) {
  // One attempt can end in several ways, and only the first report counts; later ones find the
  // flag down and leave the queue alone.
  if (!signingIn_) return;
  signingIn_ = false;
  if (popup_) popup_->close();
  popup_.reset();
  log::warn("twitter: sign-in " + std::string(cancelled ? "cancelled" : "failed") + ": " + message);
  // The queue is taken out before the callbacks run. A callback that makes a new request then
  // starts a fresh sign-in, since signingIn_ is already false, instead of changing the list being
  // walked.
  auto jobs = std::move(waiting_);
  waiting_.clear();
  for (auto& job : jobs) {
    if (cancelled) {
      job.cancel();
    } else {
      job.fail(message);
    }
  }
}

void TwitterClient::flush() {
  auto jobs = std::move(waiting_);
  waiting_.clear();
  for (auto& job : jobs) job.run();
}

void TwitterClient::request(TwitterRequest request, TwitterDelegate delegate) {
  // The job's three functions outlive this call and need the same request and delegate, so they
  // share one copy.
  auto shared = std::make_shared<std::pair<TwitterRequest, TwitterDelegate>>(std::move(request), std::move(delegate));
  Job job;
  job.fail = [shared](const std::string& message) {
    if (shared->second.failure) shared->second.failure(shared->first.tag, message);
  };
  job.cancel = [shared] {
    if (shared->second.cancel) shared->second.cancel(shared->first.tag);
  };
  job.run = [this, shared, fail = job.fail] {
    oauth1::Params params;
    // "SELF" is replaced when the job runs, not when it is queued, as the screen name may be
    // unknown until the sign-in is done.
    for (auto [k, v] : shared->first.params) params.emplace_back(k, v == "SELF" ? screenName_ : v);
    send(shared->first.method, restUrl(shared->first.path), params, credentials_, {}, "", "",
         [this, shared, fail](const HttpReply& reply) {
           auto json = nlohmann::json::parse(reply.body, nullptr, false);
           // Success needs both a 2xx status and readable JSON. A 200 with a broken body is a
           // failure, reported as "HTTP 200".
           if (ok(reply) && !json.is_discarded()) {
             if (shared->second.success) shared->second.success(shared->first.tag, screenName_, json);
             return;
           }
           // A token the service no longer takes means signing in again next time.
           if (reply.status == 401) credentials_ = {};
           log::warn("twitter: " + shared->first.path + " failed: " + failureText(reply));
           fail(failureText(reply));
         });
  };
  enqueue(std::move(job));
}

void TwitterClient::postWithImage(const std::string& message, const std::filesystem::path& image,
                                  std::function<void()> onPosted) {
  // The image may be a capture still on its way to the disk.
  auto bytes = readLatest(image);
  if (!bytes) {
    log::warn("twitter: the tweet's image " + image.string() + " cannot be read; nothing posted");
    return;
  }
  // The bytes are held from this moment, so the file may change or vanish while the job waits.
  // Sharing them spares a copy of the picture each time the job is copied.
  auto picture = std::make_shared<std::string>(std::move(*bytes));
  auto name = image.filename().string();
  std::erase_if(name, [](char c) { return c == '"' || c == '\r' || c == '\n'; });  // it goes inside a header
  Job job;
  // These do nothing but must exist: signInFailed() calls them unchecked, and an empty
  // std::function would throw.
  job.fail = [](const std::string&) {};
  job.cancel = [] {};
  job.run = [this, message, picture, name, onPosted] {
    std::string boundary = "tovik" + nonce_();
    // Two parts, the text as "status" and the picture as "media[]", each opened by "--" and the
    // boundary. The blank line ends a part's headers, and the final "--" after the boundary ends
    // the body.
    std::string body = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"status\"\r\n\r\n" + message +
                       "\r\n--" + boundary + "\r\nContent-Disposition: form-data; name=\"media[]\"; filename=\"" +
                       name + "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + *picture + "\r\n--" +
                       boundary + "--\r\n";
    send(HttpMethod::Post, restUrl("statuses/update_with_media.json"), {}, credentials_, {}, std::move(body), boundary,
         [this, onPosted](const HttpReply& reply) {
           if (!ok(reply)) {
             if (reply.status == 401) credentials_ = {};
             log::warn("twitter: the tweet with an image failed: " + failureText(reply));
             return;
           }
           if (onPosted) onPosted();
         });
  };
  enqueue(std::move(job));
}

// Requests are appended as they come, so the first match is the oldest. It leaves pending_ before
// its callback runs, which lets that callback queue a new request without disturbing the list.
std::optional<ScriptedTwitter::Pending> ScriptedTwitter::take(const std::string& tag) {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->request.tag != tag) continue;
    Pending found = std::move(*it);
    pending_.erase(it);
    return found;
  }
  return std::nullopt;
}

bool ScriptedTwitter::succeed(const std::string& tag, const nlohmann::json& reply) {
  auto found = take(tag);
  if (found && found->delegate.success) found->delegate.success(tag, screenName_, reply);
  // True means a request was waiting under this tag, even if its delegate had no success callback.
  return bool(found);
}

bool ScriptedTwitter::fail(const std::string& tag, const std::string& message) {
  auto found = take(tag);
  if (found && found->delegate.failure) found->delegate.failure(tag, message);
  return bool(found);
}

bool ScriptedTwitter::cancel(const std::string& tag) {
  auto found = take(tag);
  if (found && found->delegate.cancel) found->delegate.cancel(tag);
  return bool(found);
}

}  // namespace tovik::engine
