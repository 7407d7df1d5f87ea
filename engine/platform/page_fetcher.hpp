#pragma once
// What the web view loads pages with: one address, no redirect followed, the reply's
// status, its Location and its body. The web view follows redirects itself so that it
// can report (and refuse) every address on the way.
#include <cstdint>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/event_queue.hpp"

namespace tovik::engine {

struct PageReply {
  int status = 0;
  std::string location{};  // of a redirect
  std::string body{};
  bool isError = false;  // no HTTP reply at all
  std::string errorMessage{};
};
using PageListener = std::function<void(const PageReply&)>;
using FetchId = std::uint64_t;

class PageFetcher {
 public:
  virtual ~PageFetcher() = default;
  // The listener runs on the engine's thread, possibly before fetch returns.
  virtual FetchId fetch(const std::string& url, PageListener listener) = 0;
  // A cancelled fetch never answers.
  virtual void cancel(FetchId id) = 0;
};

// libcurl on a worker thread of its own, replies through the event queue.
class CurlPageFetcher : public PageFetcher {
 public:
  explicit CurlPageFetcher(EventQueue& events);
  ~CurlPageFetcher() override;
  FetchId fetch(const std::string& url, PageListener listener) override;
  void cancel(FetchId id) override;
  // Pages asked for and not yet answered or cancelled; headless runs hold their clock for them.
  std::size_t pendingCount() const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

// Test double: answers from a table of addresses (the longest matching prefix wins),
// 404 for the rest, at once; remembers every address it was asked for.
class ScriptedPageFetcher : public PageFetcher {
 public:
  void route(const std::string& urlPrefix, PageReply reply) { routes_[urlPrefix] = std::move(reply); }
  // A reply with a Location and status 302.
  void redirect(const std::string& urlPrefix, const std::string& location) { route(urlPrefix, {302, location}); }
  FetchId fetch(const std::string& url, PageListener listener) override;
  void cancel(FetchId) override {}
  const std::vector<std::string>& fetched() const { return fetched_; }

 private:
  std::map<std::string, PageReply> routes_;
  std::vector<std::string> fetched_;
  FetchId nextId_ = 1;
};

}  // namespace tovik::engine
