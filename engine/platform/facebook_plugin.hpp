#pragma once
// The platform's Facebook plug-in, as the older social modules use it: a log-in with an
// app id, one listener and a list of permissions; Graph requests whose replies come back
// to that listener as request events; the request dialog, whose result comes back as a
// dialog event; the friend picker, whose choice goes to a listener of its own. Every
// event reaches the listener of the last log-in, on the engine's thread, also after the
// module that logged in has gone (callers guard their own).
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
  std::string response{};  // request: the reply text; dialog: JSON {"request", "to": [{"user_id"}]}
  std::string path{};      // request: the Graph path it answers
  HttpMethod method = HttpMethod::Get;
};
using FacebookListener = std::function<void(const FacebookEvent&)>;

// The friend picker's report: name "friends", type "done" or "cancelled", and what it
// holds as keys and values (the chosen friends by place).
struct FriendPickerEvent {
  std::string name = "friends";
  std::string type = "done";
  std::map<std::string, std::string> data{};
};
using FriendPickerListener = std::function<void(const FriendPickerEvent&)>;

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
  // The friend picker; its report goes to `listener`, not to the log-in's.
  virtual void pickFriends(FriendPickerListener listener) = 0;
};

// The desktop stand-in, against the game server's Facebook stand-in: the log-in runs its
// OAuth dialog (which answers at once) and exchanges the code for a token; Graph calls go
// over HTTP; the request dialog and the friend picker have no window to show, so the
// dialog completes at once reporting its `to` list as the recipients, and the picker
// reports "done" with nobody chosen.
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
  void pickFriends(FriendPickerListener listener) override;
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
  void pickFriends(FriendPickerListener listener) override { pickers.push_back(std::move(listener)); }
  // Delivers an event to the listener of the last log-in, if any.
  void emit(const FacebookEvent& event) {
    if (listener_) listener_(event);
  }

  std::vector<Login> logins;
  std::vector<Request> requests;
  std::vector<Dialog> dialogs;
  std::vector<FriendPickerListener> pickers;

 private:
  FacebookListener listener_;
};

}  // namespace tovik::engine
