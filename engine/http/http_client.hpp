#pragma once
// HTTP requests in the style of network.request / network.download: they run on one
// worker thread (libcurl multi) and their replies come back through the EventQueue, so
// listeners run on the event thread in a later frame. A cancelled request never calls
// back, whatever the worker had already done.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/event_queue.hpp"
#include "engine/http/query.hpp"

namespace tovik::engine {

enum class HttpMethod { Get, Post, Delete };
std::string_view methodName(HttpMethod method);

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;  // may already hold a query; `query` is appended after it
  Query query;
  std::string body;  // POST only; the game-server scripts send none
  std::string contentType = "application/x-www-form-urlencoded";
  // Extra headers (an OAuth Authorization, say); never logged.
  std::vector<std::pair<std::string, std::string>> headers;
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
  // HTTPS trusts the system's certificate authorities; a file here replaces them (a
  // server with its own certificate). Certificates are always verified.
  std::string caFile;

  // url + "?" + query, as sent.
  std::string fullUrl() const;
};

struct HttpReply {
  int status = 0;      // 0 when no HTTP reply arrived
  std::string body;    // empty for downloads
  bool isError = false;  // network failure, time-out, or a download that could not be stored
  std::string errorMessage;
};

struct DownloadProgress {
  std::int64_t received = 0;
  std::int64_t expected = -1;  // -1 while the size is unknown
};

using RequestId = std::uint64_t;  // 0 is never a request

using ReplyListener = std::function<void(const HttpReply&)>;
using ProgressListener = std::function<void(const DownloadProgress&)>;
// Whether a downloaded body is what its target needs. It runs on the worker thread, so it
// may read the file at the path and nothing else.
using BodyCheck = std::function<bool(const std::filesystem::path&)>;

class HttpClient {
 public:
  explicit HttpClient(EventQueue& events);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  RequestId request(HttpRequest request, ReplyListener onReply);
  // Stores the reply body in `target` (through a temporary beside it), only on a 2xx
  // status and a body that passes `check`; otherwise an earlier file at `target` stays as
  // it was. A body that fails the check is an error reply, "the body does not validate".
  RequestId download(HttpRequest request, std::filesystem::path target, ReplyListener onReply,
                     ProgressListener onProgress = {}, BodyCheck check = {});
  // Call on the event thread. Unknown or finished ids are ignored.
  void cancel(RequestId id);
  // True from the call until its reply has been delivered or it is cancelled.
  bool pending(RequestId id) const;
  // Requests whose replies have not been delivered yet.
  std::size_t pendingCount() const;

 public:
  struct Transfer;  // one request's worker-side state

 private:
  struct Shared;
  class Worker;
  RequestId start(std::unique_ptr<Transfer> transfer, ReplyListener onReply, ProgressListener onProgress);

  EventQueue& events_;
  std::shared_ptr<Shared> shared_;
  std::unique_ptr<Worker> worker_;
};

// Last path segment of an address without its query: "http://h/tovik/login2.php?a=1" -> "login2.php".
std::string scriptOf(std::string_view url);

}  // namespace tovik::engine
