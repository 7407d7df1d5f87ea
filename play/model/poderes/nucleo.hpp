#pragma once
// What every power-up shares: the round it acts on, the record values it reads, the
// meters, the running count and the one quiet flag, and the event list for the scene.
#include <array>
#include <vector>

#include "play/model/poderes/eventos.hpp"
#include "play/model/round.hpp"

namespace tovik::play::especiales {

// The record fields the power-ups read; the scene copies back `regalo` and `bombas`.
struct ConfigEspeciales {
  std::array<int, 9> deshabilitado{};                  // kinds 1..8; above 0 switched off
  std::array<int, 6> valorllenado{0, 1, 1, 2, 2, 3};   // meter fill by booster level 1..5
  int probabilidadespecial = 140;
  std::array<int, 11> regalo{};                        // gift level per kind 1..8
  int bombas = 0;                                      // paid bombs in stock
  int levelcompleto = 0;
  int idioma = 1;
};

class Nucleo {
 public:
  Nucleo(const AjustesNivel& ajustes, ConfigEspeciales config);

  void conecta(Ronda& ronda) { ronda_ = &ronda; }
  bool conectado() const { return ronda_ != nullptr; }
  Ronda& ronda() { return *ronda_; }
  EstadoRonda& estado() { return ronda_->estado(); }
  Scheduler& reloj() { return ronda_->programador(); }
  Random& rng() { return ronda_->rng(); }
  std::int64_t ahora() const { return ronda_->ahora(); }

  int unlock(int k) const { return ajustes_.unlock[std::size_t(k)]; }
  bool sinEspeciales() const { return ajustes_.noep != 0; }
  const AjustesNivel& ajustes() const { return ajustes_; }
  ConfigEspeciales& config() { return cfg_; }
  const ConfigEspeciales& config() const { return cfg_; }

  // The strength a kind fires at: its gift level while a gift waits, else the booster.
  int nivel(int k) const;
  // The same, using the gift up.
  int tomaNivel(int k);

  // Sequences are counted: `especialactivo` stays on until the last running one ends.
  // Every start raises the one quiet flag; every end lowers it `silencio` ms later,
  // whatever started since.
  void empieza();
  void termina(int silencio);
  int enMarcha() const { return enMarcha_; }

  int& lleno(int k) { return lleno_[std::size_t(k)]; }
  int lleno(int k) const { return lleno_[std::size_t(k)]; }

  void emite(EventoEspecial e);
  std::vector<EventoEspecial> tomaEventos();
  const std::vector<EventoEspecial>& eventos() const { return eventos_; }

  // Helpers the sequences share.
  // On `canal`, or on `respaldo` while `canal` is busy.
  void sonido(int canal, const char* archivo, int respaldo = 0) {
    emite({.kind = Efecto::Sonido, .a = canal, .b = respaldo, .texto = archivo});
  }
  void ocultaBarras(int ms);
  void destella() { emite({.kind = Efecto::FondoDestella}); }
  // Clears a random cell: column and row each from 1 to 7.
  void limpiaAlAzar();

 private:
  AjustesNivel ajustes_;
  ConfigEspeciales cfg_;
  Ronda* ronda_ = nullptr;
  int enMarcha_ = 0;
  std::array<int, 9> lleno_{};
  std::vector<EventoEspecial> eventos_;
  std::size_t entregados_ = 0;
};

}  // namespace tovik::play::especiales
