// Chains of clears, the streak pay, the double-line bonus and the goal during play.
#include <algorithm>

#include "play/model/round.hpp"
#include "play/model/scoring.hpp"

namespace tovik::play {

// While a chain is open, further calls are ignored; growth in monedasronda is what lengthens it.
// With monedasronda at 40 and n of 3, the chain starts with oldcombo 3 and its mark at 43.
void Ronda::combosFunction(int n) {
  if (e_.HAYCOMBO) return;
  e_.oldcombo = n;
  e_.actualcombo = e_.monedasronda + n;  // the first coin is already counted
  e_.HAYCOMBO = true;
  sched_.after(600, [this] { chequeaCombo(); });
}

// A look that finds monedasronda past the mark adds the difference and waits another 600 ms; the
// first look without growth closes the chain. From oldcombo 3 and mark 43, a count of 47 makes 7,
// and if it stays at 47 the next look pays 7 plus largoExtra.
void Ronda::chequeaCombo() {
  if (e_.monedasronda > e_.actualcombo) {
    e_.oldcombo += e_.monedasronda - e_.actualcombo;
    e_.actualcombo = e_.monedasronda;
    sched_.after(600, [this] { chequeaCombo(); });
    return;
  }
  const long long cuenta = e_.oldcombo;
  e_.HAYCOMBO = false;
  e_.actualcombo = 0;
  if (cuenta >= 7) pagaRacha(int(cuenta) + aj_.reglas.largoExtra);
}

// Streaks and double lines can both reach the goal, so pasonivel lets the event out once, and a
// finished round can no longer pass.
void Ronda::pruebaMeta() {
  if (e_.finronda || e_.pasonivel) return;
  e_.pasonivel = true;
  e_.NADAMAS = true;
  emit({.kind = EventKind::GoalReached});
}

void Ronda::pagaRacha(int largo) {
  const FilaNivel& f = aj_.fila;
  if (aj_.reglas.cuentaMetas) {
    ++e_.losmultiples;
    if (largo > e_.RACHAMASLARGA) e_.RACHAMASLARGA = largo;
    // The length compared here already includes largoExtra.
    if (f.modo == 4 && largo >= e_.UNSOLOCOMBO) pruebaMeta();
    if (f.modo == 3) {
      TextoObjetivo t = textoObjetivo(3, e_.multiplescombos, e_.losmultiples, aj_.idioma, true);
      emit({.kind = EventKind::TargetText, .a = t.color, .texto = t.texto});
      if (e_.losmultiples >= e_.multiplescombos) pruebaMeta();
    }
  }
  if (aj_.reglas.pagaBonos) {
    e_.dineroronda += largo * 250LL;
    contadores();
    e_.monedasronda += largo;  // after the chain has closed: these start no chain
    contadores();
  }
  const bool enJuego = !e_.finronda && !e_.tablerodetenido;
  if (aj_.reglas.segundosBono) {
    // one second in every state; the rest, with its label, only during play
    ++e_.segundosronda;
    if (enJuego) {
      // A streak of 14 gives k = 2, which with the second above makes 3, while the label shows
      // these 2.
      const int k = std::max(1, largo / 7);
      e_.segundosronda += k;
      emit({.kind = EventKind::SecondsAdded, .a = k, .texto = "+" + std::to_string(k) + "seg"});
    }
  }
  emit({.kind = EventKind::StreakPaid, .a = largo, .b = largo * 250, .ms = 2000,
        .texto = enJuego ? textoRacha(largo, aj_.idioma) : std::string()});
  if (enJuego && aj_.noep == 0 && !e_.NOESPECIALES && g_.barraTaladro) g_.barraTaladro(*this, largo * 0.25);
}

// With n of 5 this pays $ 1,250. Unlike a streak it adds no coins to monedasronda, and
// barraTaladro is called whether or not play is on.
void Ronda::comboX2(int n) {
  if (aj_.noep == 0 && !e_.NOESPECIALES && g_.barraTaladro) g_.barraTaladro(*this, n);
  if (aj_.reglas.pagaBonos) {
    e_.dineroronda += n * 250LL;
    contadores();
  }
  const bool enJuego = !e_.finronda && !e_.tablerodetenido;
  emit({.kind = EventKind::ComboX2, .a = n * 250, .ms = 1500,
        .texto = enJuego ? "COMBO X2 + $ " + formato(n * 250LL) : std::string()});
  if (aj_.reglas.segundosBono && enJuego) {
    ++e_.segundosronda;
    emit({.kind = EventKind::SecondsAdded, .a = 1, .texto = "+1"});
  }
  if (aj_.fila.modo == 3 && aj_.reglas.cuentaMetas) {
    ++e_.losmultiples;
    TextoObjetivo t = textoObjetivo(3, e_.multiplescombos, e_.losmultiples, aj_.idioma, true);
    emit({.kind = EventKind::TargetText, .a = t.color, .texto = t.texto});
    if (e_.losmultiples >= e_.multiplescombos) pruebaMeta();
  }
}

// Leaves rehecho false, so modo 3 gets two blanks before the count.
void Ronda::cambiaTaarget() {
  TextoObjetivo t = textoObjetivo(aj_.fila.modo, aj_.fila.target, e_.losmultiples, aj_.idioma);
  emit({.kind = EventKind::TargetText, .a = t.color, .texto = t.texto});
}

}  // namespace tovik::play
