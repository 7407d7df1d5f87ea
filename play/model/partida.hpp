#pragma once
// A whole round as rules: the board (Ronda) plus its start, its clock, the time-up and
// pass test, the police siren and count, and the rising water, all on the board's
// scheduler. The scene builds one per visit, advances it each frame and draws both the
// board's events (ronda().tomaEventos()) and these (tomaSucesos()).
//
// Two steps are the scene's, not the scheduler's: the arrest (Suceso::Arresto says when;
// it must happen even if the scene goes meanwhile) and the hand-over (Suceso::Decision).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "play/model/final.hpp"
#include "play/model/round.hpp"
#include "play/model/sucesos.hpp"

namespace tovik::play {

struct ConfigPartida {
  int primeravez = 0;    // the scene count; 1 lengthens the start delay
  bool android = false;
  int lata = 2;          // can number + 1
  bool ex7 = false;      // seven seconds bought on the level card
  std::int64_t totalR = 0, totalM = 0, lujosB = 0, lujosM = 0;  // income for the pass test
};

class Partida {
 public:
  Partida(const AjustesNivel& ajustes, const FilaNivel& respaldo, Random& rng, ConfigPartida config,
          Ganchos ganchos = {});
  Partida(const Partida&) = delete;
  Partida& operator=(const Partida&) = delete;

  Ronda& ronda() { return ronda_; }
  const Ronda& ronda() const { return ronda_; }
  EstadoRonda& estado() { return ronda_.estado(); }
  const EstadoRonda& estado() const { return ronda_.estado(); }
  void advance(std::int64_t ms) { ronda_.advance(ms); }
  std::int64_t ahora() const { return ronda_.ahora(); }

  std::vector<SucesoPartida> tomaSucesos();
  const std::vector<SucesoPartida>& sucesos() const { return sucesos_; }

  const ReglasRonda& reglas() const { return ronda_.ajustes().reglas; }
  // A round that starts when called (TipoInicio::Llamada): the board comes in now,
  // once; false when it was already started.
  bool empieza();

  // ESPERARPRIMERO: the start delay in ms.
  int esperaInicial() const { return espera_; }
  // The start time by can and bought seconds.
  static int tiempoInicial(int lata, bool ex7);
  int vecesFinal() const { return vecesfinal_; }
  // Model time of the arrest step once a count found five or more police coins.
  std::optional<std::int64_t> arrestoEn() const { return arrestoEn_; }
  // The target text as the top bar shows it now (handed to the tally).
  std::string textoObjetivo() const;
  // Water: shown (touches on it are refused) and its vertical scale (never 0 or below).
  bool aguaVisible() const { return aguaVisible_; }
  double aguaEscalaY() const { return aguaEscalaY_; }
  double aguaEscalaX() const { return aguaEscalaX_; }
  bool hayAgua() const { return ronda_.ajustes().fila.agua > 0; }

  // The unit of the police counter by mode, in the round's language.
  std::string unidadPolicia() const;

 private:
  void emite(SucesoPartida s);
  // start and clock
  void esperaInicio();
  void arrancaRonda();
  void tickReloj();
  void brilloTablero();
  void loteBrillo(int lote);
  // police
  void armaSirena();
  void tickSirena();
  void cuentaPolicias();
  void penaliza(int n);
  void pasoContador(bool dinero, std::int64_t inicial, std::int64_t p, int k);
  void quitaCombo(int quedan, int n);
  // time-up
  void finalRonda();  // FINAL
  void cierre();
  // water
  void armaAgua();
  void derivaAgua();
  void nivelAgua();

  Ronda ronda_;
  ConfigPartida cfg_;
  int espera_ = 6000;
  bool empezada_ = false;
  std::vector<SucesoPartida> sucesos_;
  std::size_t entregados_ = 0;
  bool rojo_ = false;
  int ticksSirena_ = 0;
  bool vinoDePolicia_ = false;
  int vecesfinal_ = 0;
  std::optional<std::int64_t> arrestoEn_;
  bool aguaVisible_ = false;
  double aguaEscalaY_ = 0.04, aguaEscalaX_ = 1;
  int ticksAgua_ = 0;
  std::int64_t monedasRecordadas_ = 0;
};

}  // namespace tovik::play
