/*
 * Pins the rules that turn a player's level into a status from 1 to 11. The levels are cut into
 * bands that include their first level and exclude their end, and status, progress and the levels
 * that bring a new status must all agree with those bands. The status then picks title, flag and
 * art, while prestige has a title lookup of its own with one title above the eleven.
 */
#include <gtest/gtest.h>

#include "shell/data/estatus.hpp"

namespace {

namespace estatus = tovik::estatus;

// Progress is the part of the band already covered: level 27 lies in the band from 12 to 28, so it
// gives (27 - 12) / 16 = 15/16, and level 28 opens status 3 at 0. From 360 on, status stays at 11
// and progress at 1.
TEST(Estatus, StatusAndProgressByLevel) {
  struct Caso {
    int nivel;
    int status;
    double progreso;
  };
  const Caso casos[] = {
      {1, 1, 1.0 / 12},  {11, 1, 11.0 / 12}, {12, 2, 0},         {27, 2, 15.0 / 16},  {28, 3, 0},
      {120, 6, 0},       {350, 10, 34.0 / 35}, {351, 11, 0},     {359, 11, 8.0 / 9},  {360, 11, 1},
      {500, 11, 1},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(estatus::estatus(c.nivel), c.status) << c.nivel;
    EXPECT_DOUBLE_EQ(estatus::progreso(c.nivel), c.progreso) << c.nivel;
  }
}

TEST(Estatus, Bands) {
  EXPECT_EQ(estatus::banda(1).desde, 0);
  EXPECT_EQ(estatus::banda(1).hasta, 12);
  EXPECT_EQ(estatus::banda(10).desde, 316);
  EXPECT_EQ(estatus::banda(10).hasta, 351);
  EXPECT_EQ(estatus::banda(11).desde, 351);
  EXPECT_EQ(estatus::banda(11).hasta, 360);
  // Every band starts where the one below ends.
  for (int s = 2; s <= 11; ++s) EXPECT_EQ(estatus::banda(s).desde, estatus::banda(s - 1).hasta);
}

// Eleven statuses leave ten bounds, from 12 to 351. Level 360 ends the last band without opening
// another, so it is not one of them.
TEST(Estatus, StatusLevelsAreExactlyTheBounds) {
  int found = 0;
  for (int nivel = 0; nivel <= 400; ++nivel) {
    // The check for nivel > 1 comes first so that estatus() is not asked about level 0 or below.
    bool esperado = nivel > 1 && estatus::estatus(nivel) != estatus::estatus(nivel - 1);
    EXPECT_EQ(estatus::esNivelDeEstatus(nivel), esperado) << nivel;
    found += estatus::esNivelDeEstatus(nivel);
  }
  EXPECT_EQ(found, 10);
  EXPECT_FALSE(estatus::esNivelDeEstatus(360));
  EXPECT_EQ(estatus::banderaDeEstatus(2), 11);
  EXPECT_EQ(estatus::banderaDeEstatus(11), 20);
}

TEST(Estatus, TitlesInBothLanguages) {
  EXPECT_EQ(estatus::titulo(1, 1), "Vagabundo");
  EXPECT_EQ(estatus::titulo(1, 2), "HOMELESS");
  EXPECT_EQ(estatus::titulo(2, 2), "BEGGER");
  EXPECT_EQ(estatus::titulo(7, 1), "Accionista Intl.");
  EXPECT_EQ(estatus::titulo(9, 2), "FINANCE GURUS");
  EXPECT_EQ(estatus::titulo(10, 2), "MULTIMILLONAIRE");
  EXPECT_EQ(estatus::titulo(11, 1), "PIMP");

  struct Caso {
    int prestige;
    const char* es;
    const char* en;
    bool llena;
  };
  // Prestige 0 takes the first title, and 12 and 40 share the extra one. The bar is full at 12 but
  // not yet at 11.
  const Caso casos[] = {{1, "Vagabundo", "HOMELESS", false}, {5, "Gerente", "SUPERVISOR", false},
                        {11, "PIMP", "PIMP", false},       {12, "TOVIK", "TOVIK", true},
                        {40, "TOVIK", "TOVIK", true},      {0, "Vagabundo", "HOMELESS", false}};
  for (const auto& c : casos) {
    EXPECT_EQ(estatus::tituloDePrestige(c.prestige, 1).titulo, c.es) << c.prestige;
    EXPECT_EQ(estatus::tituloDePrestige(c.prestige, 2).titulo, c.en) << c.prestige;
    EXPECT_EQ(estatus::tituloDePrestige(c.prestige, 2).barraLlena, c.llena) << c.prestige;
  }
}

TEST(Estatus, ArtTierChangesAt28And120And261) {
  struct Caso {
    int nivel;
    int tier;
  };
  // Each pair sits on both sides of a change. nivelDeArte takes a status, not a level: 28 gives
  // status 3, which gives tier 2.
  const Caso casos[] = {{1, 1}, {27, 1}, {28, 2}, {119, 2}, {120, 3}, {260, 3}, {261, 4}, {400, 4}};
  for (const auto& c : casos) EXPECT_EQ(estatus::nivelDeArte(estatus::estatus(c.nivel)), c.tier) << c.nivel;
  using estatus::Pantalla;
  EXPECT_EQ(estatus::imagenDeArte(1, Pantalla::Perdio), "LOSE.png");
  EXPECT_EQ(estatus::imagenDeArte(3, Pantalla::Perdio), "ricoloss.png");
  EXPECT_EQ(estatus::imagenDeArte(2, Pantalla::Gano), "mediowin.png");
  EXPECT_EQ(estatus::imagenDeArte(4, Pantalla::Perfil), "T Magnate.png");
}

}  // namespace
