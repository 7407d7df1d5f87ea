#pragma once
// cpp-httplib's server with one change: it reads request lines of up to kMaxObjetivo
// bytes. The packaged library refuses any request line over 8 KB, and a batch of 900
// friend ids travels in one query of about 20 KB, so the line is read here and a long
// target is handed to the library under a short stand-in and put back before routing.
// Longer lines get 414 with a JSON error. Everything else is the library's own.
#include <httplib.h>

#include <cstddef>

namespace tovik::servidor {

class ServidorHttp : public httplib::Server {
 public:
  static constexpr std::size_t kMaxObjetivo = 64 * 1024;
  // Above this a request line is handed on under a stand-in target.
  static constexpr std::size_t kMaxLineaLibreria = 4096;

 private:
  bool process_and_close_socket(socket_t sock) override;
};

}  // namespace tovik::servidor
