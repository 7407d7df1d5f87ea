// Board model speed: every valid move on a full board, one full scan, and a 61-second
// round of random valid moves with their cascades run as fast as the scheduler allows.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/random.hpp"
#include "play/model/hints.hpp"
#include "play/model/round.hpp"

namespace {

using namespace tovik::play;

AjustesNivel siete() {
  AjustesNivel a;
  a.fila.modo = 1;
  a.fila.target = 16000;
  a.fila.vcolores = 7;
  return a;
}

// A settled 7-colour board straight from creation.
Tablero tableroDePrueba(std::uint64_t seed) {
  tovik::Random rng(seed);
  Ronda r(siete(), FilaNivel{}, rng);
  r.advance(3000);
  return r.tablero();
}

void BM_TodasLasJugadas(benchmark::State& state) {
  const Tablero t = tableroDePrueba(42);
  std::size_t n = 0;
  for (auto _ : state) {
    auto lista = buscaPistas(t);
    n = lista.size();
    benchmark::DoNotOptimize(lista.data());
  }
  state.counters["moves"] = double(n);
}
BENCHMARK(BM_TodasLasJugadas);

void BM_EscaneoCompleto(benchmark::State& state) {
  const Tablero t = tableroDePrueba(42);
  for (auto _ : state) {
    int lineas = 0;
    recorreLineas(t, [&](int, int, bool) { ++lineas; });
    benchmark::DoNotOptimize(lineas);
  }
}
BENCHMARK(BM_EscaneoCompleto);

// One round: a valid move every 100 ms of model time (a shuffle when none is left),
// the clock's police catch every second, until 61 s of model time have passed.
void BM_Ronda61s(benchmark::State& state) {
  constexpr std::int64_t kRonda = 61000;
  const int dirC[] = {0, 0, 1, 0, -1}, dirR[] = {0, -1, 0, 1, 0};
  std::uint64_t seed = 1;
  long long monedas = 0, rondas = 0;
  for (auto _ : state) {
    tovik::Random rng(seed), dados(seed * 31);
    ++seed;
    Ronda r(siete(), FilaNivel{}, rng);
    r.advance(6000);
    r.entraTablero();
    r.estado().PUEDEPISTA = true;
    r.relojPistas(6);
    const std::int64_t fin = r.ahora() + kRonda;
    std::int64_t proxima = r.ahora(), reloj = r.ahora() + 1000;
    while (r.ahora() < fin) {
      if (r.ahora() >= reloj) {
        r.capturaPoliciasAbajo();
        reloj += 1000;
      }
      if (r.ahora() >= proxima) {
        const auto pistas = r.buscaPistas();
        if (!pistas.empty()) {
          const Pista p = pistas[dados.below(std::uint32_t(pistas.size()))];
          if (p.codigo >= 1 && p.codigo <= 4) {
            r.tocaMoneda(p.c, p.r, Fase::began);
            r.tocaMoneda(p.c + dirC[p.codigo], p.r + dirR[p.codigo], Fase::began);
          }
        } else {
          r.pulsaBarajar();
        }
        proxima = r.ahora() + 100;
      }
      // Straight to the next scheduled step, the next move or the next clock tick.
      std::int64_t siguiente = std::min({proxima, reloj, fin});
      if (const std::int64_t paso = r.programador().nextAt(); paso >= 0) siguiente = std::min(siguiente, paso);
      r.advance(siguiente - r.ahora());
    }
    monedas += r.estado().monedasronda;
    ++rondas;
    benchmark::DoNotOptimize(r.estado().dineroronda);
  }
  state.counters["coins_per_round"] = double(monedas) / double(rondas);
  // How many times faster than the 61 s a player would take.
  state.counters["x_real_time"] = benchmark::Counter(double(rondas) * 61.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Ronda61s)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
