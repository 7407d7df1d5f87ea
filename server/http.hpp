#pragma once
// cpp-httplib's server with one change: it reads request lines of up to kMaxObjetivo
// bytes. The packaged library refuses any request line over 8 KB, and a batch of 900
// friend ids travels in one query of about 20 KB, so the line is read here and a long
// target is handed to the library under a short stand-in and put back before routing.
// Longer lines get 414 with a JSON error.
//
// Keep-alive connections do not hold a thread while they wait: after its answer an idle
// connection is parked with one watcher thread (epoll), which hands it back to the pool's
// queue, behind whatever already waits there, once its next request arrives. So many
// more connections than threads are served in turn; an idle one is closed after 5 s.
// Everything else is the library's own.
#include <httplib.h>

#include <cstddef>
#include <memory>

namespace tovik::servidor {

class ServidorHttp : public httplib::Server {
 public:
  static constexpr std::size_t kMaxObjetivo = 64 * 1024;
  // Above this a request line is handed on under a stand-in target.
  static constexpr std::size_t kMaxLineaLibreria = 4096;

  // `hilos` threads serve the requests.
  explicit ServidorHttp(int hilos);
  // The packaged library listens with a backlog of 5, so a burst of new connections
  // waits for the clients' SYN retries (1 s, then 3 s): after binding, the queue is
  // made as long as the system allows.
  bool alargarCola();

  struct Visita;
  class Reparto;

 private:
  bool process_and_close_socket(socket_t sock) override;
  // Serves what the connection has ready, then parks or closes it.
  void atender(std::shared_ptr<Visita> visita);
  // One request; false when the connection is done.
  bool servirUna(Visita& visita);

  Reparto* reparto_ = nullptr;  // made and freed by each listen
};

}  // namespace tovik::servidor
