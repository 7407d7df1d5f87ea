#pragma once
// The platform's Facebook plug-in, as the older social modules use it: a log-in with an
// app id, one listener and a list of permissions; Graph requests whose replies come back
// to that listener as request events; the request dialog, whose result comes back as a
// dialog event. Every event reaches the listener of the last log-in, on the engine's
// thread, also after the module that logged in has gone (callers guard their own).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/event_queue.hpp"
#include "engine/http/http_client.hpp"
#include "engine/platform/page_fetcher.hpp"

namespace tovik::engine {

struct FacebookEvent {
  enum class Kind { Session, Request, Dialog };
  Kind kind = Kind::Session;
  std::string phase{};     // session: "login", "loginCancelled" or "logout"
  std::string token{};     // session: the access token of a "login"
  bool isError = false;
  bool didComplete = false;  // dialog: the player sent it
  std::string response{};  // request: the reply text; dialog: the result ("request=...&to[0]=...")
};
using FacebookListener = std::function<void(const FacebookEvent&)>;

class FacebookPlugin {
 public:
  virtual ~FacebookPlugin() = default;
  virtual void login(const std::string& appId, FacebookListener listener,
                     const std::vector<std::string>& permissions = {}) = 0;
  // A Graph path ("me/friends?fields=id,first_name", a request id), with the session's token.
  virtual void request(const std::string& path, HttpMethod method = HttpMethod::Get,
                       const std::map<std::string, std::string>& params = {}) = 0;
  // The dialog `action` ("apprequests") with its parameters.
  virtual void showDialog(const std::string& action, const std::map<std::string, std::string>& params) = 0;
};

// The desktop stand-in, against the game server's Facebook stand-in: the log-in runs its
// OAuth dialog (which answers at once) and exchanges the code for a token; Graph calls go
// over HTTP; the request dialog has no window to show, so it completes at once and
// reports its `to` list as the recipients.
class StandinFacebookPlugin : public FacebookPlugin {
 public:
  struct Addresses {
    std::string graphBase;     // ends in "/"
    std::string redirectPage;  // the dialogs' redirect_uri
    std::string clientSecret;  // for the code exchange
  };
  StandinFacebookPlugin(HttpClient& http, PageFetcher& pages, EventQueue& events, Addresses addresses);
  ~StandinFacebookPlugin() override;

  void login(const std::string& appId, FacebookListener listener, const std::vector<std::string>& permissions) override;
  void request(const std::string& path, HttpMethod method, const std::map<std::string, std::string>& params) override;
  void showDialog(const std::string& action, const std::map<std::string, std::string>& params) override;
  // A log-in page under way; headless runs hold their clock for it as for requests.
  bool busy() const { return paginasPendientes_ > 0; }

 private:
  void emit(FacebookEvent event);
  void exchange(const std::string& appId, const std::string& code);

  HttpClient& http_;
  PageFetcher& pages_;
  EventQueue& events_;
  Addresses addresses_;
  FacebookListener listener_;
  std::string token_;
  int paginasPendientes_ = 0;
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

// Test double: remembers every call and hands the events a test gives to the listener.
class ScriptedFacebookPlugin : public FacebookPlugin {
 public:
  struct Login {
    std::string appId;
    std::vector<std::string> permissions;
  };
  struct Request {
    std::string path;
    HttpMethod method;
    std::map<std::string, std::string> params;
  };
  struct Dialog {
    std::string action;
    std::map<std::string, std::string> params;
  };
  void login(const std::string& appId, FacebookListener listener, const std::vector<std::string>& permissions) override {
    logins.push_back({appId, permissions});
    listener_ = std::move(listener);
  }
  void request(const std::string& path, HttpMethod method, const std::map<std::string, std::string>& params) override {
    requests.push_back({path, method, params});
  }
  void showDialog(const std::string& action, const std::map<std::string, std::string>& params) override {
    dialogs.push_back({action, params});
  }
  // Delivers an event to the listener of the last log-in, if any.
  void emit(const FacebookEvent& event) {
    if (listener_) listener_(event);
  }

  std::vector<Login> logins;
  std::vector<Request> requests;
  std::vector<Dialog> dialogs;

 private:
  FacebookListener listener_;
};

}  // namespace tovik::engine
