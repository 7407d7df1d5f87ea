// Push grants: only whole numbers in range are granted, `regalo` only as a kind 2-8,
// a notification delivered twice grants once, and the record is saved.
#include <gtest/gtest.h>

#include "engine/platform/push.hpp"
#include "servicios_fixture.hpp"
#include "shell/servicios/concesiones_push.hpp"

namespace tovik::testing {
namespace {

using shell::servicios::valorPush;

// Each row pairs a JSON value with what valorPush must return for the range 1 to 1000000, where
// nullopt means no grant. Text counts only when the whole of it is a number: "1e3" reads as 1000,
// while "50 coins" reads as nothing.
TEST(ValorPush, OnlyFiniteWholeNumbersInRange) {
  struct Case {
    nlohmann::json value;
    std::optional<std::int64_t> read;
  };
  const Case cases[] = {
      {"50", 50},          {50, 50},          {50.0, 50},          {"-100", std::nullopt}, {-100, std::nullopt},
      {"1e999", std::nullopt}, {"50.5", std::nullopt}, {"", std::nullopt}, {"50 coins", std::nullopt},
      {"nan", std::nullopt}, {"inf", std::nullopt}, {true, std::nullopt}, {nullptr, std::nullopt},
      {"2000000", std::nullopt}, {1e300, std::nullopt}, {"1e3", 1000}, {"0", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(valorPush(c.value, 1, 1000000), c.read) << c.value.dump();
}

class PushTest : public ServiciosTest {
 protected:
  // Installing comes first, since servicio.receive and servicio.reportIds reach push only through
  // the handlers set here; recibir below calls push directly instead.
  PushTest() { push.instalar(); }
  bool recibir(nlohmann::json datos, std::string mensaje = "hola") {
    return push.recibir({std::move(mensaje), std::move(datos), true});
  }
  // Reads the record back from the table files, so a check on it shows the grant was saved and not
  // merely changed in memory.
  Game guardado() { return tables.loadGame(ahora, "es").game; }
  engine::ScriptedPush servicio;
  shell::servicios::ConcesionesPush push{context, servicio};
};

TEST_F(PushTest, EachKeyGrantsOnlyASaneValue) {
  game.coins = 10;
  game.sustento = 2;
  game.bombas = 3;
  game.totalfortuna = 1000;
  // A gift already waiting in slot 8 shows both outcomes: the refused kind 9 leaves it at 4, and
  // the accepted kind 5 later clears it.
  game.REGALO[8] = 4;
  // Through the service's handler, as a real notification comes.
  ASSERT_TRUE(servicio.receive({"hola",
                                {{"incrementomonedas", "50"},
                                 {"incrementosustento", "-100"},
                                 {"incrementofortuna", "1e999"},
                                 {"incrementobombaspausa", 2},
                                 {"regalo", 9}},
                                false}));
  // The keys are judged one by one: 10 + 50 gives 60 coins and 3 + 2 gives 5 bombs, although three
  // other keys in the same message are refused.
  EXPECT_EQ(game.coins, 60);
  EXPECT_EQ(game.sustento, 2);
  EXPECT_EQ(game.totalfortuna, 1000);
  EXPECT_EQ(game.bombas, 5);
  EXPECT_EQ(game.REGALO[9], 0);
  EXPECT_EQ(game.REGALO[8], 4);
  EXPECT_EQ(guardado().coins, 60);

  recibir({{"regalo", "5"}});
  EXPECT_EQ(game.REGALO[9], 5);
  EXPECT_EQ(game.REGALO[8], 0);
}

TEST_F(PushTest, NothingWithoutAdditionalData) {
  game.coins = 10;
  EXPECT_FALSE(recibir(nullptr));
  EXPECT_FALSE(recibir("incrementomonedas"));
  EXPECT_EQ(game.coins, 10);
}

TEST_F(PushTest, ANotificationDeliveredTwiceGrantsOnce) {
  game.coins = 0;
  EXPECT_TRUE(recibir({{"id", "n-1"}, {"incrementomonedas", 100}}));
  EXPECT_FALSE(recibir({{"id", "n-1"}, {"incrementomonedas", 100}}));
  EXPECT_EQ(game.coins, 100);
  // Without an id, the same content within the hour is the same delivery.
  EXPECT_TRUE(recibir({{"incrementomonedas", 7}}));
  EXPECT_FALSE(recibir({{"incrementomonedas", 7}}));
  // One hour on, the same content counts as a new delivery: 100 + 7 + 7 makes 114.
  ahora += 3600;
  EXPECT_TRUE(recibir({{"incrementomonedas", 7}}));
  EXPECT_EQ(game.coins, 114);
  // A restart remembers what was granted.
  engine::ScriptedPush otro;
  // The second object starts with nothing of its own and shares only the context, so refusing
  // "n-1" must rest on what the first one stored there.
  shell::servicios::ConcesionesPush despues(context, otro);
  despues.instalar();
  EXPECT_FALSE(despues.recibir({"hola", {{"id", "n-1"}, {"incrementomonedas", 100}}, false}));
  EXPECT_TRUE(despues.recibir({"hola", {{"id", "n-2"}, {"incrementomonedas", 100}}, false}));
  EXPECT_EQ(game.coins, 214);
}

TEST_F(PushTest, TheDeviceIdsAreKept) {
  ASSERT_TRUE(servicio.reportIds("player-1", "token-1"));
  EXPECT_EQ(game.gamethriveid, "player-1");
  EXPECT_EQ(game.gamethrivetoken, "token-1");
}

}  // namespace
}  // namespace tovik::testing
