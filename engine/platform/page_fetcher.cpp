/*
 * Loads pages one at a time on a worker thread and hands the replies back through the event queue;
 * a scripted variant answers inside fetch instead. fetch queues a job, run takes it and calls get,
 * and the posted event decides under the mutex whether the listener still gets the reply. The job
 * queue and the id sets are shared between threads and need that mutex, while the stop flag is
 * atomic so that a running transfer can read it without locking.
 */
#include "engine/platform/page_fetcher.hpp"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>


namespace tovik::engine {

struct CurlPageFetcher::Shared {
  explicit Shared(EventQueue& e) : events(e) {}
  EventQueue& events;
  std::mutex mutex;
  std::condition_variable wake;
  struct Job {
    FetchId id;
    std::string url;
    PageListener listener;
  };
  std::deque<Job> jobs;
  std::set<FetchId> cancelled;
  std::set<FetchId> open;  // asked for, neither answered nor cancelled yet
  std::atomic<bool> stopping{false};
  FetchId nextId = 1;
  std::thread worker;
  // Weak, because a shared pointer to itself would keep this object alive for ever.
  std::weak_ptr<Shared> self;  // posted replies check the fetcher still exists

  static std::size_t onBytes(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
  }
  static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Lets the destructor's join end soon instead of waiting out a transfer of up to 30 seconds.
    return static_cast<Shared*>(self)->stopping ? 1 : 0;  // non-zero aborts the transfer
  }

  PageReply get(const std::string& url) {
    PageReply reply;
    CURL* easy = curl_easy_init();
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Keeps libcurl from using signals for its timeouts, which is unsuitable in a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");  // never a local file
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, 30000L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "tovik");
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply.body);
    // libcurl calls the progress function only while this option is off.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    CURLcode code = curl_easy_perform(easy);
    if (code != CURLE_OK) {
      reply.isError = true;
      reply.errorMessage = errorText[0] ? errorText : curl_easy_strerror(code);
      // Part of the body may have arrived before the failure; an error reply carries none of it.
      reply.body.clear();
    } else {
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      reply.status = int(status);
      char* location = nullptr;
      // As redirects are not followed, libcurl names here the address it would have gone to, and
      // gives null when the reply is no redirect.
      if (curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location) reply.location = location;
    }
    curl_easy_cleanup(easy);
    return reply;
  }

  void run() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return stopping || !jobs.empty(); });
        if (stopping) return;
        job = std::move(jobs.front());
        jobs.pop_front();
      }
      PageReply reply = get(job.url);
      if (stopping) return;
      // The reply waits for the next frame; a fetch cancelled meanwhile stays silent.
      events.post([weak = self, id = job.id, listener = std::move(job.listener), reply = std::move(reply)] {
        auto shared = weak.lock();
        if (!shared) return;
        {
          std::lock_guard lock(shared->mutex);
          // Erasing uses up the cancel mark, so the set does not grow with old ids. A cancelled
          // job still runs its transfer; only its answer is dropped here.
          if (shared->cancelled.erase(id)) return;
          shared->open.erase(id);
        }
        // Called after the lock is released, since the listener may call fetch or cancel, which
        // take the same mutex.
        listener(reply);
      });
    }
  }
};

CurlPageFetcher::CurlPageFetcher(EventQueue& events) : shared_(std::make_shared<Shared>(events)) {
  shared_->self = shared_;
  shared_->worker = std::thread([s = shared_.get()] { s->run(); });
}

CurlPageFetcher::~CurlPageFetcher() {
  {
    std::lock_guard lock(shared_->mutex);
    // Set under the mutex so that the worker cannot miss the wake-up between testing its condition
    // and going to sleep.
    shared_->stopping = true;
    shared_->jobs.clear();
  }
  shared_->wake.notify_all();
  shared_->worker.join();
}

FetchId CurlPageFetcher::fetch(const std::string& url, PageListener listener) {
  std::lock_guard lock(shared_->mutex);
  FetchId id = shared_->nextId++;
  shared_->open.insert(id);
  shared_->jobs.push_back({id, url, std::move(listener)});
  shared_->wake.notify_one();
  return id;
}

void CurlPageFetcher::cancel(FetchId id) {
  std::lock_guard lock(shared_->mutex);
  // Only an open id is marked. Marking one already answered would leave an entry that no later
  // reply removes.
  if (shared_->open.erase(id)) shared_->cancelled.insert(id);
}

std::size_t CurlPageFetcher::pendingCount() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->open.size();
}

FetchId ScriptedPageFetcher::fetch(const std::string& url, PageListener listener) {
  fetched_.push_back(url);
  const PageReply* best = nullptr;
  std::size_t bestLength = 0;
  for (auto& [prefix, reply] : routes_) {
    if (url.rfind(prefix, 0) == 0 && prefix.size() >= bestLength) best = &reply, bestLength = prefix.size();
  }
  // A copy, so the listener may change the routes while it reads the reply. The listener runs
  // before the caller has the id.
  PageReply reply = best ? *best : PageReply{404, "", "Not found"};
  listener(reply);
  return nextId_++;
}

}  // namespace tovik::engine
