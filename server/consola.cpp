/*
 * Both entry points hand a level word to one writer, which holds a process-wide lock while it
 * prints, so lines from different threads stay whole.
 */
#include "server/consola.hpp"

#include <cstdio>
#include <mutex>

namespace tovik::servidor {
namespace {

std::mutex& cerrojo() {
  static std::mutex m;
  return m;
}

void escribir(std::string_view nivel, std::string_view linea) {
  std::lock_guard lock(cerrojo());
  // The "%.*s" lengths matter: a string_view need not end in a zero byte.
  std::fprintf(stderr, "[tovik-server %.*s] %.*s\n", int(nivel.size()), nivel.data(), int(linea.size()), linea.data());
}

}  // namespace

void info(std::string_view linea) { escribir("info", linea); }
void aviso(std::string_view linea) { escribir("warn", linea); }

}  // namespace tovik::servidor
