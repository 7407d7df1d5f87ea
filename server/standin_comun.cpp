#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <stdexcept>

#include "server/standin.hpp"

namespace tovik::servidor {
namespace {

constexpr UsuarioPrueba kFacebook[] = {{"710000000000001", "Ana", "Pérez"},
                                       {"710000000000002", "Bruno", "Díaz"},
                                       {"710000000000003", "Carla", "Ruiz"},
                                       {"710000000000004", "Diego", "Mora"},
                                       {"710000000000005", "Elena", "Vidal"}};
constexpr UsuarioPrueba kTwitter[] = {{"720000000000001", "Ana Tovik", "ana_tovik"},
                                      {"720000000000002", "Bruno Tovik", "bruno_tovik"},
                                      {"720000000000003", "Carla Tovik", "carla_tovik"},
                                      {"720000000000004", "Diego Tovik", "diego_tovik"},
                                      {"720000000000005", "Elena Tovik", "elena_tovik"}};
// Index pairs of friends; the same shape in both networks.
constexpr std::array<std::array<int, 2>, 6> kAmistades = {{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 4}, {3, 4}}};

int indiceDe(std::span<const UsuarioPrueba> usuarios, std::string_view id) {
  for (std::size_t i = 0; i < usuarios.size(); ++i) {
    if (usuarios[i].id == id) return int(i);
  }
  return -1;
}

}  // namespace

std::span<const UsuarioPrueba> usuariosFacebook() { return kFacebook; }
std::span<const UsuarioPrueba> usuariosTwitter() { return kTwitter; }

// Ids become positions first: users 1 and 4 of a table are positions 0 and 3, a listed pair, while
// 1 and 5 are not. An id outside the table has no friends here, and nobody is his own friend.
bool sonAmigos(std::span<const UsuarioPrueba> usuarios, std::string_view a, std::string_view b) {
  int i = indiceDe(usuarios, a), j = indiceDe(usuarios, b);
  if (i < 0 || j < 0) return false;
  for (const auto& par : kAmistades) {
    if ((par[0] == i && par[1] == j) || (par[0] == j && par[1] == i)) return true;
  }
  return false;
}

Fichas::Fichas(const std::filesystem::path& archivoClave) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium failed to start");
  std::ifstream entrada(archivoClave, std::ios::binary);
  // A file shorter than the key counts as no key: a new one is written below, and tokens made
  // under an earlier key stop matching.
  if (entrada.read(reinterpret_cast<char*>(clave_), sizeof clave_) && entrada.gcount() == sizeof clave_) {
    // A key an older run left readable to all is closed now.
    ::chmod(archivoClave.c_str(), 0600);
    return;
  }
  randombytes_buf(clave_, sizeof clave_);
  // Whoever reads the key can make tokens: only the server's user may.
  int fd = ::open(archivoClave.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  // The mode given to open applies to a newly created file, so fchmod covers an existing one,
  // before the key is written. A failure throws, since tokens under an unsaved key would not
  // survive a restart.
  bool escrita = fd >= 0 && ::fchmod(fd, 0600) == 0 &&
                 ::write(fd, clave_, sizeof clave_) == ssize_t(sizeof clave_) && ::fsync(fd) == 0;
  // close stands first so that it runs even when an earlier step failed.
  if (fd >= 0) escrita = ::close(fd) == 0 && escrita;
  if (!escrita) throw std::runtime_error("cannot write " + archivoClave.string());
}

std::string Fichas::digesto(std::string_view prefijo, std::string_view usuario) const {
  // The line break keeps prefix and user apart: "ab" with "c" and "a" with "bc" would otherwise
  // give the same digest.
  std::string mensaje = std::string(prefijo) + '\n' + std::string(usuario);
  unsigned char salida[16];
  crypto_generichash(salida, sizeof salida, reinterpret_cast<const unsigned char*>(mensaje.data()), mensaje.size(),
                     clave_, sizeof clave_);
  char hex[sizeof salida * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, salida, sizeof salida);
  return hex;
}

std::string Fichas::emitir(std::string_view prefijo, std::string_view usuario) const {
  return std::string(prefijo) + std::string(usuario) + "." + digesto(prefijo, usuario);
}

std::optional<std::string> Fichas::usuarioDe(std::string_view prefijo, std::string_view ficha) const {
  if (ficha.substr(0, prefijo.size()) != prefijo) return std::nullopt;
  ficha.remove_prefix(prefijo.size());
  // The hex digest has no dot, so the last dot is the separator even if the user part contains
  // one.
  auto punto = ficha.rfind('.');
  if (punto == std::string_view::npos) return std::nullopt;
  std::string usuario(ficha.substr(0, punto));
  std::string esperado = digesto(prefijo, usuario);
  std::string_view dado = ficha.substr(punto + 1);
  // The lengths must agree first, because sodium_memcmp reads that many bytes from both. It takes
  // the same time wherever the difference lies, so timing does not tell how much of a guess was
  // right.
  if (dado.size() != esperado.size() || sodium_memcmp(dado.data(), esperado.data(), dado.size()) != 0) {
    return std::nullopt;
  }
  return usuario;
}

}  // namespace tovik::servidor
