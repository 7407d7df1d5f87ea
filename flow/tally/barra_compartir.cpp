/*
 * Runs the tally's share bar from question to reward. Tapping a logo opens a confirmation; yes
 * leads to a Facebook post, after a wait for a token when there is none, or to a tweet with a
 * screenshot, and no puts the bar back. Both outcomes meet in `otorgarPremio`, whose shared flag
 * lets just one of them pay, and in `hecho`, which closes the bar. `construir` has to run first,
 * because the other methods work on the objects it creates. The play button is hidden while a
 * question is open and comes back when the attempt ends.
 */
#include "flow/tally/barra_compartir.hpp"

#include <utility>

#include "engine/app/app.hpp"
#include "engine/files/files.hpp"
#include "engine/http/http_client.hpp"
#include "engine/log.hpp"
#include "engine/portable/json.hpp"
#include "engine/settings/settings.hpp"
#include "flow/lienzo.hpp"
#include "flow/tally/captura.hpp"
#include "flow/tally/tally_estado.hpp"
#include "flow/tally/textos_compartir.hpp"
#include "shell/data/formato.hpp"
#include "shell/data/game.hpp"
#include "shell/servicios/vinculo_facebook.hpp"

namespace tovik::flow::tally {
namespace {

using lienzo::rgb;
constexpr const char* kFuente = "Aller_BdIt";
constexpr int kChequeosToken = 15;

// A post counts only when Facebook answers 2xx with the post's id.
bool posteado(const engine::HttpReply& r) {
  if (r.isError || r.status < 200 || r.status >= 300) return false;
  // An unreadable body becomes a discarded value, which is no object, so a 200 with broken JSON
  // counts as a failure.
  const auto cuerpo = json::decode(r.body).value_or(nlohmann::json::value_t::discarded);
  return cuerpo.is_object() && cuerpo.contains("id") && (cuerpo["id"].is_string() || cuerpo["id"].is_number());
}

}  // namespace

// Both networks' callbacks share one `Premio`. The flag is set together with the payment, so with
// a reward of 100 a balance of 250 goes to 350 on the first success and stays there on the second.
bool otorgarPremio(Premio& premio, Game& game) {
  if (premio.concedido) return false;
  premio.concedido = true;
  game.coins += compartir::kPremio;
  return true;
}

void BarraCompartir::construir() {
  auto& d = t_.c_.app.display();
  const int idioma = t_.game_.idioma;
  barra_ = d.newGroup(*t_.grupo_);
  barra_->name = "share bar";
  const double w = 320 * t_.game_.RATIOX;
  auto abajo = d.newRect(*barra_, 160, 393, w, 40);
  abajo->fill = rgb(10, 10, 30);
  abajo->alpha = 0.6;
  abajo_ = abajo;
  auto arriba = d.newRect(*barra_, 160, 390, w, 40);
  arriba->fill = rgb(20, 20, 40);
  arriba->stroke = rgb(212, 175, 55);
  arriba->strokeWidth = 1;
  arriba_ = arriba;
  auto logo = [&](const char* archivo, double x, const char* nombre, bool facebook) {
    auto l = d.newImageRect(*barra_, archivo, 54, 54);
    l->name = nombre;
    l->xScale = l->yScale = 0.5;
    l->x = x;
    l->y = 390;
    lienzo::alSoltar(*l, t_.vida_.guard([this, facebook] { pregunta(facebook); }));
    return l;
  };
  fblogo_ = logo("fblogo.png", 22, "fb logo", true);
  twlogo_ = logo("twlogo.png", 54, "tw logo", false);
  auto texto = lienzo::texto(d, *barra_, std::string(compartir::kInvitacion(idioma)),
                             {.tamano = 12, .x = 74, .y = 400, .color = rgb(255, 200, 0),
                              .alinear = engine::TextAlign::Left, .caja = 244, .alto = 36, .fuente = kFuente});
  texto->name = "share text";
  texto_ = texto;
  auto vista = lienzo::texto(d, *barra_, "", {.tamano = 10, .x = 4, .y = 408, .color = rgb(255, 255, 255),
                                              .alinear = engine::TextAlign::Left, .caja = 210, .alto = 80, .fuente = kFuente});
  vista->anchorY = 0;
  vista->name = "share preview";
  vista_ = vista;
  t_.botonJugar(*barra_, t_.alto_ - 20 - t_.dy_);
}

void BarraCompartir::alto(bool grande) {
  for (const auto& [h, dy] : {std::pair{arriba_, 0.0}, std::pair{abajo_, 3.0}}) {
    if (auto r = h.lock()) {
      r->height = grande ? 80 : 40;
      // Height grows by 40 while y moves by 20, so a rectangle placed by its centre keeps its top
      // edge, 370 for the upper one; the lower one follows 3 units below.
      r->y = (grande ? 410 : 390) + dy;
    }
  }
  if (auto t = texto_.lock()) t->y = grande ? 390 : 400;
}

void BarraCompartir::mostrarJugar(bool visible) {
  if (auto b = t_.botonJugar_.lock()) b->isVisible = visible;
}

std::shared_ptr<engine::Group> BarraCompartir::confirmacion(const std::string& nombre, bool facebook) {
  auto& d = t_.c_.app.display();
  auto g = d.newGroup(*barra_);
  g->name = nombre;
  const double rx = t_.game_.RATIOX;
  auto si = d.newImageRect(*g, "si.png", 30, 30);
  si->name = nombre + " yes";
  si->x = 200 + 100 * rx - t_.dx_;
  si->y = 432;
  auto no_ = d.newImageRect(*g, "no.png", 30, 30);
  no_->name = nombre + " no";
  no_->x = 200 + 50 * rx - t_.dx_;
  no_->y = 432;
  lienzo::alSoltar(*si, t_.vida_.guard([this, facebook] { facebook ? siFacebook() : siTwitter(); }));
  lienzo::alSoltar(*no_, t_.vida_.guard([this] { no(); }));
  return g;
}

void BarraCompartir::pregunta(bool facebook) {
  const int idioma = t_.game_.idioma;
  const int nivel = t_.game_.levelcompleto - 1;  // the level just passed
  const std::int64_t fortuna = t_.game_.totalfortuna;
  auto& propia = facebook ? gredes2_ : gredes_;
  auto& otra = facebook ? gredes_ : gredes2_;
  // Built at the first question and reused afterwards, so repeated taps do not stack buttons.
  if (!propia) propia = confirmacion(facebook ? "fb confirm" : "tw confirm", facebook);
  propia->isVisible = true;
  // Tapping the other logo while a question is open switches networks; without this both pairs of
  // buttons would overlap.
  if (otra) otra->isVisible = false;
  mostrarJugar(false);
  alto(true);
  if (auto t = texto_.lock()) {
    t->setText(std::string(facebook ? compartir::kPreguntaFacebook(idioma) : compartir::kPreguntaTwitter(idioma)));
  }
  if (auto v = vista_.lock()) {
    v->setText(facebook ? compartir::vistaFacebook(nivel, fortuna, idioma)
                        : compartir::vistaTwitter(nivel, fortuna, idioma, t_.c_.settings.twitterHandle));
  }
}

void BarraCompartir::no() {
  for (auto* g : {&gredes2_, &gredes_}) {
    if (*g) (*g)->isVisible = false;
  }
  alto(false);
  if (auto t = texto_.lock()) t->setText(std::string(compartir::kInvitacion(t_.game_.idioma)));
  if (auto v = vista_.lock()) v->setText("");
  mostrarJugar(true);
}

void BarraCompartir::siFacebook() {
  if (auto v = vista_.lock()) v->setText("");
  if (gredes2_) gredes2_->isVisible = false;
  // The text is composed now, so a post that waits for its token still carries the level and
  // fortune of this moment.
  const std::string mensaje = compartir::posteoFacebook(t_.game_.levelcompleto - 1, t_.game_.totalfortuna,
                                                        t_.game_.idioma, t_.c_.settings.twitterHandle);
  if (t_.game_.access_token) {
    publicar(mensaje);
    return;
  }
  // The link runs on its own; the share waits for its token. A guest cannot link, and
  // this attempt ends at once.
  log::info("Facebook link requested by the tally's share");
  trace::emit("fbnew", "001");
  // Without a link service, or with a result other than `Invitado`, the wait below still starts.
  if (auto* fb = t_.c_.vinculoFacebook; fb && fb->nuevo() == shell::servicios::Inicio::Invitado) {
    mostrarJugar(true);
    return;
  }
  esperarToken(mensaje);
}

void BarraCompartir::esperarToken(const std::string& mensaje) {
  chequeos_ = 0;
  // The callback needs the id that `timer` returns only after the callback is built, so a shared
  // cell carries it in.
  auto id = std::make_shared<engine::TweenId>(0);
  *id = t_.timer(
      1000,
      [this, mensaje, id] {
        ++chequeos_;
        // Checked before the limit, so a token seen on the fifteenth check still posts.
        if (t_.game_.access_token) {
          // Without the cancel, the next tick would find the token again and post a second time.
          t_.c_.app.tweens().cancel(*id);
          publicar(mensaje);
        } else if (chequeos_ >= kChequeosToken) {
          mostrarJugar(true);  // this attempt ends; the logos stay
        }
      },
      kChequeosToken);
}

void BarraCompartir::publicar(const std::string& mensaje) {
  auto& c = t_.c_;
  engine::HttpRequest pedido;
  pedido.method = engine::HttpMethod::Post;
  pedido.url = c.settings.facebookGraphBase() + "v2.0/me/feed";
  // Both callers have seen a token before coming here; the empty fallback only avoids reading an
  // absent value.
  pedido.query.add("access_token", t_.game_.access_token.value_or("")).add("message", mensaje);
  auto premio = t_.premio_;
  // The reply handler captures this pointer and `premio` instead of `this`, so paying does not
  // depend on the bar; the record must outlive the request.
  Game* game = &t_.game_;
  auto pantalla = t_.vida_.guard([this](bool ok, bool otorgado) {
    if (ok) {
      if (otorgado) bump();
      hecho(true);
      return;
    }
    mostrarJugar(true);
    if (auto t = texto_.lock()) t->setText(std::string(compartir::kError));
  });
  // The reply pays even after the play scene was left another way; only the play
  // button cancels a pending post.
  t_.pedidos_.push_back(c.http.request(std::move(pedido), [premio, game, pantalla](const engine::HttpReply& r) mutable {
    const bool ok = posteado(r);
    if (!ok) log::warn("Facebook post not confirmed (status " + std::to_string(r.status) + ")");
    // A failed reply must not reach `otorgarPremio`, or it would use up the single reward; `&&`
    // stops it.
    const bool otorgado = ok && otorgarPremio(*premio, *game);
    pantalla(ok, otorgado);
  }));
}

void BarraCompartir::siTwitter() {
  for (auto* g : {&gredes2_, &gredes_}) {
    if (*g) (*g)->isVisible = false;
  }
  if (auto v = vista_.lock()) v->setText("");
  alto(false);
  auto& c = t_.c_;
  const std::string mensaje =
      compartir::tweet(t_.game_.levelcompleto - 1, t_.game_.totalfortuna, t_.game_.idioma, c.settings.twitterHandle);
  // The tweet carries the round just finished: the tally as it stands now.
  const auto imagen = c.files.paths().temporary / "tovikshare.jpg";
  // A failed capture is only logged, and the tweet is still requested with the same path.
  if (!capturaJpg(c.app, imagen)) log::warn("the tweet goes without its picture");
  auto premio = t_.premio_;
  Game* game = &t_.game_;
  auto pantalla = t_.vida_.guard([this](bool otorgado) {
    if (otorgado) bump();
    hecho(false);
  });
  if (!c.twitter) {
    log::error("no Twitter client in this run; the tweet is not sent");
  } else {
    // This callback carries no status: being called is what counts as success.
    c.twitter->postWithImage(mensaje, imagen, [premio, game, pantalla]() mutable {
      pantalla(otorgarPremio(*premio, *game));
    });
  }
  // Play returns at once instead of waiting for the tweet's outcome, unlike on the Facebook path.
  mostrarJugar(true);
}

void BarraCompartir::bump() {
  t_.sonar("toviksounds/FX14 - Recuento Final (Conteo Monedas 2).mp3", 20);
  t_.saltoMonedas(1.25);
}

// May run twice when a post and a tweet are both pending. The logos are then already gone, so
// `lock` yields nothing, and the balances are shown again from the record, which `otorgarPremio`
// has updated by now.
void BarraCompartir::hecho(bool facebook) {
  const int idioma = t_.game_.idioma;
  if (auto t = texto_.lock()) {
    // The first success names the bar; a later one changes nothing.
    if (t->text() != compartir::kHechoFacebook(idioma) && t->text() != compartir::kHechoTwitter(idioma)) {
      t->setText(std::string(facebook ? compartir::kHechoFacebook(idioma) : compartir::kHechoTwitter(idioma)));
    }
  }
  if (auto v = vista_.lock()) v->setText("");
  for (auto* h : {&fblogo_, &twlogo_}) {
    if (auto l = h->lock()) l->removeSelf();
  }
  for (auto* g : {&gredes2_, &gredes_}) {
    if (*g) (*g)->isVisible = false;
  }
  alto(false);
  mostrarJugar(true);
  t_.mostrarSaldos(t_.game_.coins, t_.game_.totalfortuna);
}

}  // namespace tovik::flow::tally
