// Police coins: the siren while they are on the board, and the count at time-up with
// its penalty by mode (or the arrest, which the scene carries out).
#include "play/model/partida.hpp"

namespace tovik::play {

// Sounds the siren after 10 s and begins the ticks one second later. The chain renews itself, so
// arm it once per round.
void Partida::armaSirena() {
  ronda_.programador().after(10000, [this] {
    emite({.kind = Suceso::SirenaSuena});
    ronda_.programador().after(1000, [this] { tickSirena(); });
  });
}

void Partida::tickSirena() {
  ronda_.programador().after(1000, [this] { tickSirena(); });
  // Every tick sweeps, but only the 24th sounds the siren.
  if (++ticksSirena_ == 24) {
    emite({.kind = Suceso::SirenaSuena});
    // with ten seconds or less left the next sounding would come 34 s later
    ticksSirena_ = estado().segundosronda <= 10 ? -10 : 0;
  }
  emite({.kind = Suceso::SirenaBarre});
}

// Counts the police coins, plays one badge after another and then picks the outcome: five or more
// lead to the arrest, one to four to penaliza(), and none ends the round at once.
void Partida::cuentaPolicias() {
  vinoDePolicia_ = true;
  int n = 0;
  std::vector<Celda> placas;
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r)
      if (ronda_.tablero().at(c, r).esPolicia()) placas.push_back({c, r});
  n = int(placas.size());
  emite({.kind = Suceso::CuentaEmpieza, .a = n});
  emite({.kind = Suceso::ContadorPolicia, .texto = "    X 0 = -0 " + unidadPolicia()});
  auto& s = ronda_.programador();
  for (int k = 1; k <= n; ++k) {
    const Celda x = placas[std::size_t(k - 1)];
    // Badge k grows at 700 * k ms and flies off 500 ms later, so the second starts at 1400 and
    // flies at 1900.
    s.after(700 * k, [this, x, k] { emite({.kind = Suceso::PlacaCrece, .c = x.c, .r = x.r, .a = k}); });
    s.after(700 * k + 500, [this, k] {
      const std::string cuenta = std::to_string(k);
      emite({.kind = Suceso::PlacaVuela, .a = k, .texto = "x " + cuenta + " = -" + cuenta + "0%" + unidadPolicia()});
    });
  }
  if (n >= 5) {
    // The arrest step is not a timer of the round: leaving the scene must not skip it.
    const int espera = 710 * n + 2000;
    arrestoEn_ = ronda_.ahora() + espera;
    emite({.kind = Suceso::Arresto, .a = espera});
  } else if (n >= 1) {
    // With three coins the penalty starts at 3100 ms, after the last badge has flown at 2600.
    s.after(1000 + 700 * n, [this, n] { penaliza(n); });
  } else {
    finalRonda();
  }
}

// Takes a tenth per police coin from the figure the mode plays for. Each path reaches finalRonda()
// once, either here or at the end of the counter or combo steps.
void Partida::penaliza(int n) {
  EstadoRonda& e = estado();
  auto& s = ronda_.programador();
  switch (ronda_.ajustes().fila.modo) {
    case 1:
    case 2: {
      const bool dinero = ronda_.ajustes().fila.modo == 1;
      const std::int64_t v = dinero ? e.dineroronda : e.monedasronda;
      // With 2500 and three police coins p is 750. The start value and p are fixed here, so all
      // ten steps count down from the same figures.
      const std::int64_t p = redondea(double(v) * n / 10.0);
      for (int k = 1; k <= 10; ++k) s.after(100 * k, [this, dinero, v, p, k] { pasoContador(dinero, v, p, k); });
      return;
    }
    case 3:
      // A combo of 2 or less is left alone; 10 with three police coins loses 3.
      if (e.losmultiples > 2) {
        quitaCombo(int(redondea(e.losmultiples * n / 10.0)), n);
        return;
      }
      finalRonda();
      return;
    default:
      // Streaks up to 6 are spared; one of 10 with three police coins drops to 7.
      if (e.RACHAMASLARGA > 6) {
        e.RACHAMASLARGA -= int(redondea(e.RACHAMASLARGA * n / 10.0));
        emite({.kind = Suceso::TableroOculto});
      }
      finalRonda();
      return;
  }
}

void Partida::pasoContador(bool dinero, std::int64_t inicial, std::int64_t p, int k) {
  EstadoRonda& e = estado();
  std::int64_t muestra = redondea(double(inicial) - double(k) * double(p) / 10.0);
  if (k == 10) {
    // Earlier steps only show a figure: from 2500 with p = 750, step 4 shows 2200. The last one
    // stores the exact result, free of step rounding.
    muestra = inicial - p;
    (dinero ? e.dineroronda : e.monedasronda) = muestra;
  }
  emite({.kind = dinero ? Suceso::Dinero : Suceso::Monedas, .valor = muestra});
  if (k < 10) return;
  emite({.kind = Suceso::TableroOculto});
  finalRonda();
}

void Partida::quitaCombo(int quedan, int n) {
  if (quedan <= 0) {
    emite({.kind = Suceso::TableroOculto});
    finalRonda();
    return;
  }
  // Lowers the combo one at a time so that cambiaTaarget() runs after each loss; the call with
  // nothing left hides the board and ends the round.
  ronda_.programador().after(n, [this, quedan, n] {
    --estado().losmultiples;
    ronda_.cambiaTaarget();
    quitaCombo(quedan - 1, n);
  });
}

}  // namespace tovik::play
