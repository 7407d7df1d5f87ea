/*
 * Finds out whether a TCP connection can be made by trying the host's resolved addresses one after
 * another until one accepts or time runs out. One deadline, set before the lookup, covers all
 * attempts, so a slow lookup or first address leaves less for the next.
 */
#include "engine/net/probe.hpp"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "engine/log.hpp"

namespace tovik::engine {
namespace {

using Clock = std::chrono::steady_clock;

bool connectOne(const addrinfo& address, Clock::time_point deadline) {
  int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
  if (fd < 0) return false;
  bool connected = ::connect(fd, address.ai_addr, address.ai_addrlen) == 0;
  // A non-blocking connect normally reports EINPROGRESS; an instant success or another error skips
  // the wait.
  if (!connected && errno == EINPROGRESS) {
    for (;;) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) break;
      pollfd waiting{fd, POLLOUT, 0};
      int ready = ::poll(&waiting, 1, int(left));
      // A signal cut the wait short; going round again recomputes the time left, so the deadline
      // holds.
      if (ready < 0 && errno == EINTR) continue;
      if (ready == 1) {
        int error = 0;
        socklen_t size = sizeof error;
        // Writable only means the attempt has ended; SO_ERROR tells success (0) from a refusal.
        connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
      }
      break;
    }
  }
  ::close(fd);
  return connected;
}

}  // namespace

bool tcpConnects(const std::string& host, int port, std::chrono::milliseconds limit) {
  // Ports 0 and 65536 are turned away here, before any lookup.
  if (host.empty() || port <= 0 || port > 65535) return false;
  auto deadline = Clock::now() + limit;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
  bool connected = false;
  for (addrinfo* address = found; address && !connected && Clock::now() < deadline; address = address->ai_next) {
    connected = connectOne(*address, deadline);
  }
  ::freeaddrinfo(found);
  return connected;
}

bool ConnectivityProbe::internet() const {
  bool online = tcpConnects(settings_.probeTarget(), settings_.probeTargetPort());
  if (!online) tovik::log::info("probe: no connection to " + settings_.probeTarget() + ":" +
                                std::to_string(settings_.probeTargetPort()));
  return online;
}

}  // namespace tovik::engine
