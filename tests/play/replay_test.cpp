#include <gtest/gtest.h>

#include <cstdio>

#include "board_fixture.hpp"

namespace tovik::play {
namespace {

enum class Accion { Toca, Barajar, Pausa, Reanuda };

struct Entrada {
  std::int64_t t;
  int c, r;
  Fase fase = Fase::began;
  Accion accion = Accion::Toca;
};

// A round of a combos level with police and colour-changing coins, played from the
// drop-in on: the scene's script, then the timed inputs.
std::uint64_t repite(const std::vector<Entrada>& entradas, std::size_t* cuantos = nullptr) {
  AjustesNivel a = testing::ajustesPlanos(3, 4);
  a.fila.policia = 2;
  a.fila.limitepolicia = {2, 2, 5, 6};
  a.fila.dificultad[2] = 5;
  a.unlock[1] = 2;
  Random rng(2026);
  Ronda r(a, FilaNivel{}, rng);
  r.advance(6000);
  r.entraTablero();
  r.estado().PUEDEPISTA = true;
  r.relojPistas(6);
  std::int64_t reloj = r.ahora() + 1000;
  auto hasta = [&](std::int64_t t) {
    // The clock's catch of row-7 police coins, once a second.
    for (; reloj <= t; reloj += 1000) {
      r.advance(reloj - r.ahora());
      r.capturaPoliciasAbajo();
    }
    r.advance(t - r.ahora());
  };
  for (const Entrada& e : entradas) {
    hasta(e.t);
    switch (e.accion) {
      case Accion::Toca: r.tocaMoneda(e.c, e.r, e.fase); break;
      case Accion::Barajar: r.pulsaBarajar(); break;
      case Accion::Pausa: r.pausa(); break;
      case Accion::Reanuda: r.reanuda(); break;
    }
  }
  hasta(32000);
  if (cuantos) *cuantos = r.eventos().size();
  return hashEvents(r.eventos());
}

const std::vector<Entrada> kEntradas = {
    {6752, 5, 3, Fase::began},
    {6792, 4, 3, Fase::began},
    {7347, 4, 6, Fase::began},
    {7387, 3, 6, Fase::began},
    {8206, 4, 6, Fase::began},
    {8246, 3, 6, Fase::moved},
    {8413, 3, 1, Fase::began},
    {8741, 1, 5, Fase::began},
    {8781, 1, 4, Fase::moved},
    {9348, 6, 5, Fase::began},
    {10107, 3, 5, Fase::began},
    {10147, 3, 4, Fase::began},
    {10360, 4, 5, Fase::began},
    {11027, 1, 6, Fase::began},
    {11067, 2, 6, Fase::began},
    {11813, 4, 1, Fase::began},
    {11853, 4, 2, Fase::moved},
    {12726, 5, 2, Fase::began},
    {12766, 4, 2, Fase::began},
    {13575, 3, 1, Fase::began},
    {13615, 2, 1, Fase::moved},
    {14510, 7, 2, Fase::began},
    {14550, 6, 2, Fase::began},
    {15450, 2, 3, Fase::began},
    {15490, 2, 2, Fase::began},
    {16195, 3, 2, Fase::began},
    {16235, 3, 3, Fase::moved},
    {16562, 6, 3, Fase::began},
    {16602, 6, 2, Fase::moved},
    {16763, 5, 4, Fase::began},
    {17655, 5, 4, Fase::began},
    {17695, 5, 3, Fase::moved},
    {17927, 5, 4, Fase::began},
    {17967, 5, 5, Fase::began},
    {18375, 5, 4, Fase::began},
    {18415, 5, 5, Fase::moved},
    {18591, 2, 3, Fase::began},
    {18631, 3, 3, Fase::moved},
    {19033, 5, 2, Fase::began},
    {19073, 5, 3, Fase::moved},
    {19840, 5, 4, Fase::began},
    {19880, 5, 3, Fase::moved},
    {20163, 5, 2, Fase::began},
    {20203, 6, 2, Fase::began},
    {20844, 5, 2, Fase::began},
    {20884, 6, 2, Fase::moved},
    {21497, 4, 2, Fase::began},
    {21537, 5, 2, Fase::moved},
    {21783, 3, 3, Fase::began},
    {21823, 4, 3, Fase::moved},
    {22422, 3, 3, Fase::began},
    {22462, 3, 4, Fase::moved},
    {22711, 5, 2, Fase::began},
    {22883, 3, 2, Fase::began},
    {23409, 5, 1, Fase::began},
    {23449, 6, 1, Fase::began},
    {24157, 5, 4, Fase::began},
    {24197, 5, 3, Fase::moved},
    {24508, 5, 5, Fase::began},
    {24901, 6, 1, Fase::began},
    {25698, 6, 7, Fase::began},
    {26597, 5, 1, Fase::began},
    {27308, 3, 4, Fase::began},
    {27902, 3, 5, Fase::began},
    {28791, 3, 3, Fase::began},
    {29466, 6, 3, Fase::began},
    {12050, 0, 0, Fase::began, Accion::Barajar},
    {20010, 0, 0, Fase::began, Accion::Pausa},
    {20600, 0, 0, Fase::began, Accion::Reanuda},
};

TEST(Repeticion, ASeedAndTimedInputsGiveTheSameEventLog) {
  std::size_t n = 0;
  const std::uint64_t h = repite(kEntradas, &n);
  EXPECT_EQ(h, repite(kEntradas));
  EXPECT_GT(n, 500u);
  // Frozen from a reference run: any change to the order of draws, steps or events
  // of a round shows here.
  EXPECT_EQ(h, 0xdca9d73779ce7b91ULL) << std::hex << "0x" << h;
}

TEST(Repeticion, AnotherInputGivesAnotherLog) {
  std::vector<Entrada> otra = kEntradas;
  otra.front().t += 10;
  EXPECT_NE(repite(otra), repite(kEntradas));
}

}  // namespace
}  // namespace tovik::play
