#pragma once
// The web view and the web pop-up. Both load an address, tell the listener every
// address before they load it (the first one and each redirect), let it refuse one,
// report load errors, and close when asked. A refused address is never fetched; the
// pop-up closes on a refusal, the view stays where it was. Addresses other than http and
// https are reported (the listener may act on them) but never fetched: an error follows.
//
// This desktop view renders no HTML: it fetches pages (following redirects itself,
// so each address is seen) and shows only a plain panel with the address. Flows that
// end on a redirect to an address of ours (the local server's stand-in pages answer at
// once with it) work in full; a real log-in page cannot be used through it.
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/page_fetcher.hpp"
#include "engine/ui/system_layer.hpp"

namespace tovik::engine {

// Closed: the player closed it with its close button (never for close()).
enum class WebEventType { Request, Loaded, Error, Closed };

struct WebEvent {
  WebEventType type = WebEventType::Request;
  std::string url{};
  int status = 0;              // Loaded
  std::string errorMessage{};  // Error
};
// For a Request, false refuses the address; the return value is ignored otherwise.
using WebListener = std::function<bool(const WebEvent&)>;

enum class WebKind { View, Popup };

struct WebViewOptions {
  WebKind kind = WebKind::View;
  double x = 0, y = 0, width = 320, height = 480;  // top-left and size, content units
  bool drawn = true;          // the panel on the system layer
  bool closeButton = false;   // a button on the panel that closes it
};

class WebView : public std::enable_shared_from_this<WebView> {
 public:
  // `layer` may be null when nothing is to be drawn.
  static std::shared_ptr<WebView> open(PageFetcher& fetcher, SystemLayer* layer, WebViewOptions options,
                                       WebListener listener);
  WebView(PageFetcher& fetcher, SystemLayer* layer, WebViewOptions options, WebListener listener);
  ~WebView();

  // Starts loading; any load under way is dropped.
  void load(const std::string& url);
  // Removes the view; nothing is reported after it.
  void close();
  bool isOpen() const { return open_; }
  // The last address loaded.
  const std::string& url() const { return url_; }

  static constexpr int kMaxRedirects = 10;

 private:
  void request(const std::string& url, int redirects);
  void answered(const std::string& url, int redirects, const PageReply& reply);
  void draw();
  bool report(const WebEvent& event);

  PageFetcher& fetcher_;
  SystemLayer* layer_;
  WebViewOptions options_;
  WebListener listener_;
  bool open_ = true;
  FetchId pending_ = 0;
  unsigned serial_ = 0, answeredSerial_ = 0;
  std::string url_;
  std::shared_ptr<Group> panel_;
  std::shared_ptr<Text> address_;
};

// "/x" against "http://h:1/a/b" -> "http://h:1/x"; absolute addresses stay.
std::string resolveAddress(const std::string& base, const std::string& location);

}  // namespace tovik::engine
