/*
 * Serves HTTP connections in turns on a fixed pool of threads. A new socket becomes a `Visita`,
 * which `atender` serves for a few requests and then hands to `Reparto`; its watcher thread waits
 * on epoll and queues the visit again once bytes arrive. The visit is passed along as a
 * shared_ptr, and dropping the last one closes the socket, so a plain return is how a connection
 * ends. `servirUna` reads the request line itself, then lets the library parse the rest through
 * `Conexion`.
 */
#include "server/http.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace tovik::servidor {
namespace {

constexpr int kEsperaLecturaMs = 5000;
constexpr int kEsperaEscrituraMs = 5000;
constexpr int kEsperaKeepAliveMs = 5000;
constexpr int kPasoEsperaMs = 100;  // how often the watcher looks for idle connections
// Requests one connection is served in a row before the others get their turn.
constexpr int kMaxSeguidas = 4;
constexpr std::size_t kMaxPeticionesPorConexion = 1000;
constexpr std::size_t kMaxCabeceras = 100;
// A request line may also carry the method and the version around the target.
constexpr std::size_t kMaxLinea = ServidorHttp::kMaxObjetivo + 64;
// How much of an overlong line is drained before the 414 goes out.
constexpr std::size_t kMaxDescarte = 4 * 1024 * 1024;
constexpr char kObjetivoSustituto[] = "/__long_target";

// True also when the peer hung up or the socket failed, as poll reports those as events; the recv
// or send that follows then finds out. A signal starts the wait again with the full `ms`.
bool esperar(int fd, short eventos, int ms) {
  pollfd p{fd, eventos, 0};
  int r;
  do {
    r = ::poll(&p, 1, ms);
  } while (r < 0 && errno == EINTR);
  return r > 0;
}

// For a family other than IPv4 and IPv6 the address comes out empty and `port` keeps its value.
void direccion(const sockaddr_storage& addr, std::string& ip, int& port) {
  char texto[INET6_ADDRSTRLEN] = {};
  if (addr.ss_family == AF_INET) {
    const auto* a = reinterpret_cast<const sockaddr_in*>(&addr);
    ::inet_ntop(AF_INET, &a->sin_addr, texto, sizeof texto);
    port = ntohs(a->sin_port);
  } else if (addr.ss_family == AF_INET6) {
    const auto* a = reinterpret_cast<const sockaddr_in6*>(&addr);
    ::inet_ntop(AF_INET6, &a->sin6_addr, texto, sizeof texto);
    port = ntohs(a->sin6_port);
  }
  ip = texto;
}

// A buffered socket stream; a request line read ahead is served first.
class Conexion final : public httplib::Stream {
 public:
  // Only borrows the descriptor; `Visita` closes it.
  explicit Conexion(int fd) : fd_(fd) {}

  bool is_readable() const override {
    return pos_ < adelantado_.size() || inicio_ < fin_ || esperar(fd_, POLLIN, kEsperaLecturaMs);
  }
  bool is_writable() const override { return esperar(fd_, POLLOUT, kEsperaEscrituraMs); }

  ssize_t read(char* ptr, size_t size) override {
    // The line read ahead and the socket's bytes are never mixed in one read, so a call may return
    // less than `size` with more still to come.
    if (pos_ < adelantado_.size()) {
      size_t n = std::min(size, adelantado_.size() - pos_);
      std::memcpy(ptr, adelantado_.data() + pos_, n);
      pos_ += n;
      return ssize_t(n);
    }
    if (inicio_ == fin_ && !llenar(kEsperaLecturaMs)) return -1;
    size_t n = std::min(size, fin_ - inicio_);
    std::memcpy(ptr, buffer_ + inicio_, n);
    inicio_ += n;
    return ssize_t(n);
  }

  // send may take only part of the data, so the loop goes on until all is out; the time limit
  // holds for each wait, not for the whole answer. MSG_NOSIGNAL turns a closed peer into an error
  // return instead of a SIGPIPE that would end the process.
  ssize_t write(const char* ptr, size_t size) override {
    size_t hecho = 0;
    while (hecho < size) {
      if (!esperar(fd_, POLLOUT, kEsperaEscrituraMs)) return -1;
      ssize_t n = ::send(fd_, ptr + hecho, size - hecho, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return -1;
      hecho += size_t(n);
    }
    return ssize_t(size);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (::getpeername(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) direccion(addr, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) direccion(addr, ip, port);
  }
  socket_t socket() const override { return fd_; }

  // With 0 ms this only looks and does not wait. A closed peer also counts as data, and the next
  // `leerLinea` then returns false.
  bool hayDatos(int ms) { return inicio_ < fin_ || esperar(fd_, POLLIN, ms); }

  // One line ending in "\n", at most `maximo` bytes; `completa` false when cut there.
  // Nothing read at all means the peer closed or went quiet.
  bool leerLinea(std::string& linea, std::size_t maximo, bool& completa) {
    linea.clear();
    completa = false;
    while (linea.size() < maximo) {
      // A peer that stops in the middle of a line still gives true, with `completa` false and the
      // part that came.
      if (inicio_ == fin_ && !llenar(kEsperaLecturaMs)) return !linea.empty();
      const char* desde = buffer_ + inicio_;
      size_t disponible = std::min(fin_ - inicio_, maximo - linea.size());
      const void* nl = std::memchr(desde, '\n', disponible);
      size_t n = nl ? size_t(static_cast<const char*>(nl) - desde) + 1 : disponible;
      linea.append(desde, n);
      inicio_ += n;
      if (nl) {
        completa = true;
        return true;
      }
    }
    return true;
  }

  // What the library reads next, before the socket's own bytes.
  void adelantar(std::string texto) {
    adelantado_ = std::move(texto);
    pos_ = 0;
  }

 private:
  // Call it only with the buffer used up (`inicio_ == fin_`): it resets both marks and overwrites
  // what is there.
  bool llenar(int ms) {
    inicio_ = fin_ = 0;
    for (;;) {
      if (!esperar(fd_, POLLIN, ms)) return false;
      ssize_t n = ::recv(fd_, buffer_, sizeof buffer_, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      fin_ = size_t(n);
      return true;
    }
  }

  int fd_;
  char buffer_[16384];
  size_t inicio_ = 0;
  size_t fin_ = 0;
  std::string adelantado_;
  size_t pos_ = 0;
};

void responder414(Conexion& conexion) {
  static const std::string cuerpo = R"({"error":"uri too long","limite":65536})";
  std::string respuesta = "HTTP/1.1 414 URI Too Long\r\nContent-Type: application/json\r\nContent-Length: " +
                          std::to_string(cuerpo.size()) + "\r\nConnection: close\r\n\r\n" + cuerpo;
  conexion.write(respuesta.data(), respuesta.size());
}

}  // namespace

// Owns the socket of one connection. It lives on across parkings, so `peticiones` counts over the
// connection's whole life.
struct ServidorHttp::Visita {
  explicit Visita(int fd) : conexion(fd) {}
  ~Visita() {
    ::shutdown(conexion.socket(), SHUT_RDWR);
    ::close(conexion.socket());
  }
  Conexion conexion;
  std::size_t peticiones = 0;
  std::chrono::steady_clock::time_point hasta;  // closed if still idle then
};

// The pool's threads and the watcher of the parked connections.
class ServidorHttp::Reparto final : public httplib::TaskQueue {
 public:
  Reparto(ServidorHttp& http, int hilos)
      : http_(http), pool_(std::size_t(hilos)), epoll_(::epoll_create1(EPOLL_CLOEXEC)) {
    if (epoll_ < 0) throw std::runtime_error("cannot watch connections: epoll_create1 failed");
    vigia_ = std::thread([this] { vigilar(); });
  }
  ~Reparto() override { ::close(epoll_); }

  void enqueue(std::function<void()> fn) override { pool_.enqueue(std::move(fn)); }

  // The order matters. The flag goes up first, and its lock is let go before the join because the
  // watcher needs it to see the flag. Once the watcher has ended nothing more is taken from the
  // parked set, so that can be cleared, and the pool stops last.
  void shutdown() override {
    {
      std::lock_guard lock(cerrojo_);
      parando_ = true;
    }
    vigia_.join();
    {
      std::lock_guard lock(cerrojo_);
      aparcadas_.clear();
    }
    // Requests under way are finished, then their connections closed.
    pool_.shutdown();
  }

  bool parando() {
    std::lock_guard lock(cerrojo_);
    return parando_;
  }

  // Waits for the connection's next request off the pool; closes it when stopping.
  void aparcar(std::shared_ptr<Visita> visita) {
    // The lock covers both the epoll registration and the map entry. A request may arrive between
    // the two; the watcher then waits for the lock and finds the entry. Without it the lookup
    // would miss, and the one-shot event would already be spent.
    std::lock_guard lock(cerrojo_);
    // Returning drops this reference to the visit, which closes the connection if it was the last.
    if (parando_) return;
    visita->hasta = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEsperaKeepAliveMs);
    epoll_event evento{};
    // Level-triggered, so bytes that reached the socket before it was added are still reported;
    // one-shot, so they are reported once.
    evento.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT;
    evento.data.ptr = visita.get();
    if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, visita->conexion.socket(), &evento) != 0) return;
    // The key is read before the pointer is moved from: std::move is only a cast here, and the
    // move itself happens inside emplace.
    aparcadas_.emplace(visita.get(), std::move(visita));
  }

 private:
  void vigilar() {
    epoll_event eventos[64];
    auto repaso = std::chrono::steady_clock::now();
    for (;;) {
      int n = ::epoll_wait(epoll_, eventos, 64, kPasoEsperaMs);
      std::vector<std::shared_ptr<Visita>> listas;
      {
        std::lock_guard lock(cerrojo_);
        if (parando_) return;
        for (int i = 0; i < n; ++i) {
          // The event's pointer serves only as a key until the map confirms it. A visit found here
          // also leaves the epoll set, because a later `aparcar` adds its socket again and
          // EPOLL_CTL_ADD fails on one still registered.
          auto it = aparcadas_.find(static_cast<Visita*>(eventos[i].data.ptr));
          if (it == aparcadas_.end()) continue;
          ::epoll_ctl(epoll_, EPOLL_CTL_DEL, it->second->conexion.socket(), nullptr);
          listas.push_back(std::move(it->second));
          aparcadas_.erase(it);
        }
        // The idle ones are looked for once a step, not at every wake-up.
        auto ahora = std::chrono::steady_clock::now();
        if (ahora - repaso >= std::chrono::milliseconds(kPasoEsperaMs)) {
          repaso = ahora;
          // Erasing the entry closes the connection. Visits with an event were taken out above, so
          // a request that arrives right at the limit is still served.
          std::erase_if(aparcadas_, [&](const auto& par) { return par.second->hasta <= ahora; });
        }
      }
      // Queued after the lock is released, so threads that want to park a connection are not held
      // up by the pool's queue.
      for (auto& visita : listas) {
        pool_.enqueue([this, visita = std::move(visita)]() mutable { http_.atender(std::move(visita)); });
      }
    }
  }

  ServidorHttp& http_;
  httplib::ThreadPool pool_;
  int epoll_;
  std::thread vigia_;
  std::mutex cerrojo_;
  bool parando_ = false;
  std::unordered_map<Visita*, std::shared_ptr<Visita>> aparcadas_;
};

ServidorHttp::ServidorHttp(int hilos) {
  // The library calls this when it starts to listen and deletes the queue when it ends; `reparto_`
  // is a plain pointer for use in between.
  new_task_queue = [this, hilos] {
    auto* reparto = new Reparto(*this, hilos);
    reparto_ = reparto;
    return reparto;
  };
}

// Calling listen again on a socket that already listens just changes its backlog. It needs the
// socket that binding made.
bool ServidorHttp::alargarCola() { return ::listen(svr_sock_, SOMAXCONN) == 0; }

// The socket may still be open and parked on return: closing is left to the visit, not done here.
bool ServidorHttp::process_and_close_socket(socket_t sock) {
  atender(std::make_shared<Visita>(sock));
  return true;
}

void ServidorHttp::atender(std::shared_ptr<Visita> visita) {
  // A few requests in a row when the client sends them back to back, then the
  // connection goes to the back of the queue so the others get their turn.
  for (int seguidas = 0; seguidas < kMaxSeguidas; ++seguidas) {
    if (reparto_->parando()) return;
    // Zero wait: a pool thread never sits on a quiet connection but leaves it to the watcher.
    if (!visita->conexion.hayDatos(0)) {
      reparto_->aparcar(std::move(visita));
      return;
    }
    // False ends the connection, as returning lets go of the visit.
    if (!servirUna(*visita)) return;
  }
  reparto_->aparcar(std::move(visita));
}

bool ServidorHttp::servirUna(Visita& visita) {
  Conexion& conexion = visita.conexion;
  std::string linea;
  bool completa = false;
  if (!conexion.leerLinea(linea, kMaxLinea, completa)) return false;
  auto primero = linea.find(' ');
  auto ultimo = linea.rfind(' ');
  // Two separate spaces are needed to have a target between them. In "GET / HTTP/1.1" they are at
  // 3 and 5, so the target is 5 - 3 - 1 = 1 byte long.
  bool partes = primero != std::string::npos && ultimo > primero;
  if (!completa || (partes && ultimo - primero - 1 > kMaxObjetivo)) {
    // Drain the rest of the line and the headers so the client reads the answer.
    std::string resto;
    std::size_t descartado = linea.size();
    while (!completa && descartado < kMaxDescarte && conexion.leerLinea(resto, 65536, completa)) {
      descartado += resto.size();
    }
    // Headers are skipped up to the blank line that ends them, or up to kMaxCabeceras lines, so a
    // client cannot keep the thread here without end.
    for (std::size_t h = 0; completa && h < kMaxCabeceras; ++h) {
      if (!conexion.leerLinea(resto, 8192, completa) || resto == "\r\n" || resto == "\n") break;
    }
    responder414(conexion);
    return false;
  }

  std::string objetivoLargo;
  // With a target of 20000 bytes, "GET /a?ids=... HTTP/1.1" becomes "GET /__long_target HTTP/1.1".
  // The first piece keeps its space and the last one starts with its own, so method and version
  // stay as sent.
  if (linea.size() > kMaxLineaLibreria && partes) {
    objetivoLargo = linea.substr(primero + 1, ultimo - primero - 1);
    linea = linea.substr(0, primero + 1) + kObjetivoSustituto + linea.substr(ultimo);
  }
  // Only the request line is handed back; the library reads headers and body from the buffer and
  // the socket after it.
  conexion.adelantar(linea);
  // The 1000th request is still answered, but as the last one.
  bool ultima = ++visita.peticiones == kMaxPeticionesPorConexion;
  bool cerrada = false;
  bool escrita = process_request(conexion, ultima, cerrada, [&](httplib::Request& req) {
    if (objetivoLargo.empty()) return;
    req.target = objetivoLargo;
    auto interrogacion = objetivoLargo.find('?');
    req.path = httplib::detail::decode_url(objetivoLargo.substr(0, interrogacion), false);
    req.params.clear();
    if (interrogacion != std::string::npos) {
      httplib::detail::parse_query_text(objetivoLargo.substr(interrogacion + 1), req.params);
    }
  });
  return escrita && !cerrada && !ultima;
}

}  // namespace tovik::servidor
