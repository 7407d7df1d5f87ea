/*
 * Runs HTTP transfers on one worker thread and brings their replies back through the event queue.
 * start() files the listeners under a new id in Shared::live, then hands a Transfer to the Worker,
 * which drives it with a curl multi handle. The worker never calls a reply or progress listener
 * itself: it posts a closure that looks the id up in live. That entry alone decides whether a
 * listener runs, so erasing it is what makes a cancel final. Posted closures share ownership of
 * Shared and may therefore run after the client is gone.
 */
#include "engine/http/http_client.hpp"

#include <SDL.h>
#include <curl/curl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/files/atomic_write.hpp"
#include "engine/log.hpp"
#include "engine/time/handler_timing.hpp"

namespace tovik::engine {

std::string_view methodName(HttpMethod method) {
  switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Delete: return "DELETE";
  }
  return "GET";
}

std::string HttpRequest::fullUrl() const {
  if (query.empty()) return url;
  return url + (url.find('?') == std::string::npos ? "?" : "&") + query.text();
}

std::string scriptOf(std::string_view url) {
  // The query goes first, so a slash inside it cannot be taken for a path separator.
  url = url.substr(0, url.find_first_of("?#"));
  if (auto scheme = url.find("://"); scheme != std::string_view::npos) {
    url.remove_prefix(scheme + 3);
    auto slash = url.find('/');
    url = slash == std::string_view::npos ? std::string_view{} : url.substr(slash);
  }
  // Without any slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is returned.
  return std::string(url.substr(url.rfind('/') + 1));
}

namespace {

std::string maskedUrl(std::string_view url) {
  auto question = url.find('?');
  if (question == std::string_view::npos) return std::string(url);
  return std::string(url.substr(0, question + 1)) + maskQueryText(url.substr(question + 1));
}

}  // namespace

// Listeners stay on the event thread's side: a reply finds its listener here, and a
// cancel removes it, so nothing the worker does afterwards can reach the caller.
struct HttpClient::Shared {
  struct Listeners {
    ReplyListener onReply;
    ProgressListener onProgress;
  };
  std::mutex mutex;
  std::map<RequestId, Listeners> live;
  std::atomic<RequestId> nextId{1};

  // Takes the listener out under the lock but calls it after unlocking, because a listener may
  // start, cancel or query requests, and those lock the same non-recursive mutex. The entry is
  // erased first, so pending(id) is already false inside the listener.
  void deliver(RequestId id, const HttpReply& reply) {
    ReplyListener listener;
    {
      std::lock_guard lock(mutex);
      auto found = live.find(id);
      if (found == live.end()) return;
      listener = std::move(found->second.onReply);
      live.erase(found);
    }
    if (listener) timing::call(listener, reply);
  }
  void progress(RequestId id, const DownloadProgress& progress) {
    ProgressListener listener;
    {
      std::lock_guard lock(mutex);
      auto found = live.find(id);
      if (found == live.end()) return;
      // Copied, not moved as in deliver(), since further progress reports may follow for the same
      // id.
      listener = found->second.onProgress;
    }
    if (listener) listener(progress);
  }
};

// Has one owner at a time: start(), then incoming_, then active_, then finish() or fail(). libcurl
// keeps raw pointers to this object and to errorText, so it must stay at one address while easy
// exists; moving the unique_ptr does not disturb that.
struct HttpClient::Transfer {
  RequestId id = 0;
  HttpRequest request;
  std::string url;
  std::string body;
  std::optional<std::filesystem::path> target;
  std::filesystem::path staged;
  BodyCheck check;
  bool rejected = false;  // the body failed its check
  std::FILE* file = nullptr;
  bool wantsProgress = false;
  // Starts at -1 so that even a first count of 0 bytes differs and is reported.
  std::int64_t reported = -1;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};
  EventQueue* events = nullptr;
  std::shared_ptr<Shared> shared;

  ~Transfer() {
    // The easy handle goes before the header list, because libcurl refers to the list without
    // copying it.
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
    dropFile();
  }
  // Closes and deletes an unfinished staged file. A null file means there is nothing to discard:
  // store() clears the pointer, so a file already renamed into place is not touched by the
  // destructor.
  void dropFile() {
    if (!file) return;
    std::fclose(file);
    file = nullptr;
    std::error_code ignored;
    std::filesystem::remove(staged, ignored);
  }
};

namespace {

size_t onBytes(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<HttpClient::Transfer*>(user);
  size_t bytes = size * count;
  // A short write returns fewer bytes than libcurl passed in, which makes it abort the transfer; a
  // full disk thus ends as an error reply.
  if (transfer->file) return std::fwrite(data, 1, bytes, transfer->file);
  transfer->body.append(data, bytes);
  return bytes;
}

// Runs on the worker thread. libcurl also calls it when no bytes have arrived, so unchanged counts
// are skipped to keep the event queue from filling. An expected size of 0 means unknown to libcurl
// and is passed on as -1. Returning 0 lets the transfer go on.
int onProgress(void* user, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<HttpClient::Transfer*>(user);
  if (received == transfer->reported) return 0;
  transfer->reported = received;
  DownloadProgress progress{std::int64_t(received), expected > 0 ? std::int64_t(expected) : -1};
  transfer->events->post([shared = transfer->shared, id = transfer->id, progress] { shared->progress(id, progress); });
  return 0;
}

void initialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

class HttpClient::Worker {
 public:
  // The comma expression makes the global curl set-up happen before curl_multi_init. thread_ is
  // declared last, so every member that run() uses exists before the thread starts.
  Worker() : multi_((initialiseCurlOnce(), curl_multi_init())), thread_([this] {
    run();
    SDL_TLSCleanup();  // SDL's error text left by a download's check (a picture that did not decode)
  }) {}
  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    // Wakes the thread out of its poll so that it sees stopping_ at once. The join must come
    // before the cleanup, as run() uses multi_ until it returns.
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
  }

  void add(std::unique_ptr<Transfer> transfer) {
    {
      std::lock_guard lock(mutex_);
      incoming_.push_back(std::move(transfer));
    }
    // Without the wake-up a new transfer could wait out the poll, up to a second.
    curl_multi_wakeup(multi_);
  }
  void cancel(RequestId id) {
    {
      std::lock_guard lock(mutex_);
      cancelled_.push_back(id);
    }
    curl_multi_wakeup(multi_);
  }

 private:
  void run() {
    for (;;) {
      std::vector<std::unique_ptr<Transfer>> arriving;
      std::vector<RequestId> cancelling;
      {
        std::lock_guard lock(mutex_);
        // Transfers still waiting in incoming_ at this point are destroyed with the worker and get
        // no reply.
        if (stopping_) break;
        arriving.swap(incoming_);
        cancelling.swap(cancelled_);
      }
      // Arrivals begin before cancels are applied, so a request added and cancelled within one
      // pass is already in active_ when drop() looks for it.
      for (auto& transfer : arriving) begin(std::move(transfer));
      for (RequestId id : cancelling) drop(id);
      int running = 0;
      // Advances all transfers as far as they can go without blocking.
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        // Handle and result are passed by value, since the message does not outlive the removal of
        // its handle in finish().
        if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
      }
      // Sleeps until a socket is ready, curl has a timer due, a wake-up arrives or 1000 ms pass. A
      // wake-up sent just before this call still counts, so work queued since the swap is not left
      // waiting.
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    // Handles must leave the multi handle before clear() destroys the transfers that own them.
    for (auto& [easy, transfer] : active_) curl_multi_remove_handle(multi_, easy);
    active_.clear();
  }

  void begin(std::unique_ptr<Transfer> transfer) {
    Transfer& t = *transfer;
    if (t.target) {
      // For target /d/a.png, process 12 and id 3 this is /d/.a.png.part-12-3. Being in the
      // target's folder keeps the final rename within one directory, and the process and request
      // ids keep parallel downloads of one target apart.
      t.staged = t.target->parent_path() / ("." + t.target->filename().string() + ".part-" +
                                            std::to_string(::getpid()) + "-" + std::to_string(t.id));
      t.file = std::fopen(t.staged.c_str(), "wb");
      if (!t.file) {
        // Even an early failure goes through the event queue, so the caller has its id before the
        // listener runs.
        fail(std::move(transfer), "cannot write " + t.staged.string());
        return;
      }
    }
    t.easy = curl_easy_init();
    if (!t.easy) {
      fail(std::move(transfer), "cannot start a transfer");
      return;
    }
    CURL* easy = t.easy;
    curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
    // Keeps libcurl from using signals for time-outs, which does not suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Limits the whole transfer, not just idle time; libcurl takes 0 as no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(t.request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "tovik");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorText);
    if (!t.request.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, t.request.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    if (t.request.method == HttpMethod::Post) {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      // The size has to be set before COPYPOSTFIELDS, which copies that many bytes; otherwise the
      // body would be measured up to its first zero byte.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t.request.body.size()));
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, t.request.body.c_str());
      t.headers = curl_slist_append(t.headers, ("Content-Type: " + t.request.contentType).c_str());
    } else if (t.request.method == HttpMethod::Delete) {
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
    }
    for (const auto& [name, value] : t.request.headers) {
      t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    }
    if (t.headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
    // libcurl leaves the progress callback off unless NOPROGRESS is cleared, so requests without a
    // progress listener post no progress events.
    if (t.wantsProgress) {
      curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
      curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
      curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &t);
    }
    curl_multi_add_handle(multi_, easy);
    active_[easy] = std::move(transfer);
  }

  // Ends a transfer without a reply; erasing it also removes its staged file. The scan is by id
  // because the map is keyed by handle. An id that has already finished is not found and nothing
  // happens.
  void drop(RequestId id) {
    for (auto it = active_.begin(); it != active_.end(); ++it) {
      if (it->second->id != id) continue;
      curl_multi_remove_handle(multi_, it->first);
      active_.erase(it);
      return;
    }
  }

  void finish(CURL* easy, CURLcode result) {
    auto found = active_.find(easy);
    if (found == active_.end()) return;
    // Ownership moves to this function, so handle, headers and any leftover staged file are
    // released when it returns.
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    active_.erase(found);
    curl_multi_remove_handle(multi_, easy);
    Transfer& t = *transfer;

    HttpReply reply;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    reply.status = int(status);
    // Only transport failures count as errors here. A 404 arrives as CURLE_OK, so isError stays
    // false and the caller has to look at status.
    if (result != CURLE_OK) {
      reply.isError = true;
      reply.errorMessage = t.errorText[0] ? t.errorText : curl_easy_strerror(result);
    }
    if (t.target) {
      // The order of the conditions matters: store() runs only after a complete 2xx reply, so an
      // error page never replaces the target.
      bool stored = !reply.isError && status >= 200 && status < 300 && store(t);
      if (!stored) t.dropFile();
      // Only a 2xx body that could not be kept becomes an error. A download answered with 404
      // leaves the target alone and reports its status with isError false.
      if (!reply.isError && status >= 200 && status < 300 && !stored) {
        reply.isError = true;
        reply.errorMessage = t.rejected ? "the body does not validate" : "cannot store " + t.target->string();
      }
    } else {
      reply.body = std::move(t.body);
    }
    if (reply.isError) {
      tovik::log::warn("http: " + std::string(methodName(t.request.method)) + " " + maskedUrl(t.url) +
                       " failed: " + reply.errorMessage);
    }
    deliver(t, std::move(reply));
  }

  // Flushes the temporary to disk, checks it, and renames it over the target.
  static bool store(Transfer& t) {
    // The data reaches the disk before the rename, so a crash cannot leave the new name pointing
    // at a half-written file. The close is attempted even when flushing failed.
    bool flushed = std::fflush(t.file) == 0 && ::fsync(::fileno(t.file)) == 0;
    bool closed = std::fclose(t.file) == 0;
    t.file = nullptr;
    // The check runs after the close, when the whole body can be read through the path, and is
    // skipped if writing failed. That lets finish() tell a rejected body from a storage error.
    t.rejected = flushed && closed && t.check && !t.check(t.staged);
    if (!flushed || !closed || t.rejected) {
      std::error_code ignored;
      std::filesystem::remove(t.staged, ignored);
      return false;
    }
    return commitStaged(t.staged, *t.target);
  }

  // Reports a transfer that never reached active_; the Transfer is destroyed on return, with
  // whatever it had opened.
  void fail(std::unique_ptr<Transfer> transfer, std::string message) {
    tovik::log::warn("http: " + maskedUrl(transfer->url) + ": " + message);
    HttpReply reply;
    reply.isError = true;
    reply.errorMessage = std::move(message);
    deliver(*transfer, std::move(reply));
  }

  static void deliver(Transfer& t, HttpReply reply) {
    // Captures shared and id but neither the client nor the Transfer, as both may be gone when the
    // event thread runs this. The event queue itself has to outlive the worker.
    t.events->post([shared = t.shared, id = t.id, reply = std::move(reply)] { shared->deliver(id, reply); });
  }

  CURLM* multi_;
  // Guards stopping_, incoming_ and cancelled_, the only members both sides touch after
  // construction besides multi_.
  std::mutex mutex_;
  bool stopping_ = false;
  std::vector<std::unique_ptr<Transfer>> incoming_;
  std::vector<RequestId> cancelled_;
  std::map<CURL*, std::unique_ptr<Transfer>> active_;  // worker thread only
  std::thread thread_;
};

HttpClient::HttpClient(EventQueue& events)
    : events_(events), shared_(std::make_shared<Shared>()), worker_(std::make_unique<Worker>()) {}

HttpClient::~HttpClient() {
  {
    std::lock_guard lock(shared_->mutex);
    // Emptied before the worker stops, so replies already queued, or posted while it winds down,
    // find no listener.
    shared_->live.clear();
  }
  // Joins the worker thread; a body check in progress is waited for.
  worker_.reset();
}

RequestId HttpClient::start(std::unique_ptr<Transfer> transfer, ReplyListener onReply, ProgressListener onProgress) {
  RequestId id = shared_->nextId++;
  transfer->id = id;
  transfer->url = transfer->request.fullUrl();
  transfer->events = &events_;
  transfer->shared = shared_;
  // Read before onProgress is moved away below.
  transfer->wantsProgress = bool(onProgress);
  {
    std::lock_guard lock(shared_->mutex);
    // Registered before the worker gets the transfer, so a reply cannot look for an id that is not
    // there yet.
    shared_->live[id] = {std::move(onReply), std::move(onProgress)};
  }
  std::string method(methodName(transfer->request.method));
  // The trace gets only the script name, the log line the address with secret values masked.
  tovik::trace::emit("http", method + " " + scriptOf(transfer->request.url));
  tovik::log::info("http: " + method + " " + maskedUrl(transfer->url));
  worker_->add(std::move(transfer));
  return id;
}

RequestId HttpClient::request(HttpRequest request, ReplyListener onReply) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(request);
  return start(std::move(transfer), std::move(onReply), {});
}

RequestId HttpClient::download(HttpRequest request, std::filesystem::path target, ReplyListener onReply,
                               ProgressListener onProgress, BodyCheck check) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(request);
  transfer->target = std::move(target);
  transfer->check = std::move(check);
  return start(std::move(transfer), std::move(onReply), std::move(onProgress));
}

void HttpClient::cancel(RequestId id) {
  {
    std::lock_guard lock(shared_->mutex);
    // Removing the entry already guarantees silence; telling the worker just stops the traffic. An
    // unknown or delivered id ends here.
    if (shared_->live.erase(id) == 0) return;
  }
  worker_->cancel(id);
}

bool HttpClient::pending(RequestId id) const {
  std::lock_guard lock(shared_->mutex);
  return shared_->live.count(id) > 0;
}

std::size_t HttpClient::pendingCount() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->live.size();
}

}  // namespace tovik::engine
