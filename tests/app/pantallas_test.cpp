// Every screen the player reaches, opened headless in both languages on the real start-up
// and the local game server, and read the way a player reads it: no text outside the
// content area or outside the panel it sits on, no two buttons on top of each other, no
// text hidden under a later picture, and every text at least 3:1 against the pixels
// behind it. The screenshots are kept in `pantallas/` of the test's folder (or
// $TOVIK_PANTALLAS) for a maintainer to look through.
//
// A screen that lands later joins by adding a row to `pantallas()`.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/display/display.hpp"
#include "engine/render/images.hpp"
#include "flow/tally/efectoscierre.hpp"
#include "play/jugar2/jugar2.hpp"
#include "play/model/scoring.hpp"
#include "shell/data/niveles.hpp"
#include "shell/startup/shell.hpp"
#include "support/test_app.hpp"

#ifdef TOVIK_SERVER_BIN
#include "juego_real.hpp"
#include "server/consultas.hpp"
#endif

namespace tovik::testing {
namespace {

#ifdef TOVIK_SERVER_BIN

using engine::DisplayObject;
using engine::ObjectKind;

struct Caja {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool vacia() const { return x1 <= x0 || y1 <= y0; }
  double area() const { return vacia() ? 0 : (x1 - x0) * (y1 - y0); }
  bool contiene(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  bool dentroDe(const Caja& o, double holgura) const {
    return x0 >= o.x0 - holgura && y0 >= o.y0 - holgura && x1 <= o.x1 + holgura && y1 <= o.y1 + holgura;
  }
  Caja corte(const Caja& o) const { return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)}; }
};

std::string describir(const Caja& c) {
  std::ostringstream s;
  s << "(" << std::lround(c.x0) << "," << std::lround(c.y0) << ")-(" << std::lround(c.x1) << "," << std::lround(c.y1)
    << ")";
  return s.str();
}

// The object's rectangle on the content area (its bounding box once turned or scaled).
Caja cajaEnContenido(const DisplayObject& o, double l, double t, double w, double h) {
  const engine::Point esquinas[4] = {o.localToContent({l, t}), o.localToContent({l + w, t}),
                                     o.localToContent({l, t + h}), o.localToContent({l + w, t + h})};
  Caja c{1e9, 1e9, -1e9, -1e9};
  for (auto p : esquinas) c = {std::min(c.x0, p.x), std::min(c.y0, p.y), std::max(c.x1, p.x), std::max(c.y1, p.y)};
  return c;
}
Caja cajaEnContenido(const DisplayObject& o) { return cajaEnContenido(o, o.left(), o.top(), o.width, o.height); }

double luminancia(double r, double g, double b) {
  auto lineal = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * lineal(r) + 0.7152 * lineal(g) + 0.0722 * lineal(b);
}
double contraste(double l1, double l2) { return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05); }

bool enBlanco(const std::string& s) { return s.find_first_not_of(" \n\t") == std::string::npos; }

// The part of a picture that is not see-through, as fractions
// of its size: the dialog's buttons are laid out closer than their pictures are high.
// Solid: alpha above 0.63.
class PartesVisibles {
 public:
  explicit PartesVisibles(engine::ImageLibrary& imagenes) : imagenes_(imagenes) {}
  Caja de(const engine::Image& imagen) {
    auto archivo = imagenes_.resolve(imagen.path(), imagen.folder());
    if (!archivo) return {0, 0, 1, 1};
    auto [it, nuevo] = cache_.try_emplace(*archivo);
    if (nuevo) {
      Picture p(*archivo);
      Caja c{1e9, 1e9, -1e9, -1e9};
      for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
          if (p.at(x, y).a > 160) c = {std::min(c.x0, double(x)), std::min(c.y0, double(y)),
                                       std::max(c.x1, double(x + 1)), std::max(c.y1, double(y + 1))};
      // A soft picture (a glow, a faint drawing under a text) has no solid part at all.
      it->second = c.vacia() || p.width() == 0
                       ? Caja{}
                       : Caja{c.x0 / p.width(), c.y0 / p.height(), c.x1 / p.width(), c.y1 / p.height()};
    }
    return it->second;
  }
  // The part of a mask picture that shows what it masks in full (white and opaque), as
  // fractions of its size: its faded ends let a list's rows fade out at its edges.
  Caja plena(const std::string& mascara) {
    auto archivo = imagenes_.resolve(mascara, engine::ImageFolder::Resource);
    if (!archivo || !std::filesystem::exists(*archivo)) return {0, 0, 1, 1};
    auto [it, nuevo] = plenas_.try_emplace(*archivo);
    if (nuevo) {
      Picture p(*archivo);
      Caja c{1e9, 1e9, -1e9, -1e9};
      for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
          if (const Pixel q = p.at(x, y); q.a > 250 && q.r > 250 && q.g > 250 && q.b > 250)
            c = {std::min(c.x0, double(x)), std::min(c.y0, double(y)), std::max(c.x1, double(x + 1)),
                 std::max(c.y1, double(y + 1))};
      it->second = c.vacia() ? Caja{} : Caja{c.x0 / p.width(), c.y0 / p.height(), c.x1 / p.width(), c.y1 / p.height()};
    }
    return it->second;
  }

 private:
  engine::ImageLibrary& imagenes_;
  std::map<std::string, Caja> cache_, plenas_;
};

struct Dibujado {
  std::shared_ptr<DisplayObject> objeto;
  Caja caja;      // its rectangle on the content area
  Caja visible;   // the part that is not see-through
  Caja nitido;    // where no mask picture above fades it
};

const Caja kTodo{-1e9, -1e9, 1e9, 1e9};

// What the screen draws, back to front, as the renderer walks it; `recorte` is what the
// masks of the groups above let through (a list scrolled past its mask is not drawn),
// `nitido` the part of that their mask pictures do not fade (a text wholly in a list's
// faded edge is on its way out of sight, not to be read).
void recorrer(const std::shared_ptr<DisplayObject>& o, double alfa, const Caja& recorte, const Caja& nitido,
              PartesVisibles& partes, std::vector<Dibujado>& out) {
  if (!o->isVisible || o->removed()) return;
  alfa *= o->alpha;
  if (alfa < 0.05) return;
  if (o->kind() == ObjectKind::Group) {
    const auto& g = static_cast<engine::Group&>(*o);
    Caja dentro = recorte, claro = nitido;
    if (g.mask) {
      const auto& m = *g.mask;
      dentro = dentro.corte(cajaEnContenido(g, m.x - m.width / 2, m.y - m.height / 2, m.width, m.height));
      if (dentro.vacia()) return;
      claro = claro.corte(dentro);
      if (!m.picture.empty()) {
        const Caja f = partes.plena(m.picture);
        claro = claro.corte(cajaEnContenido(g, m.x - m.width / 2 + f.x0 * m.width, m.y - m.height / 2 + f.y0 * m.height,
                                            (f.x1 - f.x0) * m.width, (f.y1 - f.y0) * m.height));
      }
    }
    for (const auto& hijo : g.children()) recorrer(hijo, alfa, dentro, claro, partes, out);
    return;
  }
  Dibujado d{o, cajaEnContenido(*o), {}, nitido};
  if (d.caja.corte(recorte).vacia()) return;
  if (o->kind() == ObjectKind::Text && d.caja.corte(nitido).vacia()) return;
  d.caja = d.caja.corte(recorte);
  d.visible = d.caja;
  if (o->kind() == ObjectKind::Image) {
    const Caja f = partes.de(static_cast<engine::Image&>(*o));
    d.visible = f.vacia() ? Caja{}
                          : cajaEnContenido(*o, o->left() + f.x0 * o->width, o->top() + f.y0 * o->height,
                                            (f.x1 - f.x0) * o->width, (f.y1 - f.y0) * o->height)
                                .corte(recorte);
  }
  out.push_back(std::move(d));
}

class Lector {
 public:
  Lector(TestApp& ui, std::filesystem::path carpeta) : ui_(ui), carpeta_(std::move(carpeta)) {}

  // Every fault found on the screen on show, one line each; the screenshot goes to `nombre`.png.
  std::vector<std::string> leer(const std::string& nombre) {
    auto& d = ui_.display();
    std::vector<std::string> fallos;
    EXPECT_TRUE(ui_.screenshot(carpeta_ / (nombre + ".png")));

    PartesVisibles partes(d.images());
    std::vector<Dibujado> dibujo;
    recorrer(d.stage().shared_from_this(), 1, kTodo, kTodo, partes, dibujo);
    const Caja pantalla{0, 0, d.contentWidth(), d.contentHeight()};
    const double escala = pixeles().width() / d.contentWidth();
    // A layer that covers the whole screen (a dialog's dim, an overlay's backdrop) ends
    // what the player can read or touch below it: only what is drawn from it on counts.
    size_t desde = 0;
    for (size_t k = 0; k < dibujo.size(); ++k)
      if (dibujo[k].objeto->kind() != ObjectKind::Text && pantalla.dentroDe(dibujo[k].visible, 0.5) &&
          TestApp::read(*dibujo[k].objeto).alpha >= 0.3)
        desde = k;

    // Buttons: what takes touches, short of the layers that take every touch.
    std::vector<const Dibujado*> botones;
    for (size_t k = desde; k < dibujo.size(); ++k) {
      const auto& o = dibujo[k];
      if (o.objeto->touchListeners().empty() || o.objeto->kind() == ObjectKind::Text) continue;
      if (o.visible.corte(pantalla).area() > 0.6 * pantalla.area()) continue;
      if (o.visible.corte(pantalla).area() <= 0) continue;
      // One under a later solid picture (the power-ups under the pause panel) cannot be seen or pressed.
      bool tapado = false;
      for (size_t p = k + 1; p < dibujo.size() && !tapado; ++p) {
        const auto& encima = dibujo[p];
        tapado = encima.objeto->kind() != ObjectKind::Text && encima.objeto->touchListeners().empty() &&
                 TestApp::read(*encima.objeto).alpha >= 0.5 &&
                 encima.visible.corte(o.visible).area() >= 0.9 * o.visible.area();
      }
      if (!tapado) botones.push_back(&o);
    }
    for (size_t i = 0; i < botones.size(); ++i)
      for (size_t j = i + 1; j < botones.size(); ++j) {
        // A bar that swallows the touches around the buttons it carries is their backing.
        const Caja& bajo = botones[i]->visible;
        const Caja& sobre = botones[j]->visible;
        if (sobre.dentroDe(bajo, 0.5) && bajo.area() > 3 * sobre.area()) continue;
        // A sliver where two rounded buttons meet is no fault; one over a good part of the other is.
        const Caja c = botones[i]->visible.corte(botones[j]->visible);
        if (c.area() > 0.15 * std::min(botones[i]->visible.area(), botones[j]->visible.area()))
          fallos.push_back("buttons overlap: " + etiqueta(*botones[i]) + " and " + etiqueta(*botones[j]) + " at " +
                           describir(c));
      }

    // Texts: every one drawn alone over what lies under it, to find its ink.
    std::vector<std::pair<std::shared_ptr<DisplayObject>, bool>> textos;
    for (const auto& o : dibujo)
      if (o.objeto->kind() == ObjectKind::Text) textos.push_back({o.objeto, o.objeto->isVisible});
    for (auto& [t, visible] : textos) t->isVisible = false;
    auto antes = captura();
    std::vector<std::pair<std::string, Caja>> leidos;  // the ink of the texts read so far
    for (size_t k = 0, i = 0; k < dibujo.size(); ++k) {
      const auto& o = dibujo[k];
      if (o.objeto->kind() != ObjectKind::Text) continue;
      auto& texto = static_cast<engine::Text&>(*o.objeto);
      texto.isVisible = true;
      ++i;
      auto despues = captura();
      const std::string cual = "\"" + texto.text() + "\"";
      // A text parked wholly off the screen (sliding in or out) is not on this screen, nor one under a layer.
      if (k < desde || enBlanco(texto.text()) || o.caja.corte(pantalla).vacia()) {
        antes = std::move(despues);
        continue;
      }
      Caja tinta{1e9, 1e9, -1e9, -1e9};
      std::vector<double> fondo;
      for (int y = 0; y < despues.height(); ++y)
        for (int x = 0; x < despues.width(); ++x) {
          Pixel a = antes.at(x, y), b = despues.at(x, y);
          if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 90) continue;
          if (!o.nitido.contiene((x + 0.5) / escala, (y + 0.5) / escala)) continue;  // faded by a list's edge
          tinta = {std::min(tinta.x0, x / escala), std::min(tinta.y0, y / escala), std::max(tinta.x1, (x + 1) / escala),
                   std::max(tinta.y1, (y + 1) / escala)};
          fondo.push_back(luminancia(a.r / 255.0, a.g / 255.0, a.b / 255.0));
        }
      const double alfa = TestApp::read(texto).alpha;
      // A copy under another of the same text (a shadow or an outline) is not read by itself.
      bool sombra = false;
      for (size_t p = k + 1; p < dibujo.size() && !sombra; ++p) {
        const auto& otro = dibujo[p];
        if (otro.objeto->kind() != ObjectKind::Text) continue;
        const auto& t2 = static_cast<engine::Text&>(*otro.objeto);
        sombra = t2.text() == texto.text() && std::abs(otro.caja.x0 - o.caja.x0) <= 3 &&
                 std::abs(otro.caja.y0 - o.caja.y0) <= 3;
      }
      // No ink: wholly covered (the top bar under the pause panels) is not on this screen;
      // uncovered, the text is drawn in the colour of what lies under it.
      if (tinta.vacia()) {
        const Caja suya = o.caja.corte(pantalla);
        bool cubierto = false;
        for (size_t p = k + 1; p < dibujo.size() && !cubierto; ++p)
          cubierto = dibujo[p].objeto->kind() != ObjectKind::Text && TestApp::read(*dibujo[p].objeto).alpha >= 0.5 &&
                     dibujo[p].visible.corte(suya).area() >= 0.5 * suya.area();
        // (or most of it in a list's faded edge, where its ink is not read)
        const bool desvanecido = o.caja.corte(o.nitido).area() < 0.5 * o.caja.area();
        if (!cubierto && !sombra && !desvanecido && alfa >= 0.5)
          fallos.push_back("text " + cual + " cannot be told from what lies under it");
        antes = std::move(despues);
        continue;
      }
      // Partly covered: a later picture or rectangle over a good part of its ink
      for (size_t p = k + 1; p < dibujo.size(); ++p) {
        const auto& encima = dibujo[p];
        if (encima.objeto->kind() == ObjectKind::Text || TestApp::read(*encima.objeto).alpha < 0.5) continue;
        // (well bigger than the text both ways: a rain drop passing over a digit is no fault)
        if (encima.visible.x1 - encima.visible.x0 < 1.5 * (tinta.x1 - tinta.x0) ||
            encima.visible.y1 - encima.visible.y0 < 1.5 * (tinta.y1 - tinta.y0))
          continue;
        const double cubierto = encima.visible.corte(tinta).area() / tinta.area();
        if (cubierto > 0.2 && cubierto < 0.95) {
          fallos.push_back("text " + cual + " is partly covered by " + etiqueta(encima) + " " + describir(encima.visible));
          break;
        }
      }
      // Two different texts on top of each other (a shadow shares its text and may).
      for (const auto& [otro, suya] : leidos) {
        const double comun = suya.corte(tinta).area();
        if (otro != texto.text() && comun > 0.1 * std::min(suya.area(), tinta.area())) {
          fallos.push_back("texts overlap: \"" + otro + "\" and " + cual + " at " + describir(suya.corte(tinta)));
          break;
        }
      }
      leidos.push_back({texto.text(), tinta});
      // A single line measures itself: it also tells a text cut by the screen's edge.
      const Caja extension = texto.boxWidth() > 0 ? tinta : Caja{std::min(tinta.x0, o.caja.x0), std::min(tinta.y0, o.caja.y0),
                                                               std::max(tinta.x1, o.caja.x1), std::max(tinta.y1, o.caja.y1)};
      if (!extension.dentroDe(pantalla, 0.5))
        fallos.push_back("text " + cual + " runs outside the content area: " + describir(extension));
      // Its panel: the last picture or rectangle under the middle of its ink that is bigger
      // than the text (a rule or an icon beside it is not its panel).
      const double cx = (tinta.x0 + tinta.x1) / 2, cy = (tinta.y0 + tinta.y1) / 2;
      for (size_t p = k; p-- > 0;) {
        const auto& panel = dibujo[p];
        if (panel.objeto->kind() == ObjectKind::Text || !panel.visible.contiene(cx, cy)) continue;
        if (panel.visible.y1 - panel.visible.y0 < tinta.y1 - tinta.y0 || panel.visible.area() < tinta.area()) continue;
        if (TestApp::read(*panel.objeto).alpha < 0.3) continue;
        if (!tinta.dentroDe(panel.visible, 1.5))
          fallos.push_back("text " + cual + " " + describir(tinta) + " runs outside its panel " + etiqueta(panel) + " " +
                           describir(panel.visible));
        break;
      }
      // Contrast of its colour against the median of what lies behind its ink.
      if (!sombra && alfa >= 0.9 && fondo.size() >= 4) {
        std::nth_element(fondo.begin(), fondo.begin() + fondo.size() / 2, fondo.end());
        const auto c = texto.color();
        const auto& tinte = texto.tint;
        const double lt = luminancia(c.r * tinte.r, c.g * tinte.g, c.b * tinte.b);
        const double ratio = contraste(lt, fondo[fondo.size() / 2]);
        if (ratio < 3.0) {
          std::ostringstream s;
          s << "text " << cual << " has contrast " << std::round(ratio * 100) / 100 << ":1 against its background";
          fallos.push_back(s.str());
        }
      }
      antes = std::move(despues);
    }
    for (auto& [t, visible] : textos) t->isVisible = visible;
    return fallos;
  }

 private:
  static std::string etiqueta(const Dibujado& o) {
    if (!o.objeto->name.empty()) return "\"" + o.objeto->name + "\"";
    if (o.objeto->kind() == ObjectKind::Image) return static_cast<engine::Image&>(*o.objeto).path();
    return "an unnamed object";
  }
  Picture captura() {
    auto archivo = ui_.documentsDir() / "lectura.png";
    EXPECT_TRUE(ui_.screenshot(archivo));
    return Picture(archivo);
  }
  Picture pixeles() { return captura(); }

  TestApp& ui_;
  std::filesystem::path carpeta_;
};

using Partida = JuegoReal;

struct Pantalla {
  std::string nombre;
  std::function<void(Partida&)> mostrar;
};

// The level card; its advice paged through unless it is what the screen shows.
void tarjeta(Partida& p, int nivel, bool consejos = false) {
  p.game().levelcompleto = nivel;
  p.abrir("transjugar");
  p.avanzar(2500);
  if (!consejos) p.cerrarConsejos();
}

void ronda(Partida& p) {
  p.game().levelcompleto = 12;
  p.game().modo = 1;
  p.game().target = 5000;
  p.game().vcolores = 7;
  p.abrir("jugar2");
  p.avanzar(7500);  // past the start delay
}

play::Jugar2& jugando(Partida& p) {
  auto* j = dynamic_cast<play::Jugar2*>(p.master().requerido);
  EXPECT_TRUE(j);
  return *j;
}

void cierre(Partida& p, bool pasado) {
  ronda(p);
  play::ResultadoRonda r{.dineroronda = pasado ? 123456 : 900, .monedasronda = 2345, .losmultiples = 12,
                         .RACHAMASLARGA = 9, .textoObjetivo = "$ 5,000", .modo = 1, .target = 5000,
                         .pasonivel = pasado};
  p.game().coins = 98765;
  p.game().totalfortuna = 12345678;
  p.master().requerido->group().insert(flow::tally::efectoscierre(p.shell().context(), r));
  p.avanzar(9000);
}

// The menu with its banner on show (from half a second to five after its build).
void menu(Partida& p) {
  p.abrir("menu");
  p.avanzar(2500);
}
void columna(Partida& p) {
  p.tocar("boton menu");
  p.avanzar(500);
}
// A sub-panel opened from the column.
void panelMenu(Partida& p, const std::string& boton) {
  menu(p);
  columna(p);
  p.tocar(boton);
  p.avanzar(1000);
}
void opciones(Partida& p) {
  menu(p);
  columna(p);
  p.tocar("opciones.png");
  p.avanzar(600);
}

// An account on the local server, as a game of that player uploads it.
void cuenta(Partida& p, const std::string& usuario, pruebas::Cambios cambios) {
  cambios["jugador"] = usuario;
  auto r = p.servidor().cliente()->Post(pruebas::objetivo(api::kInscribir, cambios).c_str());
  ASSERT_TRUE(r && r->status == 200) << usuario;
}
// A friends board from the objectives panel's tab, once its rows are drawn.
void tableroAmigos(Partida& p, const std::string& pestana) {
  // The rain the vault's card began falls over every screen up to the next card: the boards are read dry.
  if (p.master().DEJADELLOVER) p.master().DEJADELLOVER();
  panelMenu(p, "objetivos.png");
  p.tocar(pestana);
  EXPECT_TRUE(p.hasta([&] { return p.hay("casilla 4"); })) << pestana;
  p.avanzar(600);
}

// The won screen over a cached ranking of n friends with long fortunes, the player at `propio`.
void rankingGanado(Partida& p, int n, int propio) {
  nlohmann::json data = nlohmann::json::array();
  for (int i = 1; i <= n; ++i)
    data.push_back({{"user", {{"id", i == propio ? p.game().idfacebook : std::to_string(7200 + i)},
                              {"name", "Amiga " + std::to_string(i)}}},
                    {"score", 98765432 - 3210 * i}});
  ASSERT_TRUE(p.shell().context().tables.saveTable({{"data", data}}, "leaderboard" + p.game().usuario + ".json"));
  p.game().levelcompleto = 13;
  p.abrir("002");
  p.cerrarSugerencia();
  p.avanzar(6000);  // read, then scrolled to the player's row
}

std::vector<Pantalla> pantallas() {
  return {
      {"story", [](Partida& p) { p.avanzar(6000); }},
      {"card-advice", [](Partida& p) { tarjeta(p, nivelCon([](auto& f) { return f.modo == 1; }), true); }},
      {"card-money", [](Partida& p) { tarjeta(p, nivelCon([](auto& f) { return f.modo == 1; })); }},
      {"card-coins", [](Partida& p) { tarjeta(p, nivelCon([](auto& f) { return f.modo == 2; })); }},
      {"card-combos", [](Partida& p) { tarjeta(p, nivelCon([](auto& f) { return f.modo == 3; })); }},
      {"card-streak", [](Partida& p) { tarjeta(p, nivelCon([](auto& f) { return f.modo == 4; })); }},
      {"card-no-power-ups", [](Partida& p) { tarjeta(p, nivelCon([](auto& f) { return f.noep == 1; })); }},
      {"card-multicolour", [](Partida& p) { tarjeta(p, nivelCon([](auto& f) { return f.cambiantes > 0; })); }},
      {"card-stones", [](Partida& p) { tarjeta(p, nivelCon([](auto& f) { return f.bloques > 0; })); }},
      {"card-water", [](Partida& p) { tarjeta(p, nivelCon([](auto& f) { return f.agua > 0; })); }},
      {"card-most-signs", [](Partida& p) {
         int mejor = 1, senales = -1;
         for (int n = 1; n <= niveles::kNiveles; ++n)
           if (auto f = niveles::fila(n)) {
             const int s = f->policia ? -1 : (f->noep == 1) + (f->cambiantes > 0) + (f->bloques > 0);
             if (s > senales) mejor = n, senales = s;
           }
         tarjeta(p, mejor);
       }},
      // The film plays 11.5 s over whatever screen is up, then the police advice over the card.
      {"card-police-film", [](Partida& p) { tarjeta(p, nivelCon([](auto& f) { return f.policia > 0; })); }},
      {"card-police-advice", [](Partida& p) { p.avanzar(11000); }},
      {"card-police", [](Partida& p) { p.cerrarConsejos(); }},
      {"round", ronda},
      {"round-hint", [](Partida& p) {
         ronda(p);
         jugando(p).partida().ronda().damePista(3);
         p.avanzar(550);  // both sights half way toward their swaps
       }},
      {"round-streak-combo", [](Partida& p) {
         ronda(p);
         auto& vista = jugando(p).vistaTablero();
         vista.dibuja({.kind = play::EventKind::StreakPaid, .a = 12, .b = 4500, .texto = play::textoRacha(12, p.game().idioma)});
         vista.dibuja({.kind = play::EventKind::ComboX2, .a = 1500, .texto = "COMBO X2 + $ 1,500"});
         p.avanzar(900);  // the streak's flash gone, COMBO X2 still up
       }},
      {"round-no-move", [](Partida& p) {
         ronda(p);
         auto& r = jugando(p).partida().ronda();
         for (int c = 1; c <= 7; ++c)
           for (int f = 1; f <= 7; ++f) r.tablero().at(c, f).tipo = (c + f) % 3 + 1;
         r.damePista();
         p.avanzar(500);  // the shuffle button mid-wiggle
       }},
      {"round-shuffle", [](Partida& p) {
         ronda(p);
         p.tocar("barajar");
         p.avanzar(350);
       }},
      {"round-drill", [](Partida& p) {
         p.game().REGALO[7] = 1;
         ronda(p);
         p.avanzar(2000);
       }},
      {"pause", [](Partida& p) {
         ronda(p);
         p.tocar("pausa");
         p.avanzar(1000);
       }},
      {"pause-meters", [](Partida& p) {
         p.game().unlock[3] = 1;
         p.game().unlock[4] = 2;
         ronda(p);
         auto& r = jugando(p).partida().ronda();
         for (int c : {1, 3, 5}) {
           r.tablero().at(c, 7).especial = 4;
           r.recogeMoneda(c, 7);
         }
         r.tablero().at(2, 7).especial = 5;
         r.recogeMoneda(2, 7);
         p.avanzar(1500);
         p.tocar("pausa");
         p.avanzar(1000);
       }},
      {"tally-passed", [](Partida& p) { cierre(p, true); }},
      {"tally-failed", [](Partida& p) { cierre(p, false); }},
      {"quote-passed", [](Partida& p) {
         p.abrir("frases1", {}, true, 400);
         p.avanzar(2000);
       }},
      {"quote-failed", [](Partida& p) {
         p.abrir("frases1", {}, false, 10);
         p.avanzar(2000);
       }},
      {"won", [](Partida& p) {
         p.game().levelcompleto = 13;
         p.abrir("002");
         p.avanzar(4000);
       }},
      {"lost", [](Partida& p) {
         p.abrir("perdio");
         p.avanzar(4000);
       }},
      {"shop-tips", [](Partida& p) {
         for (int visita = 0; visita < 4 && !p.hay("tips close"); ++visita) {
           p.abrir("perdio");
           p.avanzar(2000);
         }
         EXPECT_TRUE(p.hay("tips close"));
       }},
      {"arrest-advice", [](Partida& p) {
         p.game().fechaarresto = p.reloj_ - 30;
         p.abrir("arrestado");
         p.avanzar(2000);
       }},
      {"arrest", [](Partida& p) {
         p.cerrarConsejos();
         p.cerrarAnuncios();
         p.avanzar(500);
       }},
      {"cinema", [](Partida& p) {
         p.game().levelcompleto = 12;
         p.abrir("CINEMA");
         p.avanzar(3000);
       }},
      {"tutorial", [](Partida& p) {
         p.abrir("jugartutorial");
         p.avanzar(8000);
       }},
      {"menu-quit", [](Partida& p) {
         p.abrir("menu");
         p.avanzar(3000);
         p.cerrarConsejos();
         p.tocarAtras();
         p.avanzar(1000);
       }},
      {"menu", [](Partida& p) {
         p.game().usuario = "RataDePrueba";  // the banner names him; the boards answer him
         menu(p);
       }},
      {"menu-options", opciones},
      {"menu-profile", [](Partida& p) { panelMenu(p, "profile.png"); }},
      {"menu-profile-guest", [](Partida& p) {
         p.game().usuario = "invitado";
         panelMenu(p, "profile.png");
         p.game().usuario = "RataDePrueba";
       }},
      {"menu-objectives", [](Partida& p) { panelMenu(p, "objetivos.png"); }},
      {"menu-world-board", [](Partida& p) {
         p.tocar("ranking4.png");
         p.hasta([&] { return p.hay("titulo mundo") && p.hay("titulo pais"); });
         p.avanzar(600);
       }},
      {"menu-help", [](Partida& p) {
         opciones(p);
         p.tocar("ayuda.png");
         p.avanzar(800);
       }},
      {"card-vault", [](Partida& p) {
         p.game().ultimaboveda = 1;  // long ago: the vault is open
         tarjeta(p, 40);
       }},
      {"vault", [](Partida& p) {
         p.abrir("modotbilletes");
         p.avanzar(1500);
       }},
      {"dialog-1-button", [](Partida& p) {
         p.abrir("perdio");
         p.cerrarConsejos();
         p.cerrarAnuncios();
         p.cerrarSugerencia();
         p.master().aviso("Aviso", "Un texto de una o dos lineas para el dialogo.", "OK");
         p.avanzar(1000);
       }},
      {"dialog-2-buttons", [](Partida& p) {
         p.abrir("perdio");
         const bool en = p.game().idioma == 2;
         p.master().aviso(en ? "Quit Tovik" : "Salir de Tovik", en ? "Sure to Quit?" : "Has pulsado salir!",
                          en ? "YES" : "SI", "NO");
         p.avanzar(1000);
       }},
      {"dialog-3-buttons", [](Partida& p) {
         p.abrir("perdio");
         p.cerrarConsejos();
         p.cerrarAnuncios();
         p.cerrarSugerencia();
         p.master().aviso("Tovik", "Elige una de las tres respuestas.", "UNO", "DOS", "TRES");
         p.avanzar(1000);
       }},
      // The player linked as the Facebook stand-in's first user, three of whose friends play.
      {"menu-facebook-board", [](Partida& p) {
         const char* amigos[] = {"Bruno", "Carla", "Diego"};
         std::string lista;
         for (int i = 0; i < 3; ++i) {
           const std::string id = "71000000000000" + std::to_string(i + 2);
           cuenta(p, "amigofb000" + std::to_string(i + 1),
                  {{"idfacebook", id}, {"fortuna", std::to_string(4200000 - 1300000 * i)}, {"nombre", amigos[i]},
                   {"lacasa", std::to_string((i + 2) % 3)}});
           lista += id + ",";
         }
         cuenta(p, "ratafacebook", {{"idfacebook", "710000000000001"}, {"fortuna", "3100000"}, {"nombre", "RataDePrueba"}});
         auto r = p.servidor().cliente()->Get(
             pruebas::objetivo(api::kInscribirAmigos, {{"jugador", "710000000000001"}, {"amigos", lista}}).c_str());
         ASSERT_TRUE(r && r->status == 200);
         p.game().idfacebook = "710000000000001";
         p.game().access_token = "EAAprueba";
         tableroAmigos(p, "ranking2.png");
       }},
      {"menu-friend-popup", [](Partida& p) {
         p.tocar("ver mas 1");
         p.avanzar(600);
       }},
      // Linked as the Twitter stand-in's first user (the sign-in answers at once), whose
      // seeded friends play; the warning after the link read and closed.
      {"menu-twitter-board", [](Partida& p) {
         const char* amigos[] = {"Bruno Tovik", "Carla Tovik", "Diego Tovik"};
         for (int i = 0; i < 3; ++i)
           cuenta(p, "amigotw000" + std::to_string(i + 1),
                  {{"idtwitter", "72000000000000" + std::to_string(i + 2)},
                   {"fortuna", std::to_string(5100000 - 1700000 * i)}, {"nombre", amigos[i]}});
         p.game().totalfortuna = 900000;  // his own row under his friends
         panelMenu(p, "objetivos.png");
         p.tocar("ranking3.png");
         EXPECT_TRUE(p.hasta([&] { return p.hay("aviso twitter"); }));
         p.tocar("aviso twitter boton");
         EXPECT_TRUE(p.hasta([&] { return p.hay("casilla 4"); }));
         p.avanzar(600);
       }},
      // Linked since the Facebook board: the won screen ranks six friends (the player third,
      // the list at its top) and twelve (the player eighth, scrolled to the last rows); then
      // the won and lost screens rank thirty friends with long fortunes, the player fifteenth.
      {"won-ranking-6", [](Partida& p) { rankingGanado(p, 6, 3); }},
      {"won-ranking-12", [](Partida& p) { rankingGanado(p, 12, 8); }},
      {"won-ranking", [](Partida& p) { rankingGanado(p, 30, 15); }},
      {"lost-ranking", [](Partida& p) {
         p.abrir("perdio");
         p.cerrarSugerencia();
         p.avanzar(6000);
       }},
  };
}

class PantallasTest : public ::testing::TestWithParam<const char*> {
 protected:
  pruebas::ProcesoServidor servidor;
  TestApp ui;
};

TEST_P(PantallasTest, EveryScreenReadsInItsLanguage) {
  const std::string idioma = GetParam();
  const char* elegida = std::getenv("TOVIK_PANTALLAS");
  const std::filesystem::path carpeta = elegida ? std::filesystem::path(elegida) : std::filesystem::current_path() / "pantallas";
  std::filesystem::create_directories(carpeta);
  Lector lector(ui, carpeta);
  Partida partida(ui, servidor, idioma);
  partida.shell().arrancar();

  std::vector<std::string> fallos;
  auto anotar = [&](const std::string& nombre) {
    for (auto& f : lector.leer(idioma + "-" + nombre)) fallos.push_back(nombre + ": " + f);
  };
  partida.avanzar(1200);  // the logo faded in, the images on their way
  anotar("splash");
  ASSERT_TRUE(partida.hasta([&] { return partida.master().actual == "historia"; }));
  // $TOVIK_PANTALLAS_SOLO: only the screens whose name starts with it (the README's pictures).
  const char* solo = std::getenv("TOVIK_PANTALLAS_SOLO");
  for (const auto& p : pantallas()) {
    if (solo && p.nombre.rfind(solo, 0) != 0) continue;
    SCOPED_TRACE(p.nombre);
    p.mostrar(partida);
    anotar(p.nombre);
  }
  std::string todos;
  for (const auto& f : fallos) todos += "\n  " + f;
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " faults (screenshots in " << carpeta.string() << "):" << todos;
}

INSTANTIATE_TEST_SUITE_P(Idiomas, PantallasTest, ::testing::Values("es", "en"));

#endif

}  // namespace
}  // namespace tovik::testing
