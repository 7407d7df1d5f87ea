#pragma once
// The jail: 600 s of the device clock from `fechaarresto`, counted down second by
// second, with a bail in coins or bills whose price falls with the time left.
#include <cstdint>
#include <optional>
#include <string>

#include "flow/rules/texto.hpp"
#include "shell/data/game.hpp"

namespace tovik::flow {

inline constexpr std::int64_t kTiempoCarcel = 600;

// The countdown of the arrest screen, built on arrival.
class CuentaArresto {
 public:
  // Nothing when the arrest is already over on arrival: no `fechaarresto`, 600 s or
  // more served, or a clock set back before the arrest (counted as served).
  static std::optional<CuentaArresto> alLlegar(const Game& game, std::int64_t ahora);

  // One second of the countdown; true when this tick ends the arrest (it shows 0:00).
  bool tick();

  std::string texto() const;  // "9:59", "0:07"
  std::int64_t precioMonedas() const { return precioMonedas_; }
  std::int64_t precioBilletes() const { return precioBilletes_; }
  bool cumplido() const { return cumplido_; }

 private:
  CuentaArresto(int minutos, int segundos) : minutos_(minutos), segundos_(segundos) {}
  int minutos_;
  int segundos_;  // 1 to 60 between ticks
  std::string texto_{"00:00"};
  std::int64_t precioMonedas_ = 0;
  std::int64_t precioBilletes_ = 0;
  bool cumplido_ = false;
};

enum class Fianza { Monedas, Billetes };

// Bail at confirmation, with the price of that moment, checked again against the
// balance (the price may have risen while the dialog was open). Paid: the balance is
// charged and the arrest cleared. Nothing is charged once the arrest has ended (a late
// answer of a dialog left open) nor at price 0 (before the first tick).
bool pagarFianza(Game& game, Fianza fianza, std::int64_t precio);

// The arrest ends at the tick that shows 0:00: free, `fechaarresto` left for the card.
void terminarPorCuenta(Game& game);
// Over on arrival: free and the arrest time cleared (the screen then saves).
void terminarAlLlegar(Game& game);

inline constexpr Par kTituloArresto{"BAJO ARRESTO!", "UNDER ARREST!"};
inline constexpr Par kLibreEn{"Libre en:", "Free in:"};
inline constexpr Par kPagarFianza{"Pagar Fianza", "Pay File"};
inline constexpr Par kUnidadMonedas{" TMonedas", " TCoins"};
inline constexpr Par kUnidadBilletes{" TBilletes", " TBills"};
inline constexpr std::string_view kCuentaInicial = "00:00";
inline constexpr std::string_view kEtiquetaMonedasInicial = "$TMonedas";
inline constexpr std::string_view kEtiquetaBilletesInicial = "$TBilletes";

// Button labels: "2,036 TMonedas", "$92,950 TBilletes".
std::string etiquetaMonedas(std::int64_t precio, int idioma);
std::string etiquetaBilletes(std::int64_t precio, int idioma);

struct DialogoFianza {
  std::string titulo;
  std::string texto;
  std::string boton1;
  std::optional<std::string> boton2;  // nothing: a notice with one button
  bool confirmar = false;
};
// The confirmation when the balance covers the price, else the shortfall notice.
DialogoFianza dialogoFianza(const Game& game, Fianza fianza, std::int64_t precio);

}  // namespace tovik::flow
