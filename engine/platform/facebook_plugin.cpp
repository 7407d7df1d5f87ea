/*
 * Plays the Facebook plug-in over HTTP and the event queue. A log-in fetches the dialog page,
 * takes the code from the reply's location, trades it for a token and keeps that token for later
 * Graph requests. Session, request and dialog results all pass through one emit to the latest
 * log-in's listener, while the friend picker answers its own. Each deferred callback holds a weak
 * pointer to a life mark and does nothing once the plug-in is gone.
 */
#include "engine/platform/facebook_plugin.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/http/query.hpp"
#include "engine/log.hpp"

namespace tovik::engine {
namespace {

// The value of `key` in a query text ("a=1&code=x" -> "x"), or nothing.
std::string valorDe(std::string_view texto, std::string_view key) {
  // A whole address works too: for "page?code=x&b=1" and the key "code", the part up to "?" is
  // dropped and "x" is returned.
  if (auto q = texto.find('?'); q != std::string_view::npos) texto.remove_prefix(q + 1);
  while (!texto.empty()) {
    auto fin = texto.find('&');
    std::string_view par = texto.substr(0, fin);
    // The character after the key must be "=", so "code" does not match "codes=1".
    if (par.size() > key.size() && par.substr(0, key.size()) == key && par[key.size()] == '=')
      return std::string(par.substr(key.size() + 1));
    if (fin == std::string_view::npos) break;
    texto.remove_prefix(fin + 1);
  }
  return {};
}

}  // namespace

StandinFacebookPlugin::StandinFacebookPlugin(HttpClient& http, PageFetcher& pages, EventQueue& events,
                                             Addresses addresses)
    : http_(http), pages_(pages), events_(events), addresses_(std::move(addresses)) {}

StandinFacebookPlugin::~StandinFacebookPlugin() { alive_.reset(); }

void StandinFacebookPlugin::emit(FacebookEvent event) {
  auto listener = listener_;  // a listener may log in again and replace itself
  if (listener) listener(event);
}

void StandinFacebookPlugin::login(const std::string& appId, FacebookListener listener,
                                  const std::vector<std::string>& permissions) {
  // Replaced at once, before the log-in succeeds, so replies still on their way from earlier
  // requests go to the new listener.
  listener_ = std::move(listener);
  std::string scope;
  for (const auto& p : permissions) scope += (scope.empty() ? "" : ",") + p;
  Query query;
  query.add("client_id", appId).add("redirect_uri", addresses_.redirectPage).add("scope", scope);
  std::weak_ptr<char> vivo = alive_;
  // Counted until the page replies, which is what busy reports; the token exchange that follows is
  // not part of this count.
  ++paginasPendientes_;
  pages_.fetch(addresses_.graphBase + "dialog/oauth?" + query.text(), [this, vivo, appId](const PageReply& r) {
    // This check has to come before the counter or any other member is touched.
    if (vivo.expired()) return;
    --paginasPendientes_;
    const std::string code = valorDe(r.location, "code");
    // A location without a code is taken as a cancelled log-in; no location at all means the page
    // gave no answer, which is reported as an error.
    if (!r.location.empty() && code.empty()) {
      emit({.kind = FacebookEvent::Kind::Session, .phase = "loginCancelled"});
    } else if (code.empty()) {
      log::warn("facebook plug-in: the log-in page did not answer" + (r.isError ? ": " + r.errorMessage : ""));
      emit({.kind = FacebookEvent::Kind::Session, .phase = "login", .isError = true});
    } else {
      exchange(appId, code);
    }
  });
}

void StandinFacebookPlugin::exchange(const std::string& appId, const std::string& code) {
  HttpRequest pedido;
  pedido.url = addresses_.graphBase + "oauth/access_token";
  // valorDe does not decode, so the code is still as it stood in the location and goes in through
  // addEncoded.
  pedido.query.add("client_id", appId)
      .add("redirect_uri", addresses_.redirectPage)
      .add("client_secret", addresses_.clientSecret)
      .addEncoded("code", code);
  std::weak_ptr<char> vivo = alive_;
  http_.request(std::move(pedido), [this, vivo](const HttpReply& r) {
    if (vivo.expired()) return;
    std::string token = r.isError ? std::string() : valorDe(r.body, "access_token");
    // A failed reply and a body without a token end alike, and an earlier token_ stays in place.
    if (token.empty()) {
      emit({.kind = FacebookEvent::Kind::Session, .phase = "login", .isError = true});
      return;
    }
    token_ = token;
    emit({.kind = FacebookEvent::Kind::Session, .phase = "login", .token = token_});
  });
}

void StandinFacebookPlugin::request(const std::string& path, HttpMethod method,
                                    const std::map<std::string, std::string>& params) {
  HttpRequest pedido;
  pedido.method = method;
  pedido.url = addresses_.graphBase + path;
  for (const auto& [clave, valor] : params) pedido.query.add(clave, valor);
  pedido.query.add("access_token", token_);
  std::weak_ptr<char> vivo = alive_;
  http_.request(std::move(pedido), [this, vivo, path, method](const HttpReply& r) {
    if (vivo.expired()) return;
    emit({.kind = FacebookEvent::Kind::Request,
          .isError = r.isError || r.status >= 400,
          .response = r.body,
          .path = path,
          .method = method});
  });
}

void StandinFacebookPlugin::showDialog(const std::string& action, const std::map<std::string, std::string>& params) {
  nlohmann::json resultado = {{"request", "standin" + action}, {"to", nlohmann::json::array()}};
  auto to = params.find("to");
  std::string_view lista;
  if (to != params.end()) lista = to->second;
  // "12,,34" gives two recipients, 12 and 34, as empty items are skipped. A missing or empty list
  // leaves "to" an empty array.
  while (!lista.empty()) {
    auto coma = lista.find(',');
    if (auto id = lista.substr(0, coma); !id.empty()) resultado["to"].push_back({{"user_id", std::string(id)}});
    if (coma == std::string_view::npos) break;
    lista.remove_prefix(coma + 1);
  }
  std::weak_ptr<char> vivo = alive_;
  events_.post([this, vivo, texto = resultado.dump()] {
    if (vivo.expired()) return;
    emit({.kind = FacebookEvent::Kind::Dialog, .didComplete = true, .response = texto});
  });
}

// Needs no log-in, since the report goes to the listener given here; without a listener nothing is
// posted.
void StandinFacebookPlugin::pickFriends(FriendPickerListener listener) {
  if (!listener) return;
  std::weak_ptr<char> vivo = alive_;
  events_.post([vivo, listener = std::move(listener)] {
    if (!vivo.expired()) listener(FriendPickerEvent{});
  });
}

}  // namespace tovik::engine
