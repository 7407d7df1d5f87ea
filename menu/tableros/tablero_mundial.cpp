// The world tab: the ten richest of the world on the right and of the player's country
// on the left, both asked at once. Each half counts as drawn only once its rows are; a
// half that failed (or drew its title alone) is asked again at the next press.
#include "engine/app/app.hpp"
#include "engine/log.hpp"
#include "engine/portable/json.hpp"
#include "engine/settings/settings.hpp"
#include "flow/lienzo.hpp"
#include "menu/rules/tablas_fortuna.hpp"
#include "menu/tableros/tablero.hpp"
#include "shell/data/api.hpp"
#include "shell/data/formato.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"

namespace tovik::menu {
namespace {

using flow::lienzo::rgb;

// Holds two independent halves, each with its own group and flags, so one can be asked again while
// the other stays on screen.
class TableroMundial : public Tablero {
 public:
  explicit TableroMundial(AnfitrionTablero a) : a_(std::move(a)) {
    auto& d = a_.contexto.app.display();
    for (Mitad* m : {&pais_, &mundo_}) {
      auto grupo = d.newGroup(a_.grupo);
      grupo->name = m == &mundo_ ? "tabla mundo" : "tabla pais";
      m->grupo = grupo;
    }
    // Every x in a half is counted from this offset: the bars stand at 86 for the country and at
    // 150 + 86 = 236 for the world.
    mundo_.x = 150;
  }
  void traer() override {
    Game& g = a_.contexto.game;
    const auto& cuenta = a_.contexto.settings.apiAccount;
    const std::string fortuna = std::to_string(g.totalfortuna);
    // A half that is drawn or still waiting is skipped, so pressing repeatedly costs no second
    // request for it.
    if (!mundo_.dibujada && !mundo_.pidiendo)
      pedir(mundo_, api::kMundial, {cuenta.usuario, cuenta.password, g.usuario, g.usuario, fortuna});
    if (!pais_.dibujada && !pais_.pidiendo) {
      // Written back before the query is built, so the country sent and the country in the record
      // are the same.
      g.nacionalidad = paisDe(g.nacionalidad);  // kept, saved at the record's next save point
      pedir(pais_, api::kPais, {cuenta.usuario, cuenta.password, g.usuario, "12345678", g.nacionalidad, fortuna});
    }
  }
  bool lleno() const override { return mundo_.dibujada && pais_.dibujada; }

 private:
  struct Mitad {
    engine::Handle<engine::Group> grupo;
    double x = 0;
    bool pidiendo = false;
    // Set at the very end of a drawing, after its rows, and never cleared again; it is what stops
    // further requests for the half.
    bool dibujada = false;
  };

  // The reply's callback keeps m by reference, so m must be one of the two member halves and never
  // a local or a copy. If the query cannot be built, pidiendo stays false and a later press tries
  // again.
  void pedir(Mitad& m, const api::Script& script, const std::vector<std::string>& valores) {
    auto consulta = api::consulta(script, valores);
    if (!consulta) return;
    engine::HttpRequest pedido;
    pedido.url = a_.contexto.settings.address(script.ruta) + "?" + *consulta;
    m.pidiendo = true;
    // The half is told by its address, the same test that titulo() and the constructor use.
    const bool mundo = &m == &mundo_;
    a_.pedir(std::move(pedido), [this, &m, mundo](const engine::HttpReply& r) {
      // Cleared for good and bad replies alike, otherwise a failed half could not be asked again.
      m.pidiendo = false;
      dibujar(m, mundo, r);
    });
  }

  void dibujar(Mitad& m, bool mundo, const engine::HttpReply& r) {
    auto grupo = m.grupo.lock();
    if (!grupo) return;
    // Emptied before the reply is judged, so a failed retry leaves no title from an earlier
    // attempt behind.
    grupo->removeAll();
    if (r.isError || r.body.empty()) return;
    auto& d = a_.contexto.app.display();
    const std::string& fuente = a_.contexto.master.fuente;
    const Game& g = a_.contexto.game;
    // A body that does not parse becomes a discarded value, so one kind of check covers it from
    // here on.
    const auto cuerpo = json::decode(r.body).value_or(nlohmann::json::value_t::discarded);
    if (mundo) {
      // The world's title needs only the language and is drawn even over a bad body; the country's
      // is read out of the reply, so that body must have parsed first.
      titulo(m, std::string(kTituloMundo(g.idioma)));
    } else {
      if (cuerpo.is_discarded()) return;
      titulo(m, tituloPais(cuerpo));
    }
    if (cuerpo.is_discarded()) {
      log::warn(std::string(mundo ? "datosamigosmundial.php" : "datosamigospais.php") + ": the reply is not JSON");
      return;
    }
    auto filas = filasFortuna(cuerpo, g.usuario);
    // The title stays alone and dibujada stays false, which is what brings the next request.
    if (!filas) return;
    for (const FilaFortuna& f : *filas) {
      // The row's place from one, taken from its address in the vector. Rows are 30 apart: the bar
      // is at y = 10 for k = 1 and at 280 for k = 10. The printed rank is f.rango and not k.
      const double k = (&f - filas->data()) + 1;
      const double x = m.x;
      auto fondo = d.newRect(*grupo, x + 86, 30 * k - 20, 140, 28);
      // The player's own row stands out by a stronger fill, a border and a blue amount instead of
      // a green one.
      fondo->fill = f.propia ? rgb(252, 163, 63) : rgb(252, 193, 153);
      if (f.propia) {
        fondo->strokeWidth = 2;
        fondo->stroke = rgb(255, 198, 63);
        fondo->name = mundo ? "propia mundo" : "propia pais";
      }
      flow::lienzo::texto(d, *grupo, std::to_string(f.rango) + ".",
                          {.tamano = 14, .x = x + 32, .y = 30 * k - 22, .color = rgb(40, 30, 20), .fuente = fuente});
      auto nombre = flow::lienzo::texto(d, *grupo, f.nombre,
                                        {.tamano = 12, .x = x + 52, .y = 30 * k - 28, .color = rgb(60, 60, 60),
                                         .alinear = engine::TextAlign::Left, .fuente = fuente});
      nombre->name = (mundo ? "mundo " : "pais ") + std::to_string(int(k));
      flow::lienzo::texto(d, *grupo, " $" + formato(f.fortuna),
                          {.tamano = 12, .x = x + 48, .y = 30 * k - 14,
                           .color = f.propia ? rgb(30, 60, 220) : rgb(30, 110, 0),
                           .alinear = engine::TextAlign::Left, .fuente = fuente});
    }
    // A list that was read but holds no rows gets here too, so it counts as drawn and is not asked
    // for again.
    m.dibujada = true;
  }

  // Draws the text twice, the light copy first and the dark one a unit higher over it, which gives
  // a raised look. Only the upper copy carries the name.
  void titulo(Mitad& m, const std::string& texto) {
    auto grupo = m.grupo.lock();
    if (!grupo) return;
    auto& d = a_.contexto.app.display();
    const std::string& fuente = a_.contexto.master.fuente;
    const double x = m.x + 20;
    flow::lienzo::texto(d, *grupo, texto, {.tamano = 16, .x = x, .y = -24, .color = rgb(255, 248, 225),
                                             .alinear = engine::TextAlign::Left, .fuente = fuente});
    auto t = flow::lienzo::texto(d, *grupo, texto, {.tamano = 16, .x = x, .y = -25, .color = rgb(140, 100, 0),
                                                      .alinear = engine::TextAlign::Left, .fuente = fuente});
    t->name = &m == &mundo_ ? "titulo mundo" : "titulo pais";
  }

  AnfitrionTablero a_;
  Mitad mundo_, pais_;
};

}  // namespace

std::unique_ptr<Tablero> crearTableroMundial(AnfitrionTablero anfitrion) {
  return std::make_unique<TableroMundial>(std::move(anfitrion));
}

}  // namespace tovik::menu
