// Lifecycle: the reminders scheduled on leaving, the starving top-up, the record saved
// on exit and suspend, and the screens' timers paused while in the background.
#include <gtest/gtest.h>

#include "engine/platform/local_notifications.hpp"
#include "servicios_fixture.hpp"
#include "shell/animacion_lata.hpp"
#include "shell/servicios/ciclo_de_vida.hpp"
#include "shell/servicios/recordatorios.hpp"

namespace tovik::testing {
namespace {

using shell::servicios::aplicarRecarga;
using shell::servicios::programarRecordatorios;

// Adds an in-memory notification store to the services fixture, so that reminders can be read back
// instead of being handed to the system.
class CicloTest : public ServiciosTest {
 protected:
  // Turns absolute fire times into seconds from now, which lets the tables below state plain
  // delays in the order the store lists them.
  std::vector<std::int64_t> enCuanto() const {
    std::vector<std::int64_t> out;
    for (const auto& p : avisos.pending()) out.push_back(p.fireAt - ahora);
    return out;
  }
  // The clock is a lambda that reads ahora when called, so the store follows the fixture's time
  // instead of a copy taken at construction.
  engine::MemoryLocalNotifications avisos{[this] { return ahora; }};
};

TEST_F(CicloTest, RemindersFollowTheLastVaultEntry) {
  struct Case {
    const char* what;
    std::optional<std::int64_t> ultimaboveda;
    std::vector<std::int64_t> due;
  };
  // The vault reminder falls due 21600 s after the entry: 7200 s have passed, so 21600 - 7200 =
  // 14400 remain. After 30000 s that moment is gone and only the one-day (86400) and seven-day
  // (604800) reminders are left.
  const Case cases[] = {
      {"no vault entry", std::nullopt, {86400, 604800}},
      {"vault entry 0", 0, {86400, 604800}},
      {"two hours after an entry", 1700000000 - 7200, {14400, 86400, 604800}},
      {"long after an entry", 1700000000 - 30000, {86400, 604800}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.ultimaboveda = c.ultimaboveda;
    // The store is not emptied between rows, yet each row expects an exact list, so scheduling has
    // to replace the earlier reminders rather than add to them.
    programarRecordatorios(game, avisos, ahora);
    EXPECT_EQ(enCuanto(), c.due);
  }
  game.ultimaboveda = ahora - 7200;
  game.idioma = 2;
  programarRecordatorios(game, avisos, ahora);
  auto p = avisos.pending();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].notification.alert, "Vault's Ready!!");
  EXPECT_EQ(p[0].notification.custom["msg"], "You can come in to Quorvito's Vault again!");
  EXPECT_EQ(p[0].notification.sound, "toviksounds/FX4 - Compra Propiedad.mp3");
  EXPECT_EQ(p[0].notification.badge, 1);
  EXPECT_EQ(p[2].notification.alert, "Long time no see you my friend!");
}

TEST_F(CicloTest, AStarvingPlayerGetsThreeRationsOnlyAfterAnHour) {
  struct Case {
    const char* what;
    int sustento;
    std::int64_t coins;
    std::optional<std::int64_t> ultimaboveda;
    bool armed;
  };
  // Arming takes three things at once: no food left, too few coins and a vault entry. Rows two and
  // three each break one of them; the last has 200 coins, which is already enough even with food
  // at -1.
  const Case cases[] = {
      {"starving with a vault entry", 0, 150, 1699990000, true},
      {"starving, no vault entry", 0, 150, std::nullopt, false},
      {"food left", 1, 150, 1699990000, false},
      {"coins enough", -1, 200, 1699990000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.sustento = c.sustento;
    game.coins = c.coins;
    game.ultimaboveda = c.ultimaboveda;
    // Clears what the row before may have armed; otherwise a row that should not arm could pass or
    // fail on a leftover value.
    game.agregasustentopornecesidad.reset();
    programarRecordatorios(game, avisos, ahora);
    EXPECT_EQ(game.agregasustentopornecesidad.has_value(), c.armed);
  }
  game.sustento = 0;
  game.coins = 150;
  game.ultimaboveda = 1699990000;
  programarRecordatorios(game, avisos, ahora);
  EXPECT_FALSE(aplicarRecarga(game, ahora + 1800));
  // The limit is strict: at exactly 3600 s nothing is given, and at 3601 s the rations arrive.
  EXPECT_FALSE(aplicarRecarga(game, ahora + 3600));
  EXPECT_EQ(game.sustento, 0);
  EXPECT_TRUE(aplicarRecarga(game, ahora + 3601));
  EXPECT_EQ(game.sustento, 3);
  EXPECT_FALSE(game.agregasustentopornecesidad);
  // A grant clears the armed time, so a later call gives nothing more until the top-up is armed
  // again.
  EXPECT_FALSE(aplicarRecarga(game, ahora + 9000));
}

TEST_F(CicloTest, ExitAndSuspendSaveTheRecordAndSuspendPausesTheScreensTimers) {
  shell::servicios::CicloDeVida ciclo(context, avisos, nullptr);
  ciclo.instalar();
  ui.frames(1);
  game.coins = 777;  // an offline round's credit, in memory only
  bool fired = false;
  // The timer stands in for a screen's own. It must stay silent through the 1000 ms spent
  // suspended, although it needed only 500, and fire within 600 ms of the resume.
  ui.app().tweens().performWithDelay(500, [&] { fired = true; });
  ui.app().injectSystem(engine::SystemEventType::ApplicationSuspend);
  ui.frames(1);
  // Reads the record back from the tables, so the coins are found only if the suspend really wrote
  // them.
  EXPECT_EQ(tables.loadGame(ahora, "es").game.coins, 777);
  EXPECT_EQ(avisos.pending().size(), 2u);  // not Android: scheduled at suspend
  ui.advance(1000);
  EXPECT_FALSE(fired);
  ui.app().injectSystem(engine::SystemEventType::ApplicationResume);
  ui.advance(600);
  EXPECT_TRUE(fired);

  game.coins = 888;
  // The saved record is read with no frame in between, so the exit has to save before requestQuit
  // returns.
  ui.app().requestQuit();
  EXPECT_EQ(tables.loadGame(ahora, "es").game.coins, 888);
}

TEST_F(CicloTest, TheCanAnimationStandsStillWhileSuspended) {
  shell::AnimacionLata lata(ui.app(), audio, game);
  shell::servicios::CicloDeVida ciclo(context, avisos, &lata);
  ciclo.instalar();
  lata.iniciar();
  ui.advance(2300);  // arrived, shaking
  ASSERT_TRUE(lata.sprite()->isPlaying());
  ui.app().injectSystem(engine::SystemEventType::ApplicationSuspend);
  // An injected event is delivered with a frame, so the check has to wait for one.
  ui.frames(1);
  EXPECT_FALSE(lata.sprite()->isPlaying());
  // Five simulated seconds must leave x exactly as it was, which shows that the movement stops
  // along with the frame animation.
  double x = lata.sprite()->x;
  ui.advance(5000);
  EXPECT_EQ(lata.sprite()->x, x);
  ui.app().injectSystem(engine::SystemEventType::ApplicationResume);
  ui.frames(1);
  EXPECT_TRUE(lata.sprite()->isPlaying());
}

TEST_F(CicloTest, OnAndroidSuspendSchedulesNoReminders) {
  engine::DeviceInfo info;
  info.platform = "android";
  engine::Device android(info, [this] { return ahora; });
  // The same context as the fixture's but for the device, so the platform is the only thing that
  // can change the outcome.
  shell::AppContext ctx{ui.app(), master, game, audio, http, files, settings, android, secrets, tables};
  shell::servicios::CicloDeVida ciclo(ctx, avisos, nullptr);
  // Events are handed over directly, without instalar, so nothing from the app's own event flow
  // can schedule a reminder. On Android that is left to the exit event.
  ciclo.evento({engine::SystemEventType::ApplicationSuspend});
  EXPECT_TRUE(avisos.pending().empty());
  ciclo.evento({engine::SystemEventType::ApplicationExit});
  EXPECT_EQ(avisos.pending().size(), 2u);
}

TEST_F(CicloTest, TheStartGrantsAnArmedTopUp) {
  game.sustento = 0;
  // The field holds the moment after which the grant is due; one second in the past is enough to
  // pass the strict comparison at start.
  game.agregasustentopornecesidad = ahora - 1;
  shell::servicios::CicloDeVida ciclo(context, avisos, nullptr);
  ciclo.instalar();
  ui.frames(1);  // the app's start event comes with its first frame
  EXPECT_EQ(game.sustento, 3);
}

}  // namespace
}  // namespace tovik::testing
