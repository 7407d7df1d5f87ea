/*
 * Walks web addresses on behalf of a listener and follows redirects itself. load() starts a chain
 * in which request() asks the listener, fetches, and hands the reply to answered(), which either
 * reports the outcome or calls request() for the next hop. The listener may close, reload or drop
 * the view during any report, so serial numbers and shared or weak pointers guard what runs
 * afterwards. Pages are not rendered: the panel shows only the address and, if asked for, a close
 * button.
 */
#include "engine/platform/web_view.hpp"

#include "engine/log.hpp"
#include "engine/ui/button.hpp"

namespace tovik::engine {

// Resolves a redirect target against the address that sent it. From a page at /a/b?x=1, "c" gives
// /a/c, "/c" gives /c on the same host, and "//host/c" keeps only the scheme.
std::string resolveAddress(const std::string& base, const std::string& location) {
  if (location.find("://") != std::string::npos) return location;
  auto schemeEnd = base.find("://");
  if (schemeEnd == std::string::npos) return location;
  std::string scheme = base.substr(0, schemeEnd);
  if (location.rfind("//", 0) == 0) return scheme + ":" + location;
  auto pathStart = base.find('/', schemeEnd + 3);
  std::string origin = pathStart == std::string::npos ? base : base.substr(0, pathStart);
  if (location.rfind('/', 0) == 0) return origin + location;
  std::string path = pathStart == std::string::npos ? "/" : base.substr(pathStart);
  // The query goes first, or a slash inside it would be taken for the end of the folder.
  path = path.substr(0, path.find_first_of("?#"));
  return origin + path.substr(0, path.rfind('/') + 1) + location;
}

namespace {
// Addresses in log lines lose their query: codes and tokens travel there.
std::string loggable(const std::string& url) { return url.substr(0, url.find('?')); }
}  // namespace

std::shared_ptr<WebView> WebView::open(PageFetcher& fetcher, SystemLayer* layer, WebViewOptions options,
                                       WebListener listener) {
  // Drawing waits until the shared pointer exists: the close button needs weak_from_this(), which
  // is still empty in the constructor.
  auto view = std::make_shared<WebView>(fetcher, layer, options, std::move(listener));
  view->draw();
  return view;
}

WebView::WebView(PageFetcher& fetcher, SystemLayer* layer, WebViewOptions options, WebListener listener)
    : fetcher_(fetcher), layer_(layer), options_(options), listener_(std::move(listener)) {}

WebView::~WebView() { close(); }

void WebView::draw() {
  if (!layer_ || !options_.drawn) return;
  Display& display = layer_->display();
  panel_ = display.newGroup(layer_->group());
  panel_->name = options_.kind == WebKind::Popup ? "web-popup" : "web-view";
  // The options give the top left corner while the shapes are placed by their centre: x 10 and
  // width 300 put the centre at 160.
  auto back = display.newRect(*panel_, options_.x + options_.width / 2, options_.y + options_.height / 2,
                              options_.width, options_.height);
  back->fill = {1, 1, 1, 1};
  back->addTouchListener([](const TouchEvent&) { return true; });
  address_ = display.newText(*panel_, {.text = "", .font = system_look::font, .fontSize = 10,
                                       .x = options_.x + options_.width / 2, .y = options_.y + options_.height / 2,
                                       .boxWidth = options_.width - 20, .align = TextAlign::Center,
                                       .color = system_look::text});
  if (options_.closeButton) {
    // The view owns the panel that holds this button, so a strong pointer here would keep the view
    // alive through itself.
    std::weak_ptr<WebView> weak = weak_from_this();
    Button::create(layer_->app(), *panel_,
                   {.id = "web-close", .width = 70, .height = 28, .label = "Close", .font = system_look::font,
                    .fontSize = 12, .fillColor = {0.3f, 0.3f, 0.3f, 1}, .x = options_.x + options_.width - 45,
                    .y = options_.y + 24, .onRelease = [weak](const ButtonEvent&) {
                      auto view = weak.lock();
                      if (!view || !view->open_) return;
                      // Closed before the report, so the listener sees a finished view. The locked
                      // pointer keeps it alive even if the listener drops the last reference.
                      view->close();
                      view->report({WebEventType::Closed, view->url_});
                    }})->name = "web-close";
  }
  layer_->raise();
}

// The answer matters only for Request events, where false refuses the address. Without a listener
// everything is allowed.
bool WebView::report(const WebEvent& event) { return listener_ ? listener_(event) : true; }

void WebView::load(const std::string& url) {
  if (!open_) return;
  // A new load replaces the one under way, and its redirect count starts again from zero.
  if (pending_) fetcher_.cancel(pending_);
  pending_ = 0;
  request(url, 0);
}

void WebView::request(const std::string& url, int redirects) {
  auto self = shared_from_this();  // a listener may close and drop us
  unsigned serial = ++serial_;     // an older load's reply is ignored
  if (!report({WebEventType::Request, url})) {
    log::info("web view: refused " + loggable(url));
    // A refused address ends a pop-up, while an embedded view stays open for another load.
    if (open_ && options_.kind == WebKind::Popup) close();
    return;
  }
  // During the report the listener may have closed the view or started another load, which raises
  // serial_; this older request must then stop.
  if (!open_ || serial != serial_) return;
  // Only web addresses are fetched: a page cannot point the view at a local file.
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
    log::warn("web view: not a web address: " + loggable(url));
    report({WebEventType::Error, url, 0, "unsupported address"});
    return;
  }
  if (address_) address_->setText(url.substr(0, url.find('?')));
  std::weak_ptr<WebView> weak = self;
  FetchId id = fetcher_.fetch(url, [weak, url, redirects, serial](const PageReply& reply) {
    auto view = weak.lock();
    if (!view || !view->open_ || view->serial_ != serial) return;
    view->pending_ = 0;
    view->answeredSerial_ = serial;
    view->answered(url, redirects, reply);
  });
  // A fetcher that answered at once leaves nothing pending.
  if (serial == serial_ && answeredSerial_ != serial) pending_ = id;
}

void WebView::answered(const std::string& url, int redirects, const PageReply& reply) {
  if (reply.isError) {
    log::warn("web view: " + loggable(url) + " failed: " + reply.errorMessage);
    report({WebEventType::Error, url, 0, reply.errorMessage});
    return;
  }
  // A 3xx without a location falls through and counts as loaded, as does a 404: Error is kept for
  // failed fetches, refused schemes and endless redirects, and the listener reads the status.
  if (reply.status >= 300 && reply.status < 400 && !reply.location.empty()) {
    if (redirects >= kMaxRedirects) {
      report({WebEventType::Error, url, reply.status, "too many redirects"});
      return;
    }
    // Going back through request() shows each hop to the listener before it is fetched, which is
    // how a sign-in can catch its callback address.
    request(resolveAddress(url, reply.location), redirects + 1);
    return;
  }
  // Only an address that finished loading is kept, so a later Closed event names the last page
  // reached, not a hop on the way.
  url_ = url;
  report({WebEventType::Loaded, url, reply.status, {}});
}

void WebView::close() {
  // Repeated calls do nothing, so the destructor, the button and the owner may each close the
  // view. No event is sent from here; only the close button reports Closed.
  if (!open_) return;
  open_ = false;
  if (pending_) fetcher_.cancel(pending_);
  pending_ = 0;
  if (panel_) panel_->removeSelf();
  panel_.reset();
  address_.reset();
}

}  // namespace tovik::engine
