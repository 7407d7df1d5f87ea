// The card's two offers paced by the server's clock: the free-video badge and the vault.
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/portable/json.hpp"
#include "engine/settings/settings.hpp"
#include "flow/lienzo.hpp"
#include "flow/transjugar/transjugar.hpp"
#include "shell/data/api.hpp"
#include "shell/data/game.hpp"

namespace tovik::flow {

namespace {
// The vault button exists only once levelcompleto has reached this level: at 28 it is not built,
// at 29 it is.
constexpr int kNivelBoveda = 29;
constexpr double kXBoveda = 70, kYBoveda = 370;
constexpr double kXBuyConBovedaAbierta = 244;
}  // namespace

// Asks the server for its time, on which both offers depend. Offline, no request is made, so
// neither offer is updated and hora_ keeps its value.
void Transjugar::pedirHoraServidor() {
  if (!enLinea_) return;
  engine::HttpRequest pedido;
  pedido.url = context().settings.address(api::kFecha.ruta);
  const int visita = visita_;
  request(std::move(pedido), [this, visita](const engine::HttpReply& r) { conHoraServidor(r, visita); });
}

void Transjugar::conHoraServidor(const engine::HttpReply& r, int visita) {
  // A reply for an earlier visit, or one that finds the card gone, changes nothing.
  if (!turnoTarjeta().esActual(visita) || master().actual != "transjugar") return;
  if (r.isError || r.status != 200 || r.body.empty()) return;
  // Text that cannot be decoded is turned into the discarded value, so one test below covers both
  // kinds of failure.
  const auto cuerpo = json::decode(r.body).value_or(nlohmann::json::value_t::discarded);
  if (cuerpo.is_discarded()) {
    log::warn("fecha.php: the reply is not JSON");
    return;
  }
  const auto revision = revisarHoraServidor(game(), cuerpo);
  if (!revision) {
    log::warn("fecha.php: the reply holds no time");
    return;
  }
  // Kept for later taps: pulsarBotonBoveda() judges the vault by this stored time and does not ask
  // the server again.
  hora_ = revision->ahora;
  if (revision->videoGratis) mostrarVideoGratis(revision->ahora);
  if (revision->boveda.hayBoton) aplicarBoveda(revision->boveda);
}

// Shows the badge for the free video. The time given is kept in the touch listener, so the video's
// result is recorded against the server's reply and not against the moment of the tap.
void Transjugar::mostrarVideoGratis(std::int64_t ahora) {
  auto& d = display();
  auto insignia = d.newImageRect(*panel_, std::string(kImagenGratis(game().idioma)), 116, 60.5);
  insignia->name = "free video";
  // Above the panel's edge: lower, it would cover the third sign's label.
  insignia->x = 258;
  insignia->y = 138;
  engine::Handle<engine::Image> h(insignia);
  insignia->addTouchListener([this, h, ahora](const engine::TouchEvent& e) {
    if (e.phase != engine::TouchPhase::Ended) return true;
    if (saliendo_) return true;
    // The badge goes on the first accepted release, before the service is checked, so it cannot
    // start two videos.
    if (auto i = h.lock()) i->removeSelf();
    if (!master().VIDEOGRATIS) {
      log::warn("no rewarded-video service attached");
      return true;
    }
    // The outcome is the record's even when it comes after the card has gone.
    master().VIDEOGRATIS([&game = game(), ahora](const shell::VideoResult& v) {
      // An empty phase is passed on as no phase at all, which lets resultadoVideo() tell it from a
      // named one.
      resultadoVideo(game, ahora, v.phase.empty() ? std::nullopt : std::optional<std::string_view>(v.phase));
    });
    return true;
  });
}

// Below the required level this returns early and botonBoveda_ keeps its empty pointers, which is
// why aplicarBoveda() tests the label before using it.
void Transjugar::botonBoveda() {
  if (game().levelcompleto < kNivelBoveda) return;
  auto& d = display();
  botonBoveda_ = crearBoton(d, *panel_,
                            {.imagen = "btngenerico.png", .ancho = 240, .alto = 60, .x = kXBoveda, .y = kYBoveda,
                             .id = "modotbilletes", .etiqueta = std::string(kBotonBoveda(game().idioma)),
                             .tamanoEtiqueta = 24, .subirEtiqueta = 12, .colorEtiqueta = lienzo::rgb(0, 200, 0),
                             .fuente = master().fuente, .escala = 0.6},
                            [this] { pulsarBotonBoveda(); });
}

// Shows one of three states. A wait adds its text under the button and greys the label; a vault
// neither waiting nor open changes nothing; an open one relabels the button, shifts the buy button
// and brings in the keeper.
void Transjugar::aplicarBoveda(const EstadoBoveda& estado) {
  auto& d = display();
  if (estado.espera) {
    auto espera = lienzo::texto(d, *panel_, textoEsperaBoveda(*estado.espera, game().idioma),
                        {.tamano = 10, .x = kXBoveda, .y = kYBoveda + 24, .color = lienzo::rgb(240, 240, 40)});
    espera->name = "vault wait";
    esperaBoveda_ = espera;
    // Only the label's colour changes. The button still takes taps, and pulsarBotonBoveda()
    // answers them.
    if (botonBoveda_.etiqueta) botonBoveda_.etiqueta->setFillColor(60 / 255.f, 60 / 255.f, 60 / 255.f);
    return;
  }
  if (!estado.abierta) return;
  if (botonBoveda_.etiqueta) {
    // White on the green button: green on green did not read.
    botonBoveda_.etiqueta->setFillColor(1, 1, 1);
    botonBoveda_.etiqueta->setText(std::string(kBovedaAbierta));
  }
  if (botonBuy_.grupo) botonBuy_.grupo->x = kXBuyConBovedaAbierta;
  auto quorvito = d.newImageRect(*overlay_, "quorvito_boveda.png", 100, 154);
  quorvito->name = "vault keeper";
  quorvito->x = 50;
  // Images are placed by their centre, so half of the 154 height above 480 rests the keeper's feet
  // on the page's bottom edge.
  quorvito->y = 480 - 77;
  if (estado.avisoPrimeraVez) avisoPrimeraBoveda();
}

void Transjugar::avisoPrimeraBoveda() {
  auto& d = display();
  auto capa = d.newGroup(*overlay_);
  capa->name = "vault notice";
  auto fondo = velo(d, *capa, 0.7);
  // The veil is centred for the whole screen but lives inside the overlay. If the overlay sits 40
  // to the right, taking 40 off brings the veil back to the screen's centre.
  fondo->x -= overlay_->x;
  fondo->y -= overlay_->y;
  auto caja = d.newImageRect(*capa, "cuadroregalo.png", 330, 480);
  caja->name = "vault notice box";
  caja->tint = lienzo::rgb(220, 240, 240);
  caja->x = 160;
  caja->y = 240;
  const int idioma = game().idioma;
  auto nota = lienzo::texto(d, *capa, std::string(kAvisoBoveda(idioma)),
                    {.tamano = 16, .x = 160, .y = 120, .color = lienzo::rgb(30, 40, 50), .caja = 280, .fuente = master().fuente});
  engine::Handle<engine::Rect> hFondo(fondo);
  engine::Handle<engine::Text> hNota(nota);
  engine::Handle<engine::Image> hCaja(caja);
  // The button's own action needs a handle to a group that does not exist until crearBoton()
  // returns. The closure therefore shares this empty handle, which is filled in just after the
  // call.
  auto hBoton = std::make_shared<engine::Handle<engine::Group>>();
  auto boton = crearBoton(d, *capa,
                      {.imagen = "btngenerico.png", .ancho = 120, .alto = 30, .x = 160, .y = 260, .id = "vault notice ok",
                       .etiqueta = std::string(kEntendido(idioma)), .tamanoEtiqueta = 18, .escalaPulsado = 1},
                      [this, hFondo, hNota, hCaja, hBoton]() {
                        // Button, veil and text vanish at once, so the card can be touched again
                        // while the box is still leaving. The box then slides from 240 up to -600
                        // and fades over half a second.
                        if (auto b = hBoton->lock()) b->removeSelf();
                        if (auto f = hFondo.lock()) f->removeSelf();
                        if (auto n = hNota.lock()) n->removeSelf();
                        if (auto c = hCaja.lock()) transition(c, {.time = 500, .y = -600, .alpha = 0});
                      });
  *hBoton = boton.grupo;
  boton.imagen->tint = lienzo::rgb(0, 180, 0);
}

void Transjugar::pulsarBotonBoveda() {
  if (saliendo_) return;
  const int idioma = game().idioma;
  const bool enLinea = master().internet();
  // pulsarBoveda() decides from the record, the connection and the stored server time; this method
  // only shows the matching notice or goes in.
  switch (pulsarBoveda(game(), enLinea, hora_)) {
    case PulsarBoveda::SinConexion:
      master().aviso(std::string(kSinConexionTitulo(idioma)), std::string(kSinConexionTexto(idioma)),
                     std::string(kSinConexionBoton(idioma)));
      return;
    case PulsarBoveda::Esperar:
      master().aviso(std::string(kEsperaTitulo(idioma)), std::string(kEsperaTexto(idioma)),
                     std::string(kEsperaBoton(idioma)));
      return;
    case PulsarBoveda::Entrar:
      // hora_ is read here without a test, so Entrar must only be returned when a server time is
      // held. The entry is recorded before the card starts to leave.
      entrarBoveda(game(), *hora_);
      salirA("modotbilletes");
      return;
  }
}

}  // namespace tovik::flow
