#pragma once
// One round on the board, as rules only: the board, the round values and flags, and
// the scheduler that holds every timed step. Inputs are touches, the shuffle button and
// the pause; advance() moves model time; the scene draws the events it emits.
//
// A scene drives it so: build it when the scene is built; at the end of the start delay
// call entraTablero() and relojPistas(6); at the start of play set PUEDEPISTA; at every
// clock tick call capturaPoliciasAbajo() first; advance() by each frame's milliseconds;
// draw tomaEventos(); log avisos(). The clock, the power-ups and the water set the
// shared flags in estado() and plug into Ganchos.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "play/model/board.hpp"
#include "play/model/events.hpp"
#include "play/model/hints.hpp"
#include "play/model/level.hpp"
#include "play/model/scheduler.hpp"

namespace tovik::play {

struct Celda {
  int c = 0, r = 0;
  bool operator==(const Celda&) const = default;
};

// The round values and flags the board rules share with the clock, pause and power-ups.
struct EstadoRonda {
  long long dineroronda = 0;
  long long monedasronda = 0;
  int losmultiples = 0;
  int RACHAMASLARGA = 0;
  bool pasonivel = false;
  bool NADAMAS = false;
  bool finronda = false;
  bool tablerodetenido = true;
  bool especialactivo = false;
  bool taladroactivo = false;
  bool AUTOMATICO = false;
  bool NOESPECIALES = false;
  bool PUEDEPISTA = false;
  int totalpolicias = 0;
  int ready = 49;  // 49 plus the coins within their first 100 ms after a clear
  int TOTALMULTICOLOR = 0;
  std::array<int, 8> columnaocupada{};  // columns 1..7
  std::optional<Celda> monedaseleccionada;
  int barajes = 2;
  bool SHUFFLING = false;
  double agr = 0.96;
  // chain tracker
  bool HAYCOMBO = false;
  long long actualcombo = 0;
  long long oldcombo = 0;
  // the goal under the field of its mode
  int coins = 0, multiplescombos = 0, UNSOLOCOMBO = 0;
  std::vector<int> minespecial;
  int contadorPistas = 0;  // the idle-hint counter
  // the round clock
  int segundosronda = 0;      // seconds left; 0 until play starts
  int tiempoestafrizado = 0;  // frozen seconds left: a tick spends one of these instead
};

// What the refill's special-coin draw gave one new coin.
struct SorteoEspecial {
  int especial = 0;
  bool numeroBajo = false;  // the draw's number fell on 1..7
};

// Where the power-up, drill and clock rules plug in. Every hook may be empty.
struct Ganchos {
  // The special-coin draw of each new coin, in refill order.
  std::function<SorteoEspecial(class Ronda&)> sorteoEspecial;
  // A removed coin carrying an unlocked power-up: meters and its own effect.
  std::function<void(class Ronda&, const Moneda&, int c, int r)> efectoEspecial;
  // The drill bar's growth step for every removed coin.
  std::function<void(class Ronda&)> creceBarra;
  // The drill bar grows by this much (streaks and double lines).
  std::function<void(class Ronda&, double)> barraTaladro;
  // A swap that moved a gunslinger coin fires it instead of any line test.
  std::function<void(class Ronda&, Celda, Celda)> pistolero;
};

enum class Fase { began, moved, ended, cancelled };

class Ronda {
 public:
  // Builds the board for `ajustes` (CREATABLERO). A row that cannot make a board is
  // rejected with a log line and `respaldo`, the level's built-in row, is played.
  Ronda(const AjustesNivel& ajustes, const FilaNivel& respaldo, Random& rng, Ganchos ganchos = {});
  // Its scheduled steps point at it: a round stays where it was built.
  Ronda(const Ronda&) = delete;
  Ronda& operator=(const Ronda&) = delete;

  // time
  Scheduler& programador() { return sched_; }
  std::int64_t ahora() const { return sched_.now(); }
  void advance(std::int64_t ms) { sched_.advance(ms); }

  // inputs
  void tocaMoneda(int c, int r, Fase fase);  // TOCAMONEDA
  bool pulsaBarajar();                       // the shuffle button; true when it shuffled
  void pausa();                              // the pause panel opens
  void reanuda();                            // board live again and scanned, at once
  void cambiaIdioma(int idioma);             // the pause panel's toggle: target rewritten

  // the routines the other rules call
  void entraTablero();                         // ENTRATABLERO: the drop-in
  // CAMBIAMONEDAS for a move not made by touch (the auto-play): refused unless both
  // cells are idle neighbours that may move.
  bool cambiaMonedas(Celda a, Celda b);
  void revisaTablero();                        // REVISATABLERO: clear every line
  std::vector<Celda> revisaTableroS() const;   // REVISATABLERO "S": first cells of lines
  void recogeMoneda(int c, int r, int cambio = 0);  // RECOGEMONEDA: the one removal
  void combosFunction(int n);                  // COMBOSFUNCTION
  void comboX2(int n);                         // COMBOX2
  std::vector<Pista> buscaPistas() const;      // BUSCAPISTAS
  void damePista(std::optional<int> n = {});   // DAMEPISTA
  void relojPistas(int k = 3);                 // RELOJPISTAS: starts the idle-hint ticks
  bool shuffle();                              // SHUFFLE: only on a settled board
  void cambiaTaarget();                        // CAMBIATAARGET
  void capturaPoliciasAbajo();                 // the clock tick's catch of row-7 police

  // reading
  const Tablero& tablero() const { return tab_; }
  Tablero& tablero() { return tab_; }
  EstadoRonda& estado() { return e_; }
  const EstadoRonda& estado() const { return e_; }
  const AjustesNivel& ajustes() const { return aj_; }
  const std::vector<Event>& eventos() const { return eventos_; }
  // The events since the last call, for a scene that draws them as they come.
  std::vector<Event> tomaEventos();
  const std::vector<std::string>& avisos() const { return avisos_; }
  Random& rng() { return rng_; }
  int totalPistas() const { return int(miras_.size()); }  // TOTALPISTAS: live sights
  bool enReposo(int c, int r) const;
  int colores() const { return colores_; }
  // No clear, refill, swap or shuffle under way: ready 49, no column busy.
  bool tableroAsentado() const;

 private:
  void creaTablero();
  void revisaInicio();
  void cambiaMonedas(Celda a, Celda b, bool regresa, int cambio);
  void chequeaCambio(Celda a, Celda b, int cambio);
  void sueltaCambio(int cambio, Celda a, Celda b);
  void reglaPolicia(Celda celda, Celda pareja);
  void bajaColumna(int c);
  void rellenaColumna(int c, int r0);
  void aterrizaColumna(int c, std::vector<int> filas);
  bool columnaEnCambio(int c) const;
  void chequeaCombo();
  void pagaRacha(int largo);
  void pruebaMeta();
  void muestraPista(const Pista& p, bool conCodigo);
  void tickPistas();
  void mezcla();
  void reparaMezcla();
  bool movible(const Moneda& m) const;
  bool libre(Celda x) const;
  void limpiaCandidatos();
  void emit(Event e);
  void contadores();

  AjustesNivel aj_;
  Random& rng_;
  Ganchos g_;
  Scheduler sched_;
  Tablero tab_;
  EstadoRonda e_;
  std::vector<Event> eventos_;
  std::size_t entregados_ = 0;
  std::vector<std::string> avisos_;
  std::array<int, 8> lotes_{};           // refill batches in flight per column
  std::array<bool, 8> colapsoPendiente_{};  // collapse waiting for a swap to end
  std::set<int> miras_;                  // hint sights on screen
  int ultimaMira_ = 0;
  int ultimoCambio_ = 0;
  std::uint32_t ultimaMoneda_ = 0;
  bool marcador_ = false;
  int colores_ = 7;  // new coins draw 1..colores_
  bool caeCambiante_ = false;  // new coins fall in the colour-changing look
};

}  // namespace tovik::play
