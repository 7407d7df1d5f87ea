#pragma once
// Account passwords: stored only as libsodium crypto_pwhash_str hashes (salted Argon2id).
// A hash check costs tens of milliseconds by design, so a check that passed is
// remembered as a keyed digest of the password under a key that lives only in memory;
// the next request with the same password compares digests in constant time.
#include <cstddef>
#include <mutex>
#include <optional>
#include <semaphore>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/ajustes.hpp"

namespace tovik::servidor {

class Contrasenas {
 public:
  explicit Contrasenas(CosteHash coste);

  // Nothing when libsodium fails (out of memory).
  std::optional<std::string> hash(std::string_view contrasena);
  // True when `contrasena` is the one behind `hashGuardado` of account `usuario`.
  bool comprobar(std::string_view usuario, std::string_view contrasena, const std::string& hashGuardado);

 private:
  static constexpr std::size_t kMaxRecordados = 100000;
  // Each hash takes its memory limit (64 MiB at the interactive cost): only a few at once,
  // so a burst of log-ins cannot exhaust the machine.
  static constexpr std::ptrdiff_t kHashesALaVez = 4;
  std::string digerir(std::string_view usuario, std::string_view contrasena, std::string_view hashGuardado) const;

  unsigned long long ops_;
  std::size_t memoria_;
  unsigned char clave_[32];
  std::counting_semaphore<kHashesALaVez> permisos_{kHashesALaVez};
  std::mutex cerrojo_;
  std::unordered_map<std::string, std::string> recordados_;  // account -> digest
};

}  // namespace tovik::servidor
