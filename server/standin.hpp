#pragma once
// Development stand-ins for Facebook and Twitter, so the game's social features run
// against this server alone. They answer the calls the game makes with replies of the
// shapes it reads, for a few seeded test users with friends. Not the real services:
// the Facebook one lives under /facebook/, the Twitter one under /twitter/, the paths the
// client's settings default to, and every reply comes from the seeded data below.
#include <httplib.h>

#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "server/ajustes.hpp"
#include "server/almacen.hpp"
#include "server/solicitudes.hpp"

namespace tovik::servidor {

struct UsuarioPrueba {
  std::string_view id;
  std::string_view nombre;    // first name (Facebook) / display name (Twitter)
  std::string_view apellido;  // Facebook last name / Twitter screen name
};

// Seeded users and who is friends with whom (pairs of indexes, both ways).
std::span<const UsuarioPrueba> usuariosFacebook();
std::span<const UsuarioPrueba> usuariosTwitter();
bool sonAmigos(std::span<const UsuarioPrueba> usuarios, std::string_view a, std::string_view b);

// Tokens are a user id with a keyed digest under a key kept in the data folder, so they
// outlive a restart and cannot be made up without the key.
class Fichas {
 public:
  explicit Fichas(const std::filesystem::path& archivoClave);
  std::string emitir(std::string_view prefijo, std::string_view usuario) const;
  // The user behind a token of that prefix; nothing for anything else.
  std::optional<std::string> usuarioDe(std::string_view prefijo, std::string_view ficha) const;

 private:
  std::string digesto(std::string_view prefijo, std::string_view usuario) const;
  unsigned char clave_[32];
};

class StandinFacebook {
 public:
  StandinFacebook(const Ajustes& ajustes, Almacen& almacen, Solicitudes& solicitudes);
  void montar(httplib::Server& servidor);
  // A fresh store: the stand-in user gets a gift, an ask and an invitation from friends.
  void sembrar();

 private:
  const Ajustes& ajustes_;
  Almacen& almacen_;
  Solicitudes& solicitudes_;
  Fichas fichas_;
  std::mutex dibujando_;
};

class StandinTwitter {
 public:
  StandinTwitter(const Ajustes& ajustes, Almacen& almacen);
  void montar(httplib::Server& servidor);

 private:
  const Ajustes& ajustes_;
  Almacen& almacen_;
  Fichas fichas_;
  std::mutex cerrojo_;
  std::mutex dibujando_;
  std::map<std::string, std::string> llamadas_;  // request token -> callback address
  UsuarioPrueba juego_;                          // the game's own account
  // The made-up friends of --tw-standin-friends, with the texts their views point into.
  std::vector<std::string> textosInventados_;
  std::vector<UsuarioPrueba> inventados_;
  // Whom the user follows: the made-up friends when there are any, else his seeded friends.
  std::vector<const UsuarioPrueba*> amigosDe(const UsuarioPrueba& u) const;
};

}  // namespace tovik::servidor
