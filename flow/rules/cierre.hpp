#pragma once
// The round-end tally's values and credit: eight amounts (round, businesses, can bonus,
// luxuries, in coins and bills), the pass decision, the records, and the credit of the
// record in one step.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "flow/rules/texto.hpp"
#include "shell/data/game.hpp"
#include "shell/data/objetivos.hpp"

namespace tovik::flow {

// The tally's own can tables by can number 1..6 (`lata` - 1). They differ from the play
// scene's pass test on purpose: each keeps its own.
inline constexpr std::array<double, 6> kMlatas{0, 0.5, 0, 1, 2, 4};
inline constexpr std::array<std::int64_t, 6> kRlatas{0, 0, 0, 1500, 5000, 25000};

// What the play scene hands over at time-up.
struct Ronda {
  std::int64_t billetes = 0;
  std::int64_t monedas = 0;
  int combos = 0;
  int racha = 0;  // longest streak
  int modo = 1;
  std::int64_t target = 0;
  bool pasado = false;  // the play scene's pass test
};

// The eight values in column order: coins 1-4 (round, businesses, can, luxuries), then
// bills 5-8 in the same columns; C and B are their sums.
struct Valores {
  std::array<std::int64_t, 8> v{};
  std::int64_t monedas = 0;   // C
  std::int64_t billetes = 0;  // B
};

struct Credito {
  bool pasado = false;
  std::optional<std::int64_t> valor;  // hand-over value for the quote screen
  std::int64_t monedas = 0;           // coins credited
  std::int64_t billetes = 0;          // bills credited (0 after a failure)
  std::array<bool, 4> records{};      // records beaten: coins, bills, combos, streak
  objetivos::Llamada calculo;         // the call to make right after the credit
};

class Cierre {
 public:
  Cierre(const Game& game, const Ronda& ronda);

  const Valores& valores() const { return valores_; }
  // A mode 3 or 4 round whose count reached the target passes here even when the play
  // scene said otherwise; never the reverse.
  bool pasado() const { return pasado_; }
  // Before the credit: bills (mode 1), coins (mode 2), combos (3), longest streak (4).
  std::optional<std::int64_t> valor() const { return valor_; }
  // The records the totals beat against the record as it is now (for the badges).
  std::array<bool, 4> recordsBatidos(const Game& game) const;
  // The objective bar after a failure: the round's own amount over the target, 0..1.
  double fraccion() const;

  // The whole credit at once: after a pass the level, `ValorASubir`, bills, coins and
  // records; after a failure coins and records only (`record[2]` still takes the bills
  // total). A second call changes nothing and returns the first credit.
  Credito acreditar(Game& game);

 private:
  Ronda ronda_;
  Valores valores_;
  bool pasado_ = false;
  std::optional<std::int64_t> valor_;
  std::optional<Credito> credito_;
};

inline constexpr Par kColumnas[4] = {
    {"Partida", "Round"}, {"Negocios", "Business"}, {"Bonos Lata", "Bonus Cans"}, {"Lujos", "Luxury"}};
inline constexpr Par kTotalMonedas{"TMONEDAS", "TCOINS"};
inline constexpr Par kTotalBilletes{"TBILLETES", "TBILLS"};
inline constexpr Par kLineaCombos{"# Combos: ", "# Combos: "};
inline constexpr Par kLineaRacha{"Racha más larga: ", "Longest Streak: "};

// A count-up at tick n of 30 (1-based): floor(v / divisor) x n, and v itself at the last
// tick, so an amount below the divisor shows 0 until then. The columns divide by 30, the
// totals by 32.
std::int64_t cuentaAscendente(std::int64_t v, int tick, int divisor);
inline constexpr int kTicksCuenta = 30;
// A failure's total draining at tick n (0: v itself): down by floor(v / 32) a tick, and
// 0 from the 29th tick on or once it would go below 0.
std::int64_t drenaje(std::int64_t v, int tick);

// The bar's text after the outcome.
std::string_view textoResultado(int modo, bool pasado, int idioma);
// The record badge image by language.
inline constexpr Par kImagenRecord{"nuevorecord.png", "newrecord.png"};

}  // namespace tovik::flow
