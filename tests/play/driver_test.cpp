// Seeded random play with the board's invariants checked after every step.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "board_fixture.hpp"

namespace tovik::play {
namespace {

using testing::Mesa;

// The ASSERT macros leave only this helper, not the test that called it, so the caller has to look
// at HasFatalFailure afterwards.
void invariantes(const Ronda& r, const char* donde) {
  SCOPED_TRACE(donde);
  int cuarenta = 0;
  for (int c = 1; c <= 7; ++c)
    for (int f = 1; f <= 7; ++f) {
      const Moneda& m = r.tablero().at(c, f);
      ASSERT_GE(m.tipo, 1);
      ASSERT_LE(m.tipo, 9);
      cuarenta += 1;
      // A held cell is being cleared or is in a swap, never held for nothing.
      ASSERT_TRUE(!m.ready || m.efecto || m.cambio) << c << "," << f;
      // A swap holds its cell exactly once. A higher count would mean that something else had
      // taken the cell in the middle of the swap.
      ASSERT_TRUE(!m.cambio || m.ready == 1) << c << "," << f;
      ASSERT_EQ(m.esPolicia(), m.tipo == kPolicia) << c << "," << f;
    }
  ASSERT_EQ(cuarenta, 49);
  // Covers the ring next to the grid on all four sides, and from the outermost ring the row -2 and
  // the column 10.
  for (int k = -2; k <= 10; ++k)
    for (Celda s : {Celda{k, 0}, Celda{k, 8}, Celda{0, k}, Celda{8, k}, Celda{k, -2}, Celda{10, k}})
      ASSERT_EQ(r.tablero().at(s.c, s.r).tipo, kCentinela);
  ASSERT_EQ(testing::policiasEnTablero(r), r.estado().totalpolicias);
  // The counter is exactly 49 on a settled board, as checked further down; in mid-play it may only
  // be higher.
  ASSERT_GE(r.estado().ready, 49);
}

struct Variante {
  const char* nombre;
  AjustesNivel ajustes;
  bool poderes = false;
};

// Stand-ins for the power-up rules: one new coin in ten carries a kind, and a removed
// one clears its four neighbours, as the smallest bomb does.
Ganchos poderes() {
  Ganchos g;
  g.sorteoEspecial = [](Ronda& r) {
    // A draw of 1 to 7 is itself the kind, so 5 gives {5, true} and 40 gives {0, false}.
    const int d = r.rng().range(1, 70);
    return SorteoEspecial{d <= 7 ? d : 0, d <= 7};
  };
  g.efectoEspecial = [](Ronda& r, const Moneda&, int c, int f) {
    // Put off to the scheduler, so the neighbours are not cleared from inside the removal that is
    // still calling this hook. At an edge one neighbour is a border cell, which recogeMoneda has
    // to accept.
    r.programador().after(0, [&r, c, f] {
      for (Celda v : {Celda{c + 1, f}, Celda{c - 1, f}, Celda{c, f + 1}, Celda{c, f - 1}}) r.recogeMoneda(v.c, v.r);
    });
  };
  return g;
}

std::vector<Variante> variantes() {
  std::vector<Variante> v;
  v.push_back({"plain", testing::ajustesPlanos()});
  AjustesNivel policia = testing::ajustesPlanos(2, 300);
  policia.fila.vcolores = 6;
  policia.fila.policia = 4;
  // Row and column pairs. Two police side by side in row 1 are allowed; a third in line would get
  // the row rejected.
  policia.fila.limitepolicia = {1, 1, 1, 2, 4, 4, 6, 7};
  v.push_back({"police", policia});
  AjustesNivel piedras = testing::ajustesPlanos(4, 10);
  piedras.fila.dificultad[2] = 8;
  piedras.fila.dificultad[3] = 4;
  piedras.fila.piedras = {3, 3, 3, 4, 6, 1, 7, 7};
  piedras.fila.policia = 2;
  piedras.fila.limitepolicia = {2, 5, 5, 5};
  v.push_back({"stones", piedras});
  AjustesNivel pocos = testing::ajustesPlanos(3, 3);
  pocos.fila.vcolores = 3;  // cascades everywhere
  v.push_back({"three colours", pocos});
  AjustesNivel conPoderes = testing::ajustesPlanos();
  for (int k = 1; k <= 7; ++k) conPoderes.unlock[std::size_t(k)] = 1;
  conPoderes.fila.policia = 3;
  conPoderes.fila.limitepolicia = {1, 4, 3, 3, 6, 2};
  v.push_back({"power-ups", conPoderes, true});
  return v;
}

TEST(Conductor, RandomPlayKeepsTheBoardWhole) {
  // Indexed by hint code: 1 up, 2 right, 3 down, 4 left. Entry 0 only fills the gap.
  const int dirC[] = {0, 0, 1, 0, -1}, dirR[] = {0, -1, 0, 1, 0};
  for (const Variante& var : variantes())
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(std::string(var.nombre) + " seed " + std::to_string(seed));
      Mesa m(var.ajustes, seed, var.poderes ? poderes() : Ganchos{});
      Ronda& r = *m;
      r.entraTablero();
      r.estado().PUEDEPISTA = true;
      r.relojPistas(6);
      // The player's choices have their own random source, so they use up no numbers from the
      // board's.
      Random dados(seed * 977);
      std::int64_t reloj = r.ahora() + 1000;
      // Advances in pieces so that the police capture runs on each full second. With the time at
      // 950 and the next second at 1000, avanza(120) goes 50 ms, captures, then goes the last 70
      // ms to 1070.
      auto avanza = [&](std::int64_t ms) {
        const std::int64_t fin = r.ahora() + ms;
        for (; reloj <= fin; reloj += 1000) {
          r.advance(reloj - r.ahora());
          r.capturaPoliciasAbajo();
        }
        r.advance(fin - r.ahora());
      };
      for (int paso = 0; paso < 600; ++paso) {
        const std::uint32_t d = dados.below(100);
        if (d < 45) {
          const auto pistas = r.buscaPistas();
          if (!pistas.empty()) {
            const Pista p = pistas[dados.below(std::uint32_t(pistas.size()))];
            // Code 5 names no direction, so there is no second cell to touch.
            if (p.codigo >= 1 && p.codigo <= 4) {
              r.tocaMoneda(p.c, p.r, Fase::began);
              avanza(dados.range(0, 60));
              // The second touch is either a new tap or a drag, so both ways of swapping are
              // played.
              r.tocaMoneda(p.c + dirC[p.codigo], p.r + dirR[p.codigo], dados.below(2) ? Fase::began : Fase::moved);
            }
          }
        } else if (d < 75) {
          r.tocaMoneda(dados.range(1, 7), dados.range(1, 7), Fase(dados.below(4)));
        } else if (d < 78) {
          r.pulsaBarajar();
        } else if (d < 81) {
          r.estado().tablerodetenido ? r.reanuda() : r.pausa();
        } else if (d < 85) {
          // The range 0 to 8 takes in border cells as well as the grid.
          r.recogeMoneda(dados.range(0, 8), dados.range(0, 8));  // as a power-up would
        } else if (d < 87) {
          r.damePista(int(dados.range(1, 10)));
        }
        // Steps this short often let the next action fall inside a swap or clear that is still
        // running.
        avanza(dados.range(0, 150));
        invariantes(r, "after a step");
        EXPECT_EQ(r.totalPistas(), testing::mirasVivas(r)) << "the sight counter left the sights on screen";
        if (::testing::Test::HasFatalFailure()) {
          // With VOLCADO set in the environment, the whole event list is printed before the test
          // gives up.
          if (std::getenv("VOLCADO"))
            for (const Event& e : r.eventos())
              std::printf("%lld k%d %d,%d %d,%d a%d b%d\n", (long long)e.t, int(e.kind), e.c, e.r, e.c2, e.r2, e.a, e.b);
          return;
        }
        // After each 50 steps the board gets up to 20 seconds to come to rest. A paused round is
        // resumed first, since the check for lines is meant for a live board.
        if (paso % 50 == 49) {
          if (r.estado().tablerodetenido) r.reanuda();
          avanza(1000);
          for (int t = 0; t < 20000 && !r.tableroAsentado(); t += 50) avanza(50);
          ASSERT_TRUE(r.tableroAsentado()) << "a cell or column stayed held";
          EXPECT_TRUE(r.revisaTableroS().empty()) << "a settled live board holds a line";
          EXPECT_EQ(r.estado().ready, 49);
        }
      }
    }
}

}  // namespace
}  // namespace tovik::play
