/*
 * Builds a form for a new account and registers it in two steps. The button checks the connection
 * and the entries, then asks the server whether the name is free; only that answer leads on to
 * creada(). There the local record takes the new data and is saved, and the enrolment is started
 * through the sync service. Any other answer leaves the form open and the button usable again.
 */
#include "menu/usuarioexistente/usuarioexistente.hpp"

#include "engine/log.hpp"
#include "engine/settings/settings.hpp"
#include "flow/lienzo.hpp"
#include "shell/data/api.hpp"
#include "shell/data/game.hpp"
#include "shell/scene_registry.hpp"
#include "shell/sync/sincronizacion.hpp"
#include "shell/table_files.hpp"

namespace tovik::menu {

using flow::lienzo::rgb;

// The grey copy goes in first, one unit right and down, so that the real text lies over it.
void UsuarioExistente::conSombra(const std::string& contenido, double x, double y, double tamano, engine::Color color,
                                 engine::TextAlign alinear, double caja) {
  etiqueta(formulario(), contenido, x + 1, y + 1, tamano, rgb(110, 110, 110), alinear, caja);
  etiqueta(formulario(), contenido, x, y, tamano, color, alinear, caja);
}

void UsuarioExistente::build(const shell::SceneParams&) {
  prepararFormulario(Conectando::Lugar::Abajo);
  auto& d = display();
  auto& f = formulario();
  panelQueOcultaTeclado(f, 160, 160, 320, 320);
  flow::lienzo::banda(d, f, 160, 142, 300, 244, rgb(40, 40, 48), rgb(90, 90, 104))->name = "tablero";
  d.newRect(f, 160, 34, 300, 28)->fill = rgb(120, 120, 128);
  d.newRect(f, 160, 18, 300, 4)->fill = rgb(250, 140, 30);
  conSombra(texto(kTituloCuenta), 160, 34, 18, rgb(255, 255, 255), engine::TextAlign::Center);

  const double xCampo = 88;
  conSombra(texto(kEtiquetaUsuarioCuenta), 14, 72, 12, rgb(255, 255, 255));
  usuario_ = campo(f, {.nombre = "usuario", .x = xCampo, .y = 72, .ancho = 220, .maximo = kMaxUsuario});
  conSombra(texto(kEtiquetaClaveCuenta), 14, 106, 12, rgb(255, 255, 255));
  clave_ = campo(f, {.nombre = "clave", .x = xCampo, .y = 106, .ancho = 220, .maximo = kMaxClave, .secreto = true});
  conSombra(texto(kEtiquetaCorreo), 14, 140, 12, rgb(255, 255, 255));
  correo_ = campo(f, {.nombre = "correo", .x = xCampo, .y = 140, .ancho = 220, .maximo = kMaxCorreo});
  conSombra(texto(kNotaCorreo), 160, 182, 11, rgb(150, 210, 255), engine::TextAlign::Center, 280);

  // The country picker on a dark red area below the form.
  d.newRect(f, 160, 372, 320, 216)->fill = rgb(90, 10, 10);
  conSombra(texto(kEtiquetaPais), 160, 282, 16, rgb(255, 255, 255), engine::TextAlign::Center);
  engine::PickerWheelOptions p;
  // The labels themselves are the values: the chosen one is what ends up in the record as
  // nationality.
  p.columns = {engine::PickerColumn{
      .labels = std::vector<std::string>(kPaises.begin(), kPaises.end()), .startIndex = kPaisInicial, .width = 200,
      .align = engine::TextAlign::Left}};
  p.fontSize = 14;
  p.rowHeight = 28;
  p.left = 20;
  p.top = 298;
  paises_ = engine::PickerWheel::create(app(), f, p, master().teclado);
  paises_->name = "paises";

  // Kept in a member so that ocupado() can switch the button off while a check is running.
  botonRegistrar_ = boton(f, "registrar", texto(kBotonCuenta), 270, 460, 0.6, [this] { registrar(); });
  botonCerrar(formulario().x + 302, formulario().y + 18);
  enfocar(usuario_);
}

void UsuarioExistente::ocupado(bool si) {
  if (auto b = botonRegistrar_.lock()) b->setEnabled(!si);
}

void UsuarioExistente::registrar() {
  if (!master().internet()) return alerta(kSinConexionCuenta);
  const auto elegido = paises_->values();
  // A wheel that reports no column gives an empty country instead of a read past the end.
  const std::string pais = elegido.empty() ? std::string() : elegido.front().value;
  // Copied now and captured by value below, so changing these fields during the wait cannot give
  // the account a name other than the one checked.
  const std::string usuario = usuario_->text(), clave = clave_->text();
  if (auto falla = revisarCuenta(usuario, clave, correo_->text())) return alerta(alertaDe(*falla));
  const auto& api = context().settings.apiAccount;
  auto pedido = shell::sync::pedidoServidor(context(), api::kExiste, {usuario, api.usuario, api.password});
  if (!pedido) return alerta(kPedidoFallido);
  // One check at a time: the button waits for its answer.
  ocupado(true);
  conectando().mostrar(texto(kConectando));
  request(std::move(*pedido), [this, usuario, clave, pais](const engine::HttpReply& r) {
    conectando().quitar();
    // A reply that arrives with a status outside 200 to 299, such as 404, is treated like a failed
    // connection.
    if (r.isError || r.status < 200 || r.status >= 300) {
      ocupado(false);
      return alerta(kPedidoFallido);
    }
    if (r.body.empty()) {
      ocupado(false);
      return alerta(kSinRespuesta);
    }
    switch (leerExiste(r.body)) {
      case Existe::SinRespuesta:
        // No alert for this case: the player sees the connecting notice go and can press again.
        log::warn("name check: the reply names no user; the form stays");
        ocupado(false);
        return;
      case Existe::Tomado:
        ocupado(false);
        return alerta(kNombreTomado);
      case Existe::Libre:
        // The button is left disabled on this path, so a second press cannot register the same
        // account again while the notice is up.
        return creada(usuario, clave, pais);
    }
  });
}

void UsuarioExistente::creada(const std::string& usuario, const std::string& clave, const std::string& pais) {
  alerta(kCuentaCreada, [this] {
    // The form is taken down only in the alert's callback, because correo_ is still read further
    // down.
    quitarFormulario();
    volverEn(200);
  });
  Game& g = game();
  g.usuario = usuario;
  g.contrasena = clave;
  g.nacionalidad = pais;
  g.nombre = usuario;
  // Filled and saved before the enrolment, which is handed no name or password, only the context
  // and the mail address.
  context().tables.saveGame(g);
  shell::sync::sincronizacion(context()).inscribir(correoAEnviar(correo_->text(), context().settings.supportEmail));
  ocultarTeclado();
}

TOVIK_SCENE("usuarioexistente", UsuarioExistente)

}  // namespace tovik::menu
