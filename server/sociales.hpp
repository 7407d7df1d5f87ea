#pragma once
// The scripts of the friends boards over the stored accounts and friend pairs:
// datosamigos.php, datosamigostw.php and desvinculatw.php.
#include <httplib.h>

#include "server/ajustes.hpp"
#include "server/almacen.hpp"

namespace tovik::servidor {

class ScriptsSociales {
 public:
  ScriptsSociales(const Ajustes& ajustes, Almacen& almacen);
  void montar(httplib::Server& servidor);

  // Rows the Facebook board answers at most; entries a ranking id list carries at most
  // (1000 friends and the asker).
  static constexpr int kFilasFacebook = 10;
  static constexpr std::size_t kMaxLista = 1001;

 private:
  const Ajustes& ajustes_;
  Almacen& almacen_;
};

}  // namespace tovik::servidor
