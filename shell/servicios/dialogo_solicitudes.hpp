#pragma once
// Facebook's request dialog (`dialog/apprequests`) in a web pop-up with its background:
// fries sent to friends who asked, or fries asked of friends. The dialog ends on the
// redirect page; the pop-up is closed then and never loads it. What the redirect says
// decides the outcome: a request id means it was sent; anything else (a cancel, an
// error code) means nothing went out. One dialog at a time.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/app_context.hpp"

namespace tovik::engine {
class PageFetcher;
class SystemLayer;
class WebView;
}  // namespace tovik::engine

namespace tovik::shell::servicios {

enum class FinDialogo { Enviado, Cancelado, Error };

struct ResultadoDialogo {
  FinDialogo fin = FinDialogo::Cancelado;
  std::string solicitud;          // the request id, when sent
  std::vector<std::string> para;  // the recipients Facebook reports, when sent
};

// The end an address on the redirect page means ("?request=1&to%5B0%5D=2" -> sent to 2).
ResultadoDialogo leerFinDialogo(std::string_view direccion);

struct PedidoDialogo {
  std::string accion;        // `action_type`: "send" or "askfor"
  std::string datos;         // `data`: "enviapapas" or "pidepapas"
  std::string titulo;        // plain text: the query encodes it once
  std::string mensaje;
  std::vector<std::string> para;  // the recipients' ids
  int idioma = 1;                 // chooses the fries object
};

class DialogoSolicitudes {
 public:
  DialogoSolicitudes(AppContext& context, engine::PageFetcher& paginas, engine::SystemLayer* capa);
  ~DialogoSolicitudes();
  DialogoSolicitudes(const DialogoSolicitudes&) = delete;
  DialogoSolicitudes& operator=(const DialogoSolicitudes&) = delete;

  // Opens the dialog; false (and nothing heard) while another is open or with nobody to
  // send to. `alTerminar` hears the outcome once, unless close() came first.
  bool abrir(const PedidoDialogo& pedido, std::function<void(const ResultadoDialogo&)> alTerminar);
  bool abierto() const;
  // Closes an open dialog without a word to its caller.
  void cerrar();

  // The dialog's address, keys in the order Facebook's documentation lists them.
  std::string direccion(const PedidoDialogo& pedido) const;

 private:
  void terminar(const ResultadoDialogo& resultado);

  AppContext& context_;
  engine::PageFetcher& paginas_;
  engine::SystemLayer* capa_;
  std::shared_ptr<engine::WebView> web_;
  std::function<void(const ResultadoDialogo&)> alTerminar_;
};

}  // namespace tovik::shell::servicios
