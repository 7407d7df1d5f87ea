/*
 * Replays a fixed list of inputs on a seeded round and compares hashes of the event log, so a
 * change in the order of random draws, steps or events is noticed. repite builds a new generator
 * and round on each call, applies the entries in list order while an inner helper moves time
 * forward and catches police coins, then hashes what the round recorded. One test compares two
 * equal runs and a stored hash; the other checks that a changed input changes the hash.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board_fixture.hpp"

namespace tovik::play {
namespace {

enum class Accion { Toca, Barajar, Pausa, Reanuda };

// t is in the round's own milliseconds, not counted from the previous entry. c, r and fase are
// read only for Toca; the other actions carry 0, 0 as filler.
struct Entrada {
  std::int64_t t;
  int c, r;
  Fase fase = Fase::began;
  Accion accion = Accion::Toca;
};

// A round of a combos level with police and colour-changing coins, played from the
// drop-in on: the scene's script, then the timed inputs.
std::uint64_t repite(const std::vector<Entrada>& entradas, std::vector<Event>* log = nullptr) {
  AjustesNivel a = testing::ajustesPlanos(3, 4);
  a.fila.policia = 2;
  // Row, column pairs: the second coin starts on row 7, within reach of the once-a-second catch.
  a.fila.limitepolicia = {2, 2, 7, 3};
  a.fila.dificultad[2] = 5;
  a.unlock[1] = 2;
  Random rng(2026);
  Ronda r(a, FilaNivel{}, rng);
  r.advance(6000);
  r.entraTablero();
  r.estado().PUEDEPISTA = true;
  r.relojPistas(6);
  std::int64_t reloj = r.ahora() + 1000;
  // Stops at each due second to catch before moving on. The next due time lives outside the
  // helper, so the rhythm carries over between calls, and a catch due exactly at t comes before
  // the input at t.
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
  // Runs on beyond the last touch, at 27927, so that what it sets off also enters the log.
  hasta(32000);
  if (log) *log = r.eventos();
  return hashEvents(r.eventos());
}

// Many early touches come in pairs 40 ms apart on neighbouring cells, the second being either a
// new touch or a move. The stored hash belongs to this exact list.
const std::vector<Entrada> kEntradas = {
    {6752, 5, 1, Fase::began},
    {6792, 4, 1, Fase::began},
    {7347, 5, 4, Fase::began},
    {7387, 4, 4, Fase::began},
    {8206, 3, 1, Fase::began},
    {8246, 4, 1, Fase::moved},
    {8413, 3, 1, Fase::began},
    {8741, 3, 1, Fase::began},
    {8781, 4, 1, Fase::moved},
    {9348, 6, 5, Fase::began},
    {10107, 6, 5, Fase::began},
    {10147, 5, 5, Fase::began},
    {10360, 4, 5, Fase::began},
    {11027, 5, 6, Fase::began},
    {11067, 4, 6, Fase::began},
    {11813, 1, 5, Fase::began},
    {11853, 1, 4, Fase::moved},
    {12726, 3, 5, Fase::began},
    {12766, 3, 6, Fase::began},
    {13575, 3, 4, Fase::began},
    {13615, 3, 5, Fase::moved},
    {14510, 2, 3, Fase::began},
    {14550, 1, 3, Fase::began},
    {15450, 3, 6, Fase::began},
    {15490, 4, 6, Fase::began},
    {16195, 3, 5, Fase::began},
    {16235, 3, 4, Fase::moved},
    {16562, 1, 1, Fase::began},
    {16602, 1, 2, Fase::moved},
    {16763, 5, 4, Fase::began},
    {17655, 2, 1, Fase::began},
    {17934, 3, 4, Fase::began},
    {18244, 1, 3, Fase::began},
    {18869, 6, 6, Fase::began},
    {19045, 4, 4, Fase::began},
    {19487, 5, 6, Fase::began},
    {20201, 7, 7, Fase::began},
    {20437, 4, 7, Fase::began},
    {20720, 1, 6, Fase::began},
    {21609, 5, 5, Fase::began},
    {22019, 2, 7, Fase::began},
    {22745, 5, 7, Fase::began},
    {22991, 1, 5, Fase::began},
    {23546, 6, 4, Fase::began},
    {24010, 2, 2, Fase::began},
    {24713, 5, 2, Fase::began},
    {24885, 6, 3, Fase::began},
    {25092, 1, 6, Fase::began},
    {25962, 7, 5, Fase::began},
    {26426, 7, 7, Fase::began},
    {26737, 5, 5, Fase::began},
    {27130, 6, 1, Fase::began},
    {27927, 6, 7, Fase::began},
    {12050, 0, 0, Fase::began, Accion::Barajar},
    {20010, 0, 0, Fase::began, Accion::Pausa},
    {20600, 0, 0, Fase::began, Accion::Reanuda},
};

// The check on event kinds keeps the hash meaningful: a round that never shuffled or caught police
// could repeat perfectly and still prove little.
TEST(Repeticion, ASeedAndTimedInputsGiveTheSameEventLog) {
  std::vector<Event> log;
  const std::uint64_t h = repite(kEntradas, &log);
  EXPECT_EQ(h, repite(kEntradas));
  // The round went through the rules the log is meant to pin down.
  for (EventKind k : {EventKind::SwapExchange, EventKind::CoinCleared, EventKind::CoinSlid, EventKind::CoinSpawned,
                      EventKind::StreakPaid, EventKind::HintShown, EventKind::ShuffleMoved, EventKind::PoliceCaught})
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [k](const Event& e) { return e.kind == k; })) << int(k);
  // Frozen from a reference run: any change to the order of draws, steps or events
  // of a round shows here.
  EXPECT_EQ(h, 0xa106ae76a32697c9ULL) << std::hex << "0x" << h;
}

// The first touch moves from 6752 to 6762, still ahead of the second at 6792, so only its timing
// differs. This guards against a hash that is blind to the input.
TEST(Repeticion, AnotherInputGivesAnotherLog) {
  std::vector<Entrada> otra = kEntradas;
  otra.front().t += 10;
  EXPECT_NE(repite(otra), repite(kEntradas));
}

}  // namespace
}  // namespace tovik::play
