/*
 * Checks that a TCP connection attempt tells a listening port from a dead one, and which address
 * the connectivity probe picks from the settings. Real loopback sockets serve as targets, one
 * listening and one only bound. They must stay alive while their port numbers are in use.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/probe.hpp"

namespace {

using namespace tovik::engine;

// A loopback socket on a port of the system's choosing; listening or merely bound.
class LoopbackPort {
 public:
  explicit LoopbackPort(bool listening) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // Port 0 was bound, so the system chose a number; getsockname reads it back.
    socklen_t size = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    if (listening) ::listen(fd_, 4);
  }
  ~LoopbackPort() { ::close(fd_); }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

TEST(Probe, ConnectsOnlyWhereSomethingListens) {
  // The closed socket still holds its port, so no other program can start listening there and
  // upset the result.
  LoopbackPort open(true), closed(false);
  struct Case {
    const char* name;
    std::string host;
    int port;
    bool expected;
  };
  const Case cases[] = {
      {"listening port", "127.0.0.1", open.port(), true},
      {"listening port by name", "localhost", open.port(), true},
      {"bound but not listening", "127.0.0.1", closed.port(), false},
      {"port 0", "127.0.0.1", 0, false},
      {"port out of range", "127.0.0.1", 70000, false},
      {"empty host", "", open.port(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(tcpConnects(c.host, c.port), c.expected) << c.name;
}

TEST(Probe, FollowsTheServerAddressUnlessAProbeTargetIsSet) {
  LoopbackPort open(true), closed(false);
  Settings settings;
  // Built before the settings change, so it has to read them at each call.
  ConnectivityProbe probe(settings);
  settings.override({{"server", "http://127.0.0.1:" + std::to_string(open.port()) + "/"}});
  EXPECT_TRUE(probe.internet());
  settings.override({{"server", "http://127.0.0.1:" + std::to_string(closed.port()) + "/"}});
  EXPECT_FALSE(probe.internet());
  // The server still points at the closed port, so success here shows that the probe port wins.
  settings.override({{"probe-port", std::to_string(open.port())}});
  EXPECT_TRUE(probe.internet());
}

}  // namespace
