// The Facebook tab: the player's Facebook friends who play, as the server ranks them, in
// the two-column grid. A player not yet linked is taken through the Facebook link first;
// the board then waits for the token (every 2 s, 21 looks at most, or until the link
// ends without one) and asks without another press.
#include "engine/app/app.hpp"
#include "engine/device/device.hpp"
#include "engine/files/files.hpp"
#include "engine/log.hpp"
#include "engine/portable/json.hpp"
#include "engine/settings/settings.hpp"
#include "menu/rules/paneles.hpp"
#include "menu/tableros/rejilla_amigos.hpp"
#include "menu/tableros/tablero.hpp"
#include "shell/data/api.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"
#include "shell/servicios/fotos_amigos.hpp"
#include "shell/servicios/vinculo_facebook.hpp"
#include "shell/sync/sincronizacion.hpp"
#include "shell/table_files.hpp"

namespace tovik::menu {
namespace {

// The first look comes one step after the link starts and 21 steps of 2000 ms make 42 s, so a link
// that stays silent is given up then.
constexpr double kPasoEsperaMs = 2000;
constexpr int kMiradasFicha = 21;

// Needs both a non-empty token and a real id; the text "0" counts as no id, just like an empty
// one.
bool vinculado(const Game& g) {
  return g.access_token && !g.access_token->empty() && !g.idfacebook.empty() && g.idfacebook != "0";
}

class TableroFacebook : public Tablero {
 public:
  explicit TableroFacebook(AnfitrionTablero a) : a_(std::move(a)) {
    auto g = a_.contexto.app.display().newGroup(a_.grupo);
    g->name = "filas facebook";
    grupo_ = g;
  }

  void traer() override {
    // A press while a request is out or a token is awaited does nothing, so replies and waits
    // never pile up. The token wait clears its own flag before it calls back in here, or this line
    // would turn it away.
    if (pidiendo_ || esperandoFicha_) return;
    Game& g = a_.contexto.game;
    // Tested before the waiting text is raised, so the text comes up only for a request and not
    // for the link.
    if (!vinculado(g)) return vincular();
    if (auto t = a_.esperando.lock()) {
      t->isVisible = true;
      t->toFront();
    }
    auto pedido = shell::sync::pedidoServidor(
        a_.contexto, api::kDatosAmigos,
        {a_.contexto.settings.apiAccount.usuario, a_.contexto.settings.apiAccount.password, g.idfacebook});
    if (!pedido) return;
    pidiendo_ = true;
    // The callback uses this, so it goes through vida_. The flag is cleared first, before any
    // early return: a failed or unreadable reply leaves the old rows and lleno_ as they were, and
    // the next call can ask again.
    a_.pedir(std::move(*pedido), vida_.guard([this](const engine::HttpReply& r) {
      pidiendo_ = false;
      if (auto t = a_.esperando.lock()) t->isVisible = false;
      if (r.isError || r.body.empty()) return;
      auto cuerpo = json::decode(r.body);
      // A body that is not JSON and one that is JSON but no list both end up empty here, and share
      // the warning below.
      auto filas = cuerpo ? filasFacebook(*cuerpo) : std::nullopt;
      if (!filas) return log::warn("datosamigos.php: the reply is not a list");
      dibujar(*filas);
    }));
  }
  bool lleno() const override { return lleno_; }

 private:
  // The link, then a look at the token every 2 s.
  void vincular() {
    auto* vinculo = a_.contexto.vinculoFacebook;
    if (!vinculo) return;
    esperandoFicha_ = true;
    miradas_ = 0;
    // Reset before nuevo() is called, so an end reported during that very call is not wiped out.
    vinculoTerminado_ = false;
    const auto inicio = vinculo->nuevo(vida_.guard([this] { vinculoTerminado_ = true; }));
    // No link was started for this result, so no look is scheduled; clearing the flag lets the
    // next press try again.
    if (inicio == shell::servicios::Inicio::Invitado) {
      esperandoFicha_ = false;
      return;
    }
    mirarFicha();
  }

  // Each look schedules the next one itself, so at most one is pending for a link. The token is
  // checked before the end of the link, so a link that ended with a token still counts as a
  // success.
  void mirarFicha() {
    a_.despues(kPasoEsperaMs, vida_.guard([this] {
      ++miradas_;
      Game& g = a_.contexto.game;
      if (g.access_token && !g.access_token->empty()) {
        // Must come before traer(), which returns at once while this flag is set.
        esperandoFicha_ = false;
        traer();
        // The record is stamped and saved whatever becomes of the request just made; a failed save
        // is logged and does not stop the board.
        g.fecha = a_.contexto.device.epochSeconds();
        if (!a_.contexto.tables.saveGame(g)) log::error("Facebook board: the record could not be saved");
        return;
      }
      // A link that ended without a token brings none later.
      if (miradas_ >= kMiradasFicha || vinculoTerminado_) {
        esperandoFicha_ = false;
        return;
      }
      mirarFicha();
    }));
  }

  // Rebuilds all the rows from nothing. An empty list also sets lleno_, since the server did
  // answer; a vanished group leaves it untouched.
  void dibujar(const std::vector<FilaAmigo>& filas) {
    auto grupo = grupo_.lock();
    if (!grupo) return;
    grupo->removeAll();
    Game& g = a_.contexto.game;
    const int idioma = g.idioma;
    // The default goes into the record itself, not just onto the screen.
    if (g.nombre.empty()) g.nombre = std::string(kYo(idioma));
    auto& d = a_.contexto.app.display();
    for (std::size_t i = 0; i < filas.size(); ++i) {
      const FilaAmigo& f = filas[i];
      EntradaRejilla e;
      // Slot and rank are both the place in the reply counted from one: the first row, i = 0, gets
      // slot 1 and rank 1. Nothing is sorted here.
      e.casilla = int(i + 1);
      e.rango = int(i + 1);
      e.nombre = f.nombre;
      e.fortuna = f.fortuna;
      e.propia = mismoNumero(f.id, g.idfacebook);
      // The detail is offered only for a fortune above zero and never on a row whose id equals the
      // player's.
      e.verMas = f.fortuna > 0 && f.id != g.idfacebook;
      e.fila = f;
      e.foto = fotoEnArchivo(a_.contexto.files, shell::servicios::Red::Facebook, e.propia ? g.idfacebook : f.id);
      dibujarCasilla(d, *grupo, e, kEstiloFacebook, a_.contexto.master.fuente, idioma,
                     [this](const FilaAmigo& amigo) { abrirDetalle(amigo); });
    }
    lleno_ = true;
  }

  void abrirDetalle(const FilaAmigo& amigo) {
    menu::abrirDetalle(a_.contexto.app.display(), a_.escena, a_.contexto.app.display().contentWidth(), amigo,
                       a_.contexto.master.fuente, a_.contexto.game.idioma);
  }

  AnfitrionTablero a_;
  // Locked at each drawing, which is skipped if the group is already gone.
  engine::Handle<engine::Group> grupo_;  // the rows, inside the panel's group
  bool pidiendo_ = false, esperandoFicha_ = false, vinculoTerminado_ = false, lleno_ = false;
  int miradas_ = 0;
  engine::Lifetime vida_;
};

}  // namespace

std::unique_ptr<Tablero> crearTableroFacebook(AnfitrionTablero anfitrion) {
  return std::make_unique<TableroFacebook>(std::move(anfitrion));
}

}  // namespace tovik::menu
