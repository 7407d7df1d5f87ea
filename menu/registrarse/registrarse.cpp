/*
 * Runs the log-in form from typed text to a replaced record. `loguear` checks the input on the
 * device, then asks the server; on acceptance `aceptado` downloads the record, and the form closes
 * only if that copy was applied. The button lock and the connecting message span both steps, so
 * every failing path must undo them. `recuperar` is a separate path with its own flag, and needs
 * just the user name.
 */
#include "menu/registrarse/registrarse.hpp"

#include "engine/log.hpp"
#include "engine/settings/settings.hpp"
#include "flow/lienzo.hpp"
#include "shell/data/api.hpp"
#include "shell/data/game.hpp"
#include "shell/scene_registry.hpp"
#include "shell/sync/sincronizacion.hpp"

namespace tovik::menu {

using flow::lienzo::rgb;

void Registrarse::build(const shell::SceneParams&) {
  prepararFormulario(Conectando::Lugar::Arriba);
  auto& d = display();
  auto& f = formulario();
  // Top of the form's board; the vertical positions below are offsets from it, so the form moves
  // as a whole.
  constexpr double kArriba = 100;
  panelQueOcultaTeclado(f, 160, kArriba + 110, 320, 220);
  auto tablero = flow::lienzo::banda(d, f, 160, kArriba + 112, 300, 196, rgb(40, 40, 48), rgb(90, 90, 104));
  tablero->name = "tablero";
  d.newRect(f, 160, kArriba + 24, 300, 28)->fill = rgb(120, 120, 128);
  d.newRect(f, 160, kArriba + 8, 300, 4)->fill = rgb(250, 140, 30);
  etiqueta(f, texto(kTituloIngreso), 160, kArriba + 24, 18, rgb(255, 255, 255), engine::TextAlign::Center);
  etiqueta(f, texto(kInstruccion), 160, kArriba + 54, 12, rgb(255, 230, 140), engine::TextAlign::Center, 280);

  etiqueta(f, texto(kEtiquetaUsuario), 16, kArriba + 82, 12, rgb(255, 255, 255));
  usuario_ = campo(f, {.nombre = "usuario", .x = 89, .y = kArriba + 82, .ancho = 150, .maximo = kMaxUsuario});
  etiqueta(f, texto(kEtiquetaClave), 16, kArriba + 116, 12, rgb(255, 255, 255));
  clave_ = campo(f, {.nombre = "clave", .x = 89, .y = kArriba + 116, .ancho = 150, .maximo = kMaxClave, .secreto = true});
  botonLoguear_ = boton(f, "loguear", texto(kBotonIngreso), 281, kArriba + 99, 0.5, [this] { loguear(); });

  etiqueta(f, texto(kPistaRecuperacion), 20, kArriba + 172, 11, rgb(200, 220, 255), engine::TextAlign::Left, 230);
  auto correo = d.newImageRect(f, "emailpassword.png", 40, 40);
  correo->name = "correo";
  correo->x = 278;
  correo->y = kArriba + 172;
  flow::lienzo::alSoltar(*correo, [this] { recuperar(); });

  // Placed with the form's own position added, unlike the controls above, which are given
  // positions inside the form.
  botonCerrar(formulario().x + 300, formulario().y + kArriba + 10);
  enfocar(usuario_);
}

void Registrarse::ocupado(bool si) {
  // Does nothing when the button is already gone.
  if (auto b = botonLoguear_.lock()) b->setEnabled(!si);
}

void Registrarse::loguear() {
  if (!master().internet()) return alerta(kSinConexionIngreso);
  const std::string usuario = usuario_->text(), clave = clave_->text();
  // Input that fails the check is answered here, before a request is made or the button locked.
  if (auto falla = revisarIngreso(usuario, clave)) return alerta(alertaDe(*falla));
  const auto& api = context().settings.apiAccount;
  auto pedido = shell::sync::pedidoServidor(context(), api::kComprobacion, {usuario, clave, api.usuario, api.password});
  if (!pedido) return alerta(kProblemaServidor);
  // One check at a time: the button waits for its answer.
  ocupado(true);
  conectando().mostrar(texto(kConectando));
  // The texts are captured as they were when sent, so editing a field during the wait does not
  // change which account is downloaded.
  request(std::move(*pedido), [this, usuario, clave](const engine::HttpReply& r) {
    if (r.isError || r.body.empty()) {
      conectando().quitar();
      ocupado(false);
      return alerta(kProblemaServidor);
    }
    if (!ingresoAceptado(r.body)) {
      conectando().quitar();
      ocupado(false);
      return alerta(kDatosIncorrectos);
    }
    // The connecting message and the lock stay on here: `aceptado` goes on with the download under
    // them.
    aceptado(usuario, clave);
  });
}

void Registrarse::aceptado(const std::string& usuario, const std::string& clave) {
  // The identity changes only with the server's copy: until the forced download has
  // been written over the record, the player stays who he was.
  shell::sync::descarga(context(), usuario, clave, true, guard([this, clave](shell::sync::Descarga d) {
    conectando().quitar();
    if (d != shell::sync::Descarga::Aplicada) {
      log::warn("log-in accepted but the record did not come down; the player stays on the form");
      ocupado(false);
      return alerta(kProblemaServidor);
    }
    // Stored after the download was applied, so a failed one leaves the old password in the
    // record.
    game().contrasena = clave;
    quitarFormulario();
    // The return to the former scene is handed to the welcome notice as its callback.
    alerta(kBienvenidoIngreso, [this] { volverEn(200); });
  }));
}

void Registrarse::recuperar() {
  if (recuperando_) return;  // one request at a time
  if (!master().internet()) return alerta(kSinConexionRecuperacion);
  const std::string usuario = usuario_->text();
  if (auto falla = revisarRecuperacion(usuario)) return alerta(alertaDe(*falla));
  // Language 1 has its own script; every other language uses the second.
  const api::Script& script = idioma() == 1 ? api::kLostPassword : api::kLostPassword2;
  auto pedido = shell::sync::pedidoServidor(context(), script, {usuario});
  if (!pedido) return alerta(kProblemaServidor);
  recuperando_ = true;
  request(std::move(*pedido), [this](const engine::HttpReply& r) {
    // Cleared before the result is judged, so a failed request can be tried again.
    recuperando_ = false;
    const bool enviado = !r.isError && r.status >= 200 && r.status < 300 && !r.body.empty();
    alerta(enviado ? kClaveEnviada : kProblemaServidor);
  });
}

TOVIK_SCENE("registrarse", Registrarse)

}  // namespace tovik::menu
