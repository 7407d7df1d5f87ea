// The jail driven headless: arrival at several served times, the bail at the price of
// the moment, and the dialogs that must not outlive the arrest.
#include "flow/arrestado/arrestado.hpp"

#include "historia_fixture.hpp"
#include "shell/data/tablas.hpp"

namespace tovik::testing {
namespace {

// Runs the jail scene itself on the fixture's virtual clock. A test writes the arrest on game,
// opens the scene and moves time with ui.advance, so even the full ten-minute sentence needs no
// real waiting.
class ArrestadoTest : public EscenasTest {
 protected:
  ArrestadoTest() { real<flow::Arrestado>("arrestado"); }
  // servido is the number of seconds already served, so a negative value puts the arrest in the
  // future. infodearresto is set so that the first-arrest advice does not open on top of the
  // scene.
  void arrestar(std::int64_t servido) {
    game.arrestado = true;
    game.fechaarresto = ahora - servido;
    game.infodearresto = true;
  }
  std::string cuenta() {
    auto t = std::dynamic_pointer_cast<engine::Text>(buscar("countdown"));
    return t ? t->text() : "<none>";
  }
  // The backup goes too, because a copy left by an earlier case could otherwise be loaded and pass
  // for a new save.
  void borrarRegistro() {
    const auto nombre = *tablas::storedName("game.json", {});
    files.remove(nombre);
    files.remove(shell::TableFiles::backupName(nombre));
  }
  bool dialogoAbierto() { return bool(buscar("dialog button 1")); }
  void pulsarDialogo(int boton) {
    ui.advance(300);  // the dialog's pop-in
    tocar("dialog button " + std::to_string(boton));
    ui.frames(2);
  }
};

struct Llegada {
  std::optional<std::int64_t> servido;  // nothing: no arrest time
  const char* primerTick;  // shown only by an arrest that goes on
  // From opening the scene to leaving it, at one tick a second: 600 ticks for a fresh arrest, one
  // when 599 seconds are served.
  double msHastaSalir;
  // True when the sentence is already over on arrival; only then does the scene itself clear the
  // arrest time and save.
  bool guarda;
};

// Walks the edges of the 600-second sentence. 0 and 599 seconds served still count down; 600,
// 5000, a missing time and a future one are over on arrival, yet the scene stays at 00:00 for a
// second before it leaves.
TEST_F(ArrestadoTest, ArrivalAtZero599And600) {
  for (const Llegada c : {Llegada{0, "9:59", 600000, false}, Llegada{599, "0:00", 1000, false},
                          Llegada{600, "00:00", 1000, true}, Llegada{5000, "00:00", 1000, true},
                          Llegada{std::nullopt, "00:00", 1000, true}, Llegada{-30, "00:00", 1000, true}}) {
    SCOPED_TRACE(c.servido ? std::to_string(*c.servido) : "no arrest time");
    aperturas.clear();
    arrestar(c.servido.value_or(0));
    if (!c.servido) game.fechaarresto.reset();
    const auto fechaAntes = game.fechaarresto;
    abrir("arrestado");
    // 950 ms and the 60 below fall on either side of the first tick at 1,000 ms, so the label is
    // read just before and just after it.
    ui.advance(950);
    EXPECT_EQ(cuenta(), "00:00") << "until the first tick";
    EXPECT_EQ(actual(), "arrestado");
    ui.advance(60);
    if (c.msHastaSalir > 1000) {
      EXPECT_EQ(cuenta(), c.primerTick);
      EXPECT_EQ(texto("2,036 TMonedas") != nullptr, true);
      EXPECT_TRUE(texto("$92,950 TBilletes"));
      // 1,010 ms have passed, so this reaches 599,010: after the 599th tick and before the last.
      // The next 1,000 ms crosses the tick that frees the player.
      ui.advance(c.msHastaSalir - 2000);
      EXPECT_EQ(actual(), "arrestado") << "still one second to serve";
      ui.advance(1000);
    }
    ui.frames(2);
    EXPECT_EQ(actual(), "transjugar");
    EXPECT_EQ(game.arrestado, false);
    if (c.guarda) {
      EXPECT_EQ(game.fechaarresto.value_or(0), 0);
      EXPECT_TRUE(tables.loadTable("game.json")) << "over on arrival: cleared and saved";
    } else {
      EXPECT_EQ(game.fechaarresto, fechaAntes) << "served here: the card clears the time";
    }
    borrarRegistro();
  }
}

// The first tick takes one second off what is left: 0, 59 and 509 seconds served show 9:59, 9:00
// and 1:30, and the prices belong to those times.
TEST_F(ArrestadoTest, TheFirstTickShowsBothPrices) {
  for (const auto& [servido, monedas, billetes] :
       std::vector<std::tuple<int, const char*, const char*>>{{0, "2,036 TMonedas", "$92,950 TBilletes"},
                                                              {59, "1,800 TMonedas", "$90,000 TBilletes"},
                                                              {509, "320 TMonedas", "$11,500 TBilletes"}}) {
    SCOPED_TRACE(servido);
    arrestar(servido);
    abrir("arrestado");
    ui.advance(1010);
    EXPECT_TRUE(texto(monedas));
    EXPECT_TRUE(texto(billetes));
    tocar("menu button");
    ui.frames(2);
  }
}

struct Fianza {
  const char* boton;
  std::int64_t coins, fortuna;
  bool si;
  std::int64_t coinsDespues, fortunaDespues;
  const char* escena;
};

// The last case is one bill short, 92,949 against 92,950. Its dialog only informs, so pressing
// button 1 pays nothing.
TEST_F(ArrestadoTest, BailExactlyEqualToTheBalancePaysAndNoChangesNothing) {
  // e = 0: the first tick asks 2,036 coins or 92,950 bills.
  for (const Fianza c : {Fianza{"coins bail", 2036, 0, true, 0, 0, "transjugar"},
                         Fianza{"bills bail", 0, 92950, true, 0, 0, "transjugar"},
                         Fianza{"coins bail", 5000, 0, false, 5000, 0, "arrestado"},
                         Fianza{"bills bail", 0, 92949, true, 0, 92949, "arrestado"}}) {
    SCOPED_TRACE(std::string(c.boton) + " " + std::to_string(c.coins + c.fortuna));
    borrarRegistro();
    arrestar(0);
    game.coins = c.coins;
    game.totalfortuna = c.fortuna;
    abrir("arrestado");
    // Past the first tick, since there is no price before it, and early enough that the 300 ms of
    // pop-in end before the second tick changes the price.
    ui.advance(1100);
    tocar(c.boton);
    ASSERT_TRUE(dialogoAbierto());
    pulsarDialogo(c.si ? 1 : 2);
    EXPECT_EQ(game.coins, c.coinsDespues);
    EXPECT_EQ(game.totalfortuna, c.fortunaDespues);
    EXPECT_EQ(actual(), c.escena);
    const bool pagado = std::string(c.escena) == "transjugar";
    EXPECT_EQ(game.arrestado, !pagado);
    // borrarRegistro left no file behind, so a record found here was saved by this payment.
    EXPECT_EQ(tables.loadTable("game.json").has_value(), pagado);
    if (pagado) {
      EXPECT_EQ(game.fechaarresto, 0);
    }
    if (!pagado) {
      tocar("menu button");
      ui.frames(2);
      EXPECT_EQ(actual(), "menu");
      EXPECT_EQ(game.arrestado, true) << "the menu does not end the arrest";
    }
  }
}

TEST_F(ArrestadoTest, ThePriceOfTheMomentIsCheckedAgainstTheBalance) {
  arrestar(59);  // first tick 9:00 asks 1,800; the next, 8:59, asks 1,836
  game.coins = 1800;
  abrir("arrestado");
  ui.advance(1100);
  tocar("coins bail");
  ASSERT_TRUE(texto("Seguro deseas pagar 1,800 TMonedas por tu libertad?"));
  // Crosses the tick at 2,000 ms with the dialog still open. The question names 1,800, but the
  // answer is checked against the new 1,836, which 1,800 coins do not cover.
  ui.advance(1000);
  pulsarDialogo(1);
  EXPECT_EQ(game.coins, 1800) << "never charged above the balance";
  EXPECT_EQ(game.arrestado, true);
  EXPECT_EQ(actual(), "arrestado");
  EXPECT_TRUE(texto("No tienes TMonedas suficientes para pagar tu fianza de 1,836 debes esperar un poco!"));
}

TEST_F(ArrestadoTest, ABailDialogStillOpenWhenTheArrestEndsCloses) {
  arrestar(598);  // 0:01, then 0:00 ends it
  // Enough for the 4 coins asked at 0:01, so the open dialog is the one that can pay, and a charge
  // after the end would show in the balance.
  game.coins = 100;
  abrir("arrestado");
  ui.advance(1100);
  tocar("coins bail");
  ASSERT_TRUE(dialogoAbierto());
  ui.advance(1000);
  ui.frames(2);
  EXPECT_EQ(actual(), "transjugar");
  EXPECT_FALSE(dialogoAbierto()) << "the dialog went with the jail";
  EXPECT_EQ(game.coins, 100);
}

TEST_F(ArrestadoTest, TheFirstArrestOpensTheAdviceOnce) {
  arrestar(0);
  // arrestar marks the advice as seen; undoing that makes this a first arrest.
  game.infodearresto = false;
  abrir("arrestado");
  EXPECT_TRUE(game.infodearresto);
  EXPECT_FALSE(tables.loadTable("game.json")) << "not saved for this";
}

}  // namespace
}  // namespace tovik::testing
