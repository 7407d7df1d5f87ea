/*
 * Checks the waiting rules of the vault and the free video, both measured against the server's
 * time. horaServidor reads that time from a reply, and revisarHoraServidor passes it to both
 * checks. revisarBoveda decides what the card shows, pulsarBoveda what a press does, and
 * entrarBoveda notes the entry from which the next wait runs. TurnoTarjeta numbers the visits to
 * the card so that a late reply can be recognised.
 */
#include <gtest/gtest.h>

#include "flow/rules/boveda.hpp"

namespace {

using namespace tovik;
using namespace tovik::flow;
using nlohmann::json;

constexpr std::int64_t T = 1'700'000'000;

TEST(Boveda, ServerTimeReply) {
  // The time must be a number under the key "0" of an object; a fraction is cut off. Digits in a
  // string, null, a negative number or an array give no time at all.
  EXPECT_EQ(horaServidor(json{{"0", T}}), T);
  EXPECT_EQ(horaServidor(json{{"0", 1.7e9 + 0.5}}), std::int64_t(1'700'000'000));
  EXPECT_FALSE(horaServidor(json{{"0", "1700000000"}}));
  EXPECT_FALSE(horaServidor(json{{"1", T}}));
  EXPECT_FALSE(horaServidor(json::array({T})));
  EXPECT_FALSE(horaServidor(json{{"0", -5}}));
  EXPECT_FALSE(horaServidor(json{{"0", nullptr}}));
}

TEST(Boveda, FreeVideoBadge) {
  struct Caso {
    int nivel;
    std::optional<std::int64_t> ultima;
    bool badge;
  };
  // The badge needs level 4 and more than 7,200 seconds since the last video: exactly 7,200 still
  // hides it. No stored time, or 0, counts as no wait.
  const Caso casos[] = {
      {3, std::nullopt, false}, {4, std::nullopt, true}, {10, T - 7200, false},
      {10, T - 7201, true},     {10, 0, true},           {10, T, false},
  };
  for (const auto& c : casos) {
    Game g;
    g.levelcompleto = c.nivel;
    g.fechaultimagratis = c.ultima;
    EXPECT_EQ(videoGratisVisible(g, T), c.badge) << c.nivel;
  }
}

TEST(Boveda, VideoOutcome) {
  struct Caso {
    std::optional<std::string_view> resultado;
    std::optional<std::int64_t> despues;
  };
  // The 55 stored beforehand shows who writes: an unknown result leaves it alone. "error" stores
  // 0, so there is no wait, and "incompleto" dates the video an hour back, which leaves about half
  // of the two-hour wait.
  const Caso casos[] = {{std::nullopt, T}, {"error", 0}, {"incompleto", T - 3600}, {"otro", 55}};
  for (const auto& c : casos) {
    Game g;
    g.fechaultimagratis = 55;
    resultadoVideo(g, T, c.resultado);
    EXPECT_EQ(g.fechaultimagratis, c.despues);
  }
}

TEST(Boveda, WaitShowsWholeMinutes) {
  struct Caso {
    std::int64_t restante;
    std::int64_t horas, minutos;
  };
  // Seconds are rounded up to whole minutes before the split into hours: 21,599 becomes 360
  // minutes, so 6 hours 0 minutes, and 3,601 becomes 61, so 1 and 1.
  const Caso casos[] = {{18000, 5, 0}, {21599, 6, 0}, {59, 0, 1}, {60, 0, 1}, {61, 0, 2}, {3601, 1, 1}, {3599, 1, 0}};
  for (const auto& c : casos) {
    auto e = esperaBoveda(c.restante);
    EXPECT_EQ(e.horas, c.horas) << c.restante;
    EXPECT_EQ(e.minutos, c.minutos) << c.restante;
  }
  EXPECT_EQ(textoEsperaBoveda({5, 0}, 1), "Espera 5 horas  0 minutos ");
  EXPECT_EQ(textoEsperaBoveda({0, 1}, 2), "Wait 0 hours  1 minutes ");
}

TEST(Boveda, GateOnTheCard) {
  Game g;
  g.levelcompleto = 28;
  EXPECT_FALSE(revisarBoveda(g, T).hayBoton);

  g.levelcompleto = 29;  // first visit: the notice, and open at once
  auto e = revisarBoveda(g, T);
  EXPECT_TRUE(e.avisoPrimeraVez);
  EXPECT_TRUE(e.abierta);
  EXPECT_EQ(g.ultimaboveda, 0);

  // 21,600 - 3,600 = 18,000 seconds remain, which is 5 hours 0 minutes.
  g.ultimaboveda = T - 3600;
  e = revisarBoveda(g, T);
  EXPECT_FALSE(e.abierta);
  ASSERT_TRUE(e.espera);
  EXPECT_EQ(e.espera->horas, 5);
  EXPECT_EQ(e.espera->minutos, 0);
  EXPECT_EQ(g.ultimaboveda, T - 3600);

  g.ultimaboveda = T - 21600;  // exactly six hours: open
  e = revisarBoveda(g, T);
  EXPECT_TRUE(e.abierta);
  EXPECT_FALSE(e.avisoPrimeraVez);
  // This reset is what lets the press below enter: pulsarBoveda on its own still makes a time
  // exactly six hours old wait, while 0 goes straight in.
  EXPECT_EQ(g.ultimaboveda, 0);
  EXPECT_EQ(pulsarBoveda(g, true, T), PulsarBoveda::Entrar);
}

TEST(Boveda, Button) {
  struct Caso {
    std::optional<std::int64_t> ultima;
    bool enLinea;
    std::optional<std::int64_t> ahora;
    PulsarBoveda r;
  };
  // Without a server time, or with a time of 0, the press reports no connection even when enLinea
  // is true. The wait here ends one second later than on the card, at 21,601.
  const Caso casos[] = {
      {0, false, T, PulsarBoveda::SinConexion},          {0, true, std::nullopt, PulsarBoveda::SinConexion},
      {0, true, 0, PulsarBoveda::SinConexion},           {T - 21600, true, T, PulsarBoveda::Esperar},
      {T - 21601, true, T, PulsarBoveda::Entrar},        {T - 100, true, T, PulsarBoveda::Esperar},
      {std::nullopt, true, T, PulsarBoveda::Entrar},     {0, true, T, PulsarBoveda::Entrar},
  };
  for (const auto& c : casos) {
    Game g;
    g.ultimaboveda = c.ultima;
    EXPECT_EQ(pulsarBoveda(g, c.enLinea, c.ahora), c.r);
  }
  Game g;
  entrarBoveda(g, T);
  EXPECT_EQ(g.ultimaboveda, T);
}

}  // namespace

namespace {

using namespace tovik;
using namespace tovik::flow;
using nlohmann::json;

TEST(Boveda, ReplyRunsBothChecks) {
  constexpr std::int64_t ahora = 1'700'000'000;
  Game g;
  g.levelcompleto = 30;
  g.fechaultimagratis = ahora - 7201;
  // 21,600 - 60 = 21,540 seconds, or 359 minutes: 5 hours 59.
  g.ultimaboveda = ahora - 60;
  auto r = revisarHoraServidor(g, json{{"0", ahora}});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->ahora, ahora);
  EXPECT_TRUE(r->videoGratis);
  ASSERT_TRUE(r->boveda.espera);
  EXPECT_EQ(r->boveda.espera->horas, 5);
  EXPECT_EQ(r->boveda.espera->minutos, 59);

  // A reply with no usable time must leave the whole record as it was, so neither check may write.
  const Game antes = g;
  EXPECT_FALSE(revisarHoraServidor(g, json{{"0", "x"}}));
  EXPECT_EQ(g, antes);
}

TEST(Boveda, RepliesOfAnEarlierVisitAreDropped) {
  TurnoTarjeta turno;
  // The caller keeps this number with its request; the next nuevaVisita makes it stale.
  const int primera = turno.nuevaVisita();
  EXPECT_TRUE(turno.esActual(primera));
  const int segunda = turno.nuevaVisita();  // back to the menu and the card again
  EXPECT_FALSE(turno.esActual(primera));
  EXPECT_TRUE(turno.esActual(segunda));
}

}  // namespace
