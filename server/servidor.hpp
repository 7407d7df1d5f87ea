#pragma once
// The whole local game server: storage, the game's scripts and files, and the
// development stand-ins for Facebook and Twitter, on one loopback HTTP server.
#include <memory>

#include "server/ajustes.hpp"

namespace tovik::servidor {

class Servidor {
 public:
  explicit Servidor(Ajustes ajustes);
  ~Servidor();
  // Binds 127.0.0.1 (the given port, or any free one); the port, or nothing.
  std::optional<int> escuchar();
  // Serves until parar(); returns at once when escuchar() failed.
  void atender();
  // Safe from any thread.
  void parar();

 private:
  struct Partes;
  std::unique_ptr<Partes> partes_;
};

}  // namespace tovik::servidor
