#pragma once
// The shop's purchases on the record: buying and reselling businesses and luxuries,
// houses, booster steps and the full booster's switch, stages and cans, with the
// refusals and what they lack. Funds are tested here, after the player confirmed; a
// refusal changes nothing. The screen draws what each call reports and runs the
// objective check the result asks for. Whole numbers only.
#include <cstdint>

#include "shell/data/game.hpp"

namespace tovik::shop {

enum class Resultado {
  Hecho,         // bought, resold, upgraded, selected or switched
  Faltan,        // too few bills or coins: `faltan` says how many
  NecesitaCasa,  // a luxury above what the houses admit
  SinCambio,     // nothing to do (the selected item again, a full house row, ...)
};

// What a booster step did.
enum class PasoVentaja { Desbloqueo, Mejora, Completa, Apagada, Encendida };

struct Efecto {
  Resultado resultado = Resultado::SinCambio;
  std::int64_t precio = 0;  // what was (or would have been) charged
  std::int64_t faltan = 0;  // price minus what the player holds, when refused
  bool negocioComprado = false;  // run the business objectives
  bool desbloqueo = false;       // run the everything-unlocked objective
  PasoVentaja paso = PasoVentaja::Desbloqueo;  // boosters only
  bool hecho() const { return resultado == Resultado::Hecho; }
};

// Income the owned businesses and luxuries add to every round's tally (cans aside).
struct Ingreso {
  std::int64_t billetes = 0;
  std::int64_t monedas = 0;
};

// What the exchange's counters show at tick t (1..10) of the count from `desde` by
// `cambio` (negative for the bills): the amount over 10 - t, rounded half up, and at
// the last tick the total.
std::int64_t cuentaCambio(std::int64_t desde, std::int64_t cambio, int tick);

class Economia {
 public:
  explicit Economia(Game& game) : game_(game) {}

  // Brings a record from anywhere (an old file, a download) into the ranges the cards
  // index by: list lengths, booster levels 0..5, `fondo` 1..6, `lata` 2..7, `lacasa`
  // 0..3. Incomes are left as they are until a purchase recomputes them.
  void normalizar();

  // Businesses 1..5. Owned while its bills or coins per round are above 0.
  bool negocioPropio(int b) const;
  Efecto comprarNegocio(int b);
  Efecto revenderNegocio(int b);

  // Luxuries 1..15 and the three houses.
  bool lujoPropio(int n) const;
  Efecto comprarLujo(int n);
  Efecto revenderLujo(int n);
  // The next house's price; 0 once all three are owned.
  std::int64_t precioCasa() const;
  Efecto comprarCasa();

  // Boosters 1..8: unlock, upgrade, and at the top level the on/off switch.
  int nivelVentaja(int k) const;
  Efecto ventaja(int k);

  // Stages and cans 1..6: select an unlocked one, buy a locked one (which selects it).
  Efecto escenario(int i);
  Efecto lata(int i);

  // Extras: bills for coins by exchange row 1..3, and the two one-time social rewards
  // (true when this call paid it: a reward already paid is never paid again).
  Efecto cambiar(int fila);
  bool premioSeguir();
  bool premioTweet();

  Ingreso ingresoRonda() const;

 private:
  // `lujosM` and `lujosB` from `lujoslista` alone, so no earlier mismatch survives.
  void recontarLujos();
  Efecto desbloqueable(std::vector<int>& flags, int i, std::int64_t precio, int& seleccion, int guardado);

  Game& game_;
};

}  // namespace tovik::shop
