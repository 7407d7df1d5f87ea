/*
 * Turns the stored arrest time into a countdown that reprices bail every second, and ends the
 * arrest by payment, by the count running out or on arrival. The caller carries the price from the
 * countdown into the dialog and on to the payment, and only pagarFianza takes money.
 */
#include "flow/rules/arresto.hpp"

#include "shell/data/formato.hpp"

namespace tovik::flow {

std::optional<CuentaArresto> CuentaArresto::alLlegar(const Game& game, std::int64_t ahora) {
  const std::int64_t fecha = game.fechaarresto.value_or(0);
  if (fecha == 0) return std::nullopt;
  const std::int64_t e = ahora - fecha;
  if (e < 0 || e >= kTiempoCarcel) return std::nullopt;
  const int minutosCumplidos = int(e / 60);
  // Seconds start at up to 60 because tick subtracts before it shows anything. With 125 s served,
  // 2 minutes are complete, giving 7 and 55: the 475 s left.
  return CuentaArresto(9 - minutosCumplidos, 60 - int(e - 60 * minutosCumplidos));
}

bool CuentaArresto::tick() {
  if (cumplido_) return false;
  segundos_ -= 1;
  const int segundosMostrados = segundos_;  // 0 to 59 after the step
  texto_ = std::to_string(minutos_) + ":" + (segundosMostrados < 10 ? "0" : "") + std::to_string(segundosMostrados);
  // At 9:59 this gives 1,800 + 236 = 2,036 coins. A minute is worth 200 but 59 seconds are worth
  // 236, so the price steps up from 1,800 at 9:00 to 1,836 at 8:59.
  precioMonedas_ = std::int64_t(minutos_) * 200 + std::int64_t(segundosMostrados) * 4;
  precioBilletes_ = std::int64_t(minutos_) * 10000 + std::int64_t(segundosMostrados) * 50;
  // Rolls over only after text and prices are set, so 9:00 is shown before the pair becomes 8 and
  // 60. Rolling past minute 0 ends the count.
  if (segundos_ == 0) {
    segundos_ = 60;
    minutos_ -= 1;
    if (minutos_ < 0) cumplido_ = true;
  }
  return cumplido_;
}

std::string CuentaArresto::texto() const { return texto_; }

bool pagarFianza(Game& game, Fianza fianza, std::int64_t precio) {
  if (!game.arrestado.value_or(false) || precio <= 0) return false;
  // A reference, so the subtraction below charges the game's own balance; riqueza is not reduced
  // when bills pay.
  std::int64_t& saldo = fianza == Fianza::Monedas ? game.coins : game.totalfortuna;
  if (saldo < precio) return false;
  saldo -= precio;
  game.arrestado = false;
  game.fechaarresto = 0;
  return true;
}

void terminarPorCuenta(Game& game) { game.arrestado = false; }

void terminarAlLlegar(Game& game) {
  game.arrestado = false;
  game.fechaarresto = 0;
}

std::string etiquetaMonedas(std::int64_t precio, int idioma) {
  return formato(precio) + std::string(kUnidadMonedas(idioma));
}

std::string etiquetaBilletes(std::int64_t precio, int idioma) {
  return "$" + formato(precio) + std::string(kUnidadBilletes(idioma));
}

DialogoFianza dialogoFianza(const Game& game, Fianza fianza, std::int64_t precio) {
  const bool ingles = game.idioma == 2;
  const bool monedas = fianza == Fianza::Monedas;
  const std::int64_t saldo = monedas ? game.coins : game.totalfortuna;
  const std::string cifra = formato(precio);
  DialogoFianza d;
  d.titulo = ingles ? "CONFIRM" : "CONFIRMAR";
  // An exact balance is enough, the same test pagarFianza repeats on payment.
  if (saldo >= precio) {
    d.confirmar = true;
    if (ingles) {
      d.texto = "Sure you want to pay " + cifra + (monedas ? " TCoins" : " TBills") + " for your liberty?";
      d.boton1 = "YES";
    } else {
      d.texto = "Seguro deseas pagar " + cifra + (monedas ? " TMonedas" : " TBilletes") + " por tu libertad?";
      d.boton1 = "SI";
    }
    d.boton2 = "NO";
    return d;
  }
  if (ingles) {
    d.texto = std::string("Not enough ") + (monedas ? "TMonedas" : "TBills") + " to pay your bail of " + cifra +
              " you must wait a little!";
  } else {
    d.texto = std::string("No tienes ") + (monedas ? "TMonedas" : "TBilletes") +
              " suficientes para pagar tu fianza de " + cifra + " debes esperar un poco!";
  }
  d.boton1 = "OK";
  return d;
}

}  // namespace tovik::flow
