#include "flow/ganado/ganado.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/files/files.hpp"
#include "engine/http/http_client.hpp"
#include "engine/log.hpp"
#include "engine/portable/json.hpp"
#include "engine/settings/settings.hpp"
#include "flow/lienzo.hpp"
#include "menu/aviso_invitado.hpp"
#include "shell/data/estatus.hpp"
#include "shell/data/formato.hpp"
#include "shell/data/game.hpp"
#include "shell/servicios/fotos_amigos.hpp"
#include "shell/servicios/vinculo_facebook.hpp"
#include "shell/data/tablas.hpp"
#include "shell/scene_registry.hpp"
#include "shell/table_files.hpp"
#include "shop/sugerencia/sugerencia.hpp"

namespace tovik::flow {
namespace {

using lienzo::rgb;

constexpr const char* kFuente = "Aller_BdIt";
constexpr double kPanelX = 242;  // centre of the panel at the right
constexpr double kAltoFila = 54;
constexpr double kAltoBanda = 52;
constexpr double kArribaLista = 125;  // the list never scrolls above this
// Row i's band is centred at 54 i - 50 in the content; scrolled by 125 the first band's top
// meets the view's top, so 125 shows rows 1 to 4 and 420 rows 7 to 10.
constexpr double centroFila(int indice) { return kAltoFila * (indice + 1) - 50; }
constexpr double kCimaPrimera = centroFila(0) - kAltoBanda / 2;
constexpr double kOrigen = kArribaLista - kCimaPrimera;  // content y = kOrigen - scrolled by
constexpr double kAltoLista = 244, kAnchoLista = 140;
constexpr int kLecturasCache = 7;
constexpr int kBusquedasToken = 21;

}  // namespace

void Ganado::build(const shell::SceneParams&) {
  if (pasoConsejos(game(), master().numjugadas)) {
    // The shop tips: a layer of its own above everything, closed by the player.
    trace::emit("sugerencia", "002");
    shop::sugerencia::nuevo(context());
  }
  group().alpha = 0;
  transition(groupPtr(), {.time = 2000, .alpha = 1.0});
  fondo();

  auto& d = display();
  const double h = contentHeight();
  frente_ = d.newGroup(group());
  frente_->name = "won panel";
  frente_->x = (contentWidth() - 320) / 2;
  frente_->y = std::max(0.0, (h - 480) / 2);
  auto cuadro = d.newImageRect(*frente_, "cuadroGO.png", 150, 420);
  cuadro->x = kPanelX;
  cuadro->y = 250;
  estatusJugador();
  auto titulo = d.newImageRect(*frente_, std::string(kTituloGano(game().idioma)), 170, 50);
  titulo->name = "won title";
  titulo->x = kPanelX;
  titulo->y = 40;
  titulo->alpha = 0;
  transition(titulo, {.time = 900, .delay = 500, .alpha = 1.0});
  botones();
  ranking();
  ticker();
}

void Ganado::fondo() {
  auto& d = display();
  const double w = contentWidth(), h = contentHeight();
  const double rx = game().RATIOX, ry = game().RATIOY;
  auto f1 = d.newImageRect(group(), "fondo win01.png", 320 * rx, 480 * ry);
  f1->x = w / 2;
  f1->y = h / 2;
  auto f2 = d.newImageRect(group(), "fondo win02.png", 320 * rx, 480 * ry);
  f2->name = "blink";
  f2->x = w / 2;
  f2->y = h / 2;
  engine::Handle<engine::Image> hf(f2);
  every(100, [hf] {
    if (auto f = hf.lock()) f->isVisible = !f->isVisible;
  });
  for (int i = 0; i < 6; ++i) {
    auto pila = d.newImageRect(group(), "pilamonedas.png", 60, 60);
    pila->xScale = pila->yScale = 0.5;
    pila->x = 20 + 16 * i;
    pila->y = h - 20 - 6 * (i % 2);
  }
  const int s = estatus::estatus(game().levelcompleto);
  auto heroe = d.newImageRect(group(), std::string(estatus::imagenDeArte(estatus::nivelDeArte(s), estatus::Pantalla::Gano)),
                              260, 400);
  heroe->name = "status art";
  heroe->xScale = heroe->yScale = 0.58;
  heroe->x = 80 + (w - 320) / 2;
  heroe->y = h / 2 + 20;
}

void Ganado::estatusJugador() {
  auto& d = display();
  auto& g = *frente_;
  const auto barra = barraEstatus(game(), PantallaFinal::Gano);
  auto relleno = d.newRect(g, kPanelX - 72, 96, barra.inicio, 10);
  relleno->name = "status bar";
  relleno->anchorX = 0;
  relleno->gradient = engine::Gradient{rgb(255, 220, 0), rgb(230, 120, 0)};
  engine::Handle<engine::Rect> hb(relleno);
  auto paso = std::make_shared<int>(0);
  every(
      100,
      [hb, barra, paso] {
        auto r = hb.lock();
        if (!r) return;
        ++*paso;
        r->width = barra.inicio + barra.ancho * *paso / 10.0;
      },
      10);
  auto marco = d.newImageRect(g, "carillastatusrect.png", 150, 40);
  marco->x = kPanelX;
  marco->y = 96;

  const auto titulos = titulosEstatus(game());
  auto titulo = lienzo::texto(d, g, std::string(titulos.front()), {.tamano = 12, .x = kPanelX, .y = 88, .fuente = kFuente});
  titulo->name = "status title";
  const int pasos = int(titulos.size()) - 1;
  if (pasos <= 0) return;
  engine::Handle<engine::Text> ht(titulo);
  auto siguiente = std::make_shared<std::size_t>(0);
  every(
      180,
      [ht, titulos, siguiente] {
        auto t = ht.lock();
        if (!t || *siguiente + 1 >= titulos.size()) return;
        t->setText(std::string(titulos[++*siguiente]));
      },
      pasos);
}

void Ganado::ticker() {
  const auto texto = textoTicker(game());
  if (!texto) return;
  auto& d = display();
  const double w = contentWidth();
  const double y = 468 * game().RATIOY;
  auto tira = d.newRect(group(), w / 2, y, std::max(360.0, w), 30);
  tira->name = "ticker strip";
  tira->fill = rgb(0, 0, 0, 0.7f);
  auto t = lienzo::texto(d, group(), *texto,
                         {.tamano = 14, .x = w, .y = y, .color = rgb(255, 220, 0), .alinear = engine::TextAlign::Left,
                          .fuente = kFuente});
  t->name = "ticker";
  engine::Handle<engine::Text> ht(t);
  every(10, [ht, w] {
    auto o = ht.lock();
    if (!o) return;
    o->x -= 2;
    if (o->x <= -(o->width + 100)) o->x = w;
  });
}

void Ganado::ranking() {
  auto& d = display();
  auto& g = *frente_;
  // Dragged with friction; scrolled above its first rows it jumps back to them.
  lista_ = engine::ScrollView::create(
      app(), g,
      {.left = kPanelX - kAnchoLista / 2, .top = 146, .width = kAnchoLista, .height = kAltoLista,
       .horizontalScrollDisabled = true, .friction = 0.9, .isBounceEnabled = false, .hideScrollBar = true,
       .hideBackground = true, .topPadding = 110, .rightPadding = 60,
       .listener = [this](const engine::ScrollEvent&) {
         if (desplazado() < kArribaLista) desplazar(kArribaLista, 0);
       },
       .maskPicture = "mascararanqueo.png"});
  lista_->name = "ranking";
  // At least the view's height, so a short list's first rows can always sit at the top.
  auto alto = d.newRect(lista_->content(), 0, kAltoLista / 2, 1, kAltoLista);
  alto->isVisible = false;
  contenido_ = d.newGroup(lista_->content());  // the rows, centred on the list
  contenido_->x = kAnchoLista / 2;
  const int idioma = game().idioma;
  auto nota = [&](const Par& p) {
    auto t = lienzo::texto(d, g, std::string(p(idioma)),
                           {.tamano = 16, .x = kPanelX, .y = 230, .color = rgb(255, 255, 255), .caja = 120,
                            .fuente = kFuente});
    t->name = "ranking note";
    nota_ = t;
  };
  // At 4.2 s the list is set to 122 directly; no scroll event comes of that, so it stays
  // until the next drag puts it back at 125.
  after(4200, [this] {
    if (lista_) lista_->content().y = kOrigen - 122;
  });
  switch (fuenteRanking(game(), master().internet(), PantallaFinal::Gano)) {
    case FuenteRanking::SinConexion:
      nota(kSinConexionRanking);
      return;
    case FuenteRanking::SinVincular:
      nota(kSinVincular);
      sinVincular();
      return;
    case FuenteRanking::Cache:
      nota(kComparando);
      sondeo_ = every(2000, [this] { leerCache(); }, kLecturasCache);
      return;
  }
}

void Ganado::leerCache() {
  if (++lecturas_ > kLecturasCache) return;
  const auto archivo = "leaderboard" + game().usuario + ".json";
  if (!tablas::usuarioValido(game().usuario)) {
    log::warn("scores cache: the user name cannot name a file");
    tweens().cancel(sondeo_);
    return;
  }
  auto cache = context().tables.loadTable(archivo);
  if (!cache) return;  // the waiting text stays
  tweens().cancel(sondeo_);
  if (auto n = nota_.lock()) n->removeSelf();
  if (cache->is_object() && cache->contains("data")) RANK((*cache)["data"]);
}

void Ganado::sinVincular() {
  auto boton = display().newImageRect(*frente_, "fblogo.png", 60, 60);
  boton->name = "facebook button";
  boton->xScale = boton->yScale = 0.5;
  boton->x = kPanelX;
  boton->y = 300;
  botonFacebook_ = boton;
  lienzo::alSoltar(*boton, [this] {
    if (saliendo_) return;
    const int idioma = game().idioma;
    if (esInvitado(game())) {
      menu::avisoInvitado(master(), idioma, menu::PantallaInvitado::Ganado,
                          guard([this](const std::string& destino) { salirA(destino); }));
      return;
    }
    // The link runs on its own; this screen waits for its token.
    log::info("Facebook link requested by the won screen");
    trace::emit("fbnew", "002");
    esperarToken();
    // A link that ended without a token stops the wait at once.
    if (auto* fb = context().vinculoFacebook) fb->nuevo(guard([this] {
      if (!game().access_token) tweens().cancel(sondeo_);
    }));
  });
}

void Ganado::esperarToken() {
  tweens().cancel(sondeo_);
  busquedas_ = 0;
  sondeo_ = every(
      2000,
      [this] {
        ++busquedas_;
        if (!game().access_token) return;
        tweens().cancel(sondeo_);
        if (auto b = botonFacebook_.lock()) b->removeSelf();
        if (auto n = nota_.lock()) n->setText(std::string(kComparando(game().idioma)));
        pedirPuntajes();
      },
      kBusquedasToken);
}

void Ganado::pedirPuntajes() {
  const auto& ajustes = context().settings;
  engine::HttpRequest pedido;
  pedido.url = ajustes.facebookGraphBase() + "v2.0/" + ajustes.facebookAppId + "/scores";
  pedido.query.add("access_token", game().access_token.value_or(""));
  pedidoPuntajes_ = request(std::move(pedido), [this](const engine::HttpReply& r) {
    if (r.isError) return;  // the waiting text stays
    const auto cuerpo = json::decode(r.body).value_or(nlohmann::json::value_t::discarded);
    if (auto n = nota_.lock()) n->removeSelf();
    if (cuerpo.is_object() && cuerpo.contains("data")) RANK(cuerpo["data"]);
  });
}

void Ganado::RANK(const nlohmann::json& lista) {
  if (!contenido_ || lista.is_null()) return;
  const auto r = flow::ranking(lista, game(), PantallaFinal::Gano);
  for (std::size_t i = 0; i < r.filas.size(); ++i) {
    fila(r.filas[i], int(i), r.resaltada == int(i), i == 9 && r.posicion >= 10);
  }
  if (r.desplazamiento) {
    const double hasta = *r.desplazamiento;
    after(1000, [this, hasta] { desplazar(hasta, 2000); });
  }
}

double Ganado::desplazado() const { return lista_ ? kOrigen - lista_->contentPosition().y : kArribaLista; }

void Ganado::desplazar(double hasta, double ms) {
  if (lista_) lista_->scrollToPosition(std::nullopt, kOrigen - hasta, ms);
}

void Ganado::fila(const FilaRanking& f, int indice, bool resaltada, bool filaPropiaAparte) {
  auto& d = display();
  auto& c = *contenido_;
  const double y = centroFila(indice);
  auto banda = d.newRect(c, 0, y, 134, kAltoBanda);
  const bool resalte = resaltada || filaPropiaAparte;
  banda->name = resalte ? "ranking highlight" : "ranking row";
  banda->gradient = resalte ? engine::Gradient{rgb(255, 170, 40), rgb(230, 110, 0)}
                            : engine::Gradient{rgb(255, 230, 190), rgb(250, 200, 140)};
  // Rank, picture, then name and score starting beside the picture (centred on the rest
  // of the row, a score of eight figures ran under the picture), each shrunk to what is
  // left of the row. The rank is drawn over the picture's frame where a larger one meets it.
  const double lado = 48 * (f.propia ? 0.7 : 0.8);
  // Through the shared cache, swapped in on arrival; the player's own row past the tenth
  // place keeps the placeholder without a download.
  auto foto = shell::servicios::ranuraFacebook(d, c, filaPropiaAparte ? nullptr : context().fotos, f.id, lado);
  foto->x = -22;
  foto->y = y;
  auto marco = d.newImageRect(c, "carillafotos.png", 48, 48);
  marco->xScale = marco->yScale = 0.8;
  marco->x = -22;
  marco->y = y;
  marco->tint = rgb(0, 200, 0);
  lienzo::texto(d, c, std::to_string(f.puesto) + ".-",
                {.tamano = filaPropiaAparte ? 18.0 : 16.0, .x = -64, .y = y - 8, .color = rgb(40, 40, 40),
                 .alinear = engine::TextAlign::Left, .fuente = kFuente});
  const double x = f.propia ? -4 : 6, ancho = kAnchoLista / 2 - 1 - x;
  auto nombre = lienzo::texto(d, c, f.nombre,
                              {.tamano = filaPropiaAparte ? 14.0 : 12.0, .x = x, .y = y - 10, .color = rgb(40, 40, 40),
                               .alinear = engine::TextAlign::Left, .fuente = kFuente, .anchoMax = ancho});
  nombre->name = "ranking name";
  // Under the name, as on the lost screen: under the rank the picture covered it. A deeper
  // green on the highlight band, whose orange the usual one hardly stands out from.
  lienzo::texto(d, c, "$" + formato(f.score),
                {.tamano = 12, .x = x, .y = y + 10, .color = resalte ? rgb(0, 70, 0) : rgb(0, 130, 0),
                 .alinear = engine::TextAlign::Left, .fuente = kFuente, .anchoMax = ancho});
}

void Ganado::botones() {
  auto& d = display();
  struct Boton {
    const char* imagen;
    double x;
    const char* nombre;
  };
  for (const Boton b : {Boton{"btnmenu.png", kPanelX - 50, "menu button"}, Boton{"btnbuy.png", kPanelX, "shop button"},
                        Boton{"btnplay.png", kPanelX + 50, "play button"}}) {
    auto img = d.newImageRect(*frente_, b.imagen, 44, 44);
    img->name = b.nombre;
    img->x = b.x;
    img->y = 440;
    const std::string nombre = b.nombre;
    lienzo::boton(*img, 0.95, [this, nombre] {
      if (nombre == "menu button") salirA("menu");
      if (nombre == "shop button") salirA("STORE");
      if (nombre == "play button") salirA(std::string(destinoJugar(game())));
    });
  }
}

void Ganado::salirA(const std::string& escena) {
  if (saliendo_ || left() || !master().hayEscena(escena)) return;
  saliendo_ = true;
  if (pedidoPuntajes_) context().http.cancel(pedidoPuntajes_);
  leaveTo(escena);
}

TOVIK_SCENE("002", Ganado)

}  // namespace tovik::flow
