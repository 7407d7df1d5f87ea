/*
 * Hashes passwords and checks them, with a short way for repeats. A check first compares a keyed
 * digest with the one remembered for the account; only on a miss does it pay for the slow
 * verification, and a pass replaces the remembered digest. The semaphore bounds the slow work and
 * the mutex guards the map; no method holds both at once.
 */
#include "server/contrasenas.hpp"

#include <sodium.h>

#include <stdexcept>

namespace tovik::servidor {
namespace {

// Holds one permit for its own lifetime, so an early return gives it back too.
template <class Semaforo>
struct Permiso {
  explicit Permiso(Semaforo& s) : semaforo(s) { semaforo.acquire(); }
  ~Permiso() { semaforo.release(); }
  Semaforo& semaforo;
};

}  // namespace

Contrasenas::Contrasenas(CosteHash coste) {
  // sodium_init returns 1 when it already ran, so only a negative value is a failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium failed to start");
  if (coste == CosteHash::Interactivo) {
    ops_ = crypto_pwhash_OPSLIMIT_INTERACTIVE;
    memoria_ = crypto_pwhash_MEMLIMIT_INTERACTIVE;
  } else {
    ops_ = crypto_pwhash_OPSLIMIT_MIN;
    memoria_ = crypto_pwhash_MEMLIMIT_MIN;
  }
  randombytes_buf(clave_, sizeof clave_);
}

std::optional<std::string> Contrasenas::hash(std::string_view contrasena) {
  Permiso permiso(permisos_);
  char salida[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(salida, contrasena.data(), contrasena.size(), ops_, memoria_) != 0) return std::nullopt;
  return std::string(salida);
}

std::string Contrasenas::digerir(std::string_view usuario, std::string_view contrasena,
                                 std::string_view hashGuardado) const {
  // The stored hash is part of the digest, so a new hash of the account never matches old digests.
  unsigned char salida[crypto_generichash_BYTES];
  crypto_generichash_state estado;
  crypto_generichash_init(&estado, clave_, sizeof clave_, sizeof salida);
  auto parte = [&](std::string_view texto) {
    // The length goes in before the text, so "ab" + "c" and "a" + "bc" give different digests.
    unsigned long long largo = texto.size();
    crypto_generichash_update(&estado, reinterpret_cast<const unsigned char*>(&largo), sizeof largo);
    crypto_generichash_update(&estado, reinterpret_cast<const unsigned char*>(texto.data()), texto.size());
  };
  parte(usuario);
  parte(contrasena);
  parte(hashGuardado);
  crypto_generichash_final(&estado, salida, sizeof salida);
  return std::string(reinterpret_cast<char*>(salida), sizeof salida);
}

bool Contrasenas::comprobar(std::string_view usuario, std::string_view contrasena, const std::string& hashGuardado) {
  std::string digesto = digerir(usuario, contrasena, hashGuardado);
  {
    std::lock_guard lock(cerrojo_);
    auto it = recordados_.find(std::string(usuario));
    if (it != recordados_.end() && sodium_memcmp(it->second.data(), digesto.data(), digesto.size()) == 0) {
      return true;
    }
  }
  {
    Permiso permiso(permisos_);
    if (crypto_pwhash_str_verify(hashGuardado.c_str(), contrasena.data(), contrasena.size()) != 0) return false;
  }
  std::lock_guard lock(cerrojo_);
  // A full map is emptied whole. That costs each account one more slow check, never a wrong
  // answer.
  if (recordados_.size() >= kMaxRecordados) recordados_.clear();
  recordados_[std::string(usuario)] = std::move(digesto);
  return true;
}

}  // namespace tovik::servidor
