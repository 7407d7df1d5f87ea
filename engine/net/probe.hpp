#pragma once
// The connectivity probe: one blocking TCP connect with a time limit over all the
// addresses of the host (a name is looked up first by the system resolver). No state.
#include <chrono>
#include <string>

#include "engine/settings/settings.hpp"

namespace tovik::engine {

// True when a connection to host:port was made within the limit; it is closed at once.
bool tcpConnects(const std::string& host, int port, std::chrono::milliseconds limit = std::chrono::seconds(3));

// `internet()` of the shell: probes the settings' probe target (by default the game server).
class ConnectivityProbe {
 public:
  explicit ConnectivityProbe(const Settings& settings) : settings_(settings) {}
  bool internet() const;

 private:
  const Settings& settings_;
};

}  // namespace tovik::engine
