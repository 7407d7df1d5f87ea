// The play scene driven headless on the virtual clock: the board and the HUD, the
// pause panel and its exits, the time-up and the hand-over, the arrest.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>

#include "engine/app/app.hpp"
#include "play/jugar2/cierre_ronda.hpp"
#include "play/jugar2/jugar2.hpp"
#include "play/jugar2/sonidos.hpp"
#include "shell/app_shell_fixture.hpp"

namespace tovik::testing {
namespace {

using play::Jugar2;

// A next scene whose full-screen area counts the touches that end on it.
class Destino : public shell::Scene {
 public:
  // The counter is held by reference and belongs to the fixture, so it outlives any scene the
  // switcher builds or drops.
  Destino(shell::AppContext& c, int& finales) : Scene(c), finales_(finales) {}
  void build(const shell::SceneParams&) override {
    auto& d = display();
    auto area = d.newRect(group(), 160, 240, 320, 480);
    // Counting only Ended means that a press begun on another scene and lifted over this one would
    // show up in the count. Returning true for the other phases too marks the whole touch as taken
    // here.
    area->addTouchListener([this](const engine::TouchEvent& e) {
      if (e.phase == engine::TouchPhase::Ended) ++finales_;
      return true;
    });
  }

 private:
  int& finales_;
};

class Jugar2Test : public AppShellTest {
 protected:
  Jugar2Test() {
    // The fixture's own registry passes this name on to the global one, so the scene under test is
    // the program's, while its neighbours below are replaced.
    registry.add("jugar2", [](shell::AppContext& c) { return shell::SceneRegistry::global().make("jugar2", c); });
    for (const char* n : {"arrestado", "vendingmachine", "frases2"}) addLogging(n);
    registry.add("menu", [this](shell::AppContext& c) { return std::make_unique<Destino>(c, finalesEnMenu); });
    // The list does two jobs: each path becomes a sound file before a round opens, and
    // sonidosVivos later uses the same paths to tell the round's loads and frees from those of
    // other sounds.
    for (std::string f : play::sonidosDeRonda()) archivos.push_back("toviksounds/" + f);
    for (const char* f : {play::sonido::kSirena, play::sonido::kCinemaPolicia, play::sonido::kAguaTocada,
                          play::sonido::kMovimientoAgua})
      archivos.push_back(std::string("toviksounds/") + f);
    for (const auto& f : archivos) makeSound(f);
    // A fixed wall clock lets the arrest test compare the stored arrest time exactly. Saved games
    // are then read back with a moment 100 later.
    device.setClock([] { return std::int64_t(1700000500); });
    // These values are set before a scene is built and appear in the expectations: 12 is the level
    // in the label, 5000 the target that the round's result must carry.
    game.levelcompleto = 12;
    game.modo = 1;
    game.target = 5000;
    game.vcolores = 7;
    game.lata = 2;
  }

  // Opens a new round and gives it two frames to be built and become current. The check is an
  // EXPECT because gtest's ASSERT macros return without a value and cannot stand in a function
  // that returns a reference. Call it again after each exit, since the reference belongs to the
  // scene that was current then.
  Jugar2& abre() {
    master.NUEVAESCENA("jugar2", "fade");
    ui.frames(2);
    auto* j = dynamic_cast<Jugar2*>(switcher->current());
    EXPECT_NE(j, nullptr);
    return *j;
  }
  // Counts objects by name as seen on screen: shownInTree leaves out those that exist but are not
  // shown, so 0 can mean hidden as well as gone.
  int cuenta(const std::string& nombre) {
    return int(ui.display()
                   .findAll([&](const engine::DisplayObject& o) { return o.name == nombre && o.shownInTree(); })
                   .size());
  }
  // Taps where the object stands at this moment, so one that is still sliding is hit at its
  // present place. A missing name ends only this helper; the calling test goes on.
  void toca(const std::string& nombre) {
    auto o = ui.findByName(nombre);
    ASSERT_TRUE(o) << nombre;
    auto s = TestApp::read(*o);
    ui.tap(s.x, s.y);
  }
  // Sounds of the round loaded and not yet freed.
  int sonidosVivos() const {
    // A running balance over the audio log: a load adds one, a free takes one away, other actions
    // count nothing. Three loads, five plays and two frees leave 1; 0 means that the loads were
    // matched by frees.
    int n = 0;
    for (const auto& c : audio.calls())
      if (std::find(archivos.begin(), archivos.end(), c.file) != archivos.end())
        n += c.action == "load" ? 1 : c.action == "free" ? -1 : 0;
    return n;
  }
  // Matches part of the path, so a shortened name such as "FX10 - Monedas Lata" gathers the plays
  // of all files that contain it.
  int veces(const std::string& file) const {
    int n = 0;
    for (const auto& p : audio.plays()) n += p.file.find(file) != std::string::npos;
    return n;
  }
  // Start of play (start delay 6 s, plus 700 ms) and a little more.
  void hastaJuego(Jugar2& j) { ui.advance(j.partida().esperaInicial() + 900); }

  // Shared by every Destino the registry makes, so the count runs on if the menu is built more
  // than once in a test.
  int finalesEnMenu = 0;
  std::vector<std::string> archivos;  // the round's sound files
};

TEST_F(Jugar2Test, BoardAndHudMidRoundWithAScreenshot) {
  Jugar2& j = abre();
  // Seven columns by seven rows. The coins must be there before play starts, not only once they
  // have fallen in.
  EXPECT_EQ(cuenta("moneda"), 49);
  EXPECT_EQ(ui.findByName("reloj") ? TestApp::read(*ui.findByName("reloj")).text : "", "60");
  hastaJuego(j);
  // Play is already 200 ms old after hastaJuego, so this ends at 5,200 ms, clear of the fifth tick
  // at 5,000 and well before the sixth.
  ui.advance(5000);
  EXPECT_EQ(cuenta("moneda"), 49);
  EXPECT_TRUE(ui.findText("NIVEL 12"));
  EXPECT_TRUE(ui.findText("OBJETIVO "));
  EXPECT_TRUE(ui.findText("BARAJAR"));
  const auto reloj = TestApp::read(*ui.findByName("reloj"));
  EXPECT_TRUE(reloj.shown);
  EXPECT_EQ(reloj.text, "56");  // five ticks from 61
  // every coin sits inside the frame, on its cell
  for (const auto& m : ui.display().findAll([](const engine::DisplayObject& o) { return o.name == "moneda"; })) {
    const auto s = TestApp::read(*m);
    EXPECT_GT(s.y, play::GeometriaTablero::kArriba);
    EXPECT_LT(s.y, play::GeometriaTablero::kAbajo);
  }
  const auto png = ui.documentsDir() / "jugar2_mitad_de_ronda.png";
  ASSERT_TRUE(ui.screenshot(png));
  // The picture is the board the round holds: every coin of a kind drawn alike at the
  // centre of its cell, and each kind unlike the others.
  const Picture foto(png);
  // At exactly 320 by 480 a design coordinate is also a pixel index, which lets the cell centres
  // below be used on the picture without scaling or offset.
  ASSERT_EQ(foto.width(), 320);
  ASSERT_EQ(foto.height(), 480);
  // Tolerates small drawing differences: the three channel differences together may reach 6. (200,
  // 100, 50) and (202, 101, 47) differ by 2 + 1 + 3 = 6 and are alike; one more step and they are
  // not.
  auto alike = [](const Pixel& a, const Pixel& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 6;
  };
  std::map<int, Pixel> colorDe;
  const auto& tablero = j.partida().ronda().tablero();
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r) {
      const auto& m = tablero.at(c, r);
      // Special coins are left out because their picture need not follow their kind, which would
      // upset the comparison by colour.
      if (m.especial) continue;
      const Pixel p = foto.at(int(play::GeometriaTablero::x(c)), int(play::GeometriaTablero::y(r)));
      EXPECT_EQ(p.a, 255) << c << "," << r;
      // emplace keeps the entry that is already there, so each later coin of a kind is compared
      // with the first one met. That first coin is compared with itself and passes.
      const auto [primera, nueva] = colorDe.emplace(m.tipo, p);
      EXPECT_TRUE(alike(primera->second, p)) << "kind " << m.tipo << " drawn otherwise at " << c << "," << r;
    }
  // Keeps the pairwise check below from passing on too few kinds: five kinds already give ten
  // pairs.
  EXPECT_GE(colorDe.size(), 5u);
  // Starting the inner loop one past the outer one visits each pair once and never sets a kind
  // against itself.
  for (auto a = colorDe.begin(); a != colorDe.end(); ++a)
    for (auto b = std::next(a); b != colorDe.end(); ++b)
      EXPECT_FALSE(alike(a->second, b->second)) << "kinds " << a->first << " and " << b->first << " look the same";
}

// Cells (1, 1) and (7, 7) on the screen: their coins stand at (25, 100) and (295, 376)
// of the design, 50 wide, and a touch there selects them. The frame and the icon bars
// come in with the coins.
TEST_F(Jugar2Test, TheCornerCellsStandWhereTheDesignPutsThemAndTakeTheirTouches) {
  game.unlock = {1, 1, 1, 1, 1, 1, 1, 0};
  Jugar2& j = abre();
  // The 320 by 480 design is centred in the content area. On a content width of 360 dx would be
  // 20, and the first column's centre would move from 25 to 45.
  const double dx = (ui.display().contentWidth() - 320) / 2, dy = (ui.display().contentHeight() - 480) / 2;
  EXPECT_DOUBLE_EQ(ui.findByName("recuadro")->alpha, 0.0);
  EXPECT_LT(TestApp::read(*ui.findByName("TNT")).x, 0) << "the icon bars wait off the screen";
  EXPECT_GT(TestApp::read(*ui.findByName("PISTOLERO")).x, ui.display().contentWidth());
  hastaJuego(j);
  ui.advance(600);  // the icon bars slide in over 800 ms after 600
  EXPECT_DOUBLE_EQ(ui.findByName("recuadro")->alpha, 1.0);
  const auto frame = TestApp::read(*ui.findByName("recuadro"));
  EXPECT_DOUBLE_EQ(frame.x, 160 + dx);
  EXPECT_DOUBLE_EQ(frame.y, 240 + dy);
  // Both bars rest at a distance from the design's edges that grows with RATIOX. At a ratio of 1
  // the left icon stands at 21.5 and the right one at 293.5.
  EXPECT_NEAR(TestApp::read(*ui.findByName("TNT")).x, 47.5 - 26 * game.RATIOX, 0.01);
  EXPECT_NEAR(TestApp::read(*ui.findByName("PISTOLERO")).x, 272.5 + 21 * game.RATIOX, 0.01);
  struct Esquina {
    int c, r;
    double x, y;
  };
  for (const Esquina e : {Esquina{1, 1, 25, 100}, Esquina{7, 7, 295, 376}}) {
    SCOPED_TRACE(e.c);
    // Exactly one coin must stand here: 0 would mean a shifted board, 2 a coin drawn twice.
    int aqui = 0;
    for (const auto& o : ui.display().findAll([](const engine::DisplayObject& o) { return o.name == "moneda"; })) {
      const auto s = TestApp::read(*o);
      if (std::abs(s.x - (e.x + dx)) > 0.01 || std::abs(s.y - (e.y + dy)) > 0.01) continue;
      ++aqui;
      // The drawn size is what counts, so the picture's own width may be anything as long as its
      // scale brings it to 50.
      EXPECT_DOUBLE_EQ(o->width * o->xScale, 50);
      EXPECT_DOUBLE_EQ(o->height * o->yScale, 50);
    }
    EXPECT_EQ(aqui, 1);
    // The two corners are not neighbours, so the second tap moves the selection to (7, 7) instead
    // of asking for a swap with (1, 1).
    ui.tap(e.x + dx, e.y + dy);
    // The selection is empty when nothing is chosen, so it must be checked before it is
    // dereferenced.
    ASSERT_TRUE(j.partida().estado().monedaseleccionada);
    EXPECT_EQ(*j.partida().estado().monedaseleccionada, (play::Celda{e.c, e.r}));
    // the touch marker is a picture, a third of its 150 on the coin
    auto marca = ui.findByName("seleccion");
    ASSERT_TRUE(marca);
    EXPECT_DOUBLE_EQ(marca->xScale, 0.33);
  }
  // a touch halfway between two cells' centres belongs to the nearer cell
  ui.tap(25 + 22 + dx, 100 + 22 + dy);
  EXPECT_EQ(*j.partida().estado().monedaseleccionada, (play::Celda{1, 1}));
  // From the first centre to the last there are 270 across and 276 down in six steps, 45 and 46 a
  // cell, so the borders lie 22.5 and 23 from a centre. Offsets of 22 and 22 stay in (1, 1); 23
  // and 24 cross both. The cell reached is a diagonal neighbour, so it is selected and not
  // swapped.
  ui.tap(25 + 23 + dx, 100 + 24 + dy);
  EXPECT_EQ(*j.partida().estado().monedaseleccionada, (play::Celda{2, 2}));
}

TEST_F(Jugar2Test, ClockTurnsRedAtNineMovingFivePixelsOnce) {
  Jugar2& j = abre();
  hastaJuego(j);
  const double x0 = TestApp::read(*ui.findByName("reloj")).x;
  // 200 ms of play have gone already, so 52,200 ms hold 52 ticks, and 61 - 52 = 9.
  ui.advance(52000);  // shows 9
  EXPECT_EQ(TestApp::read(*ui.findByName("reloj")).text, "9");
  EXPECT_EQ(veces("FX21 - Reloj.mp3"), 1);
  EXPECT_EQ(cuenta("apurate"), 1);
  ui.advance(1200);
  EXPECT_EQ(cuenta("apurate"), 0);  // flown back to the clock and gone
  const double x9 = TestApp::read(*ui.findByName("reloj")).x;
  // The x read before belongs to second 8. Two more ticks pass here, and an equal x afterwards
  // shows that the five pixels are added once and not at each red second.
  ui.advance(1800);
  EXPECT_DOUBLE_EQ(x9 - x0, 5);
  EXPECT_DOUBLE_EQ(TestApp::read(*ui.findByName("reloj")).x, x9);
}

TEST_F(Jugar2Test, RoundEndsInTheHandOverWithTheRoundsResult) {
  // a recording tally in place of whichever one the program has
  const play::Efectoscierre previo = play::efectoscierre();
  std::vector<play::ResultadoRonda> entregas;
  play::registraCierre([&entregas](shell::AppContext&, const play::ResultadoRonda& r) {
    entregas.push_back(r);
    // The scene puts the returned group under its own, which the parent check below relies on. The
    // name makes it findable like that of a real tally.
    auto g = std::make_shared<engine::Group>();
    g->name = "grupo4";
    return g;
  });
  game.Rnegocios[0] = 5000;  // business income alone passes the level
  Jugar2& j = abre();
  EXPECT_GT(sonidosVivos(), 0);
  hastaJuego(j);
  // Written straight into the round's state, so the result can carry 12 only if it is read from
  // that state at the end.
  j.partida().estado().monedasronda = 12;
  // Counting down from 61, the 61st tick reaches 0 and the 62nd, at 62,000 ms of play, ends the
  // round. 200 + 61,900 ends 100 ms after it.
  ui.advance(61900);  // 100 ms past the end tick
  EXPECT_TRUE(j.partida().estado().finronda);
  // This reaches 3,500 ms after the end tick and the next step 3,700, so the hand-over at 3,600 is
  // caught from both sides.
  ui.advance(3400);
  EXPECT_TRUE(entregas.empty());
  ui.advance(200);  // 3600 ms after the end tick
  ASSERT_EQ(entregas.size(), 1u);
  const auto& r = entregas[0];
  EXPECT_EQ(r.dineroronda, 0);
  EXPECT_EQ(r.monedasronda, 12);
  EXPECT_EQ(r.modo, 1);
  EXPECT_EQ(r.target, 5000);
  // Nothing was earned in the round, and the income of 5,000 just equals the target, so reaching
  // the target exactly is enough.
  EXPECT_TRUE(r.pasonivel);
  EXPECT_EQ(r.textoObjetivo, TestApp::read(*ui.findByName("objetivo")).text);
  auto grupo4 = ui.findByName("grupo4");
  ASSERT_TRUE(grupo4);
  EXPECT_EQ(grupo4->parent(), &j.group());
  EXPECT_EQ(sonidosVivos(), 0);  // released at the hand-over
  // Idles well past the hand-over to show that it takes place once and is not repeated by a later
  // timer.
  ui.advance(5000);
  EXPECT_EQ(entregas.size(), 1u);
  play::registraCierre(previo);
}

// The counters grow to the right: a million keeps its first digit clear of the icon.
TEST_F(Jugar2Test, MoneyAndCoinsCountersGrowAwayFromTheirIcons) {
  abre();
  for (const char* nombre : {"dineroronda", "monedasronda"}) {
    SCOPED_TRACE(nombre);
    // The cast is needed because left() and setText are used on the text object, while findByName
    // returns a general display object.
    auto t = std::dynamic_pointer_cast<engine::Text>(ui.findByName(nombre));
    ASSERT_TRUE(t);
    // The left edge is measured on the screen before the text grows. A centred text would widen to
    // both sides and run into its icon, so the edge must come out equal, not merely close.
    const double izquierda = t->localToContent({t->left(), 0}).x;
    t->setText("1,234,567");
    EXPECT_EQ(t->localToContent({t->left(), 0}).x, izquierda);
    EXPECT_GE(izquierda, t->localToContent({0, 0}).x - 0.01);  // left edge at its x: the icon ends 4 before
  }
}

TEST_F(Jugar2Test, PauseStopsTheClockAndPlayResumesOnceEvenWhenTappedTwice) {
  Jugar2& j = abre();
  ui.advance(1100);  // past the switcher's touch blocker
  toca("pausa");  // during the start delay: only the button sound
  // tablerodetenido is already true during the start delay, so on its own it cannot show that a
  // pause was refused. The panel must also be out of sight.
  EXPECT_FALSE(j.partida().estado().tablerodetenido && ui.findByName("panelpausa")->isVisible);
  EXPECT_EQ(veces("Fx1 - Botones.mp3"), 1);
  hastaJuego(j);
  // this time the clock, the other object named `pausa`, which keeps its size
  const auto pausas = ui.display().findAll([](const engine::DisplayObject& o) { return o.name == "pausa"; });
  ASSERT_EQ(pausas.size(), 2u);
  const auto reloj = TestApp::read(*pausas[1]);
  // Press and release are separate here so that the scale can be read while the finger is down; a
  // tap would be over before the check.
  ui.press(reloj.x, reloj.y);
  ui.frames(1);
  EXPECT_EQ(pausas[1]->xScale, 1);
  ui.release(reloj.x, reloj.y);
  ui.advance(600);
  EXPECT_TRUE(j.partida().estado().tablerodetenido);
  EXPECT_TRUE(TestApp::read(*ui.findByName("panelpausa")).shown);
  // The second shown at the moment of the pause. Five seconds of virtual time must not move it,
  // and it must fall again after the resume.
  const int s = j.partida().estado().segundosronda;
  ui.advance(5000);
  EXPECT_EQ(j.partida().estado().segundosronda, s);
  toca("play");
  // The panel is still closing, so this tap finds the button but must not resume a second time,
  // which would be heard as a third transition sound.
  toca("play");  // while the panel slides out
  ui.advance(600);
  EXPECT_FALSE(j.partida().estado().tablerodetenido);
  EXPECT_EQ(veces("FX2 - Menu Transiciones.mp3"), 2);  // one pause, one resume
  ui.advance(2000);
  EXPECT_LT(j.partida().estado().segundosronda, s);
}

TEST_F(Jugar2Test, LanguageToggleRewritesTheLabels) {
  Jugar2& j = abre();
  hastaJuego(j);
  toca("pausa");
  ui.advance(600);
  toca("idioma");
  EXPECT_EQ(game.idioma, 2);
  EXPECT_TRUE(ui.findText("LEVEL 12"));
  EXPECT_TRUE(ui.findText("TARGET "));
  EXPECT_TRUE(ui.findText("SHUFFLE"));
  EXPECT_TRUE(ui.findText("OPTIONS"));
  // The button names the language it would switch to, so it reads Spanish once the labels are
  // English. The two escaped bytes are the UTF-8 form of one letter, and the o after them is no
  // hex digit, so the escape ends there.
  EXPECT_TRUE(ui.findText("Espa\xC3\xB1ol"));
  toca("menu");
  EXPECT_EQ(TestApp::read(*ui.findByName("pregunta")).text, "Sure you want to QUIT?");
}

TEST_F(Jugar2Test, ConfirmedExitsGoWhereTheyShouldAndLeaveNothingRunning) {
  // The same restart button leads to two places: with a sustento of 5 to transjugar, with 0 to
  // vendingmachine.
  struct Caso {
    const char* boton;
    int sustento;
    const char* destino;
  } casos[] = {{"menu", 5, "menu"}, {"restart", 5, "transjugar"}, {"restart", 0, "vendingmachine"}};
  // The three rounds run one after another in the same program, so whatever an exit left behind
  // would also be counted against the next case.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.destino);
    game.sustento = c.sustento;
    Jugar2& j = abre();
    hastaJuego(j);
    toca("pausa");
    ui.advance(600);
    toca(c.boton);
    EXPECT_EQ(j.HaciaDondeSalir(), std::string(c.boton) == "menu" ? 1 : 2);
    // Refusing closes only the question. The round stays paused, and the same button has to work
    // again straight afterwards.
    toca("no");
    EXPECT_TRUE(j.partida().estado().tablerodetenido);  // still paused
    toca(c.boton);
    toca("si");
    ui.frames(3);
    EXPECT_EQ(master.actual, c.destino);
    EXPECT_EQ(sonidosVivos(), 0);
    // No timer or transition may outlive the scene, because its callback would reach objects that
    // went with it. The reserved channels must be back at the 0 they started from.
    EXPECT_EQ(ui.app().tweens().live(), 0u);
    EXPECT_EQ(audio.reservedChannels(), 0);
  }
}

TEST_F(Jugar2Test, TheYesTouchCannotPressTheNextScene) {
  Jugar2& j = abre();
  hastaJuego(j);
  toca("pausa");
  ui.advance(600);
  toca("menu");
  auto si = TestApp::read(*ui.findByName("si"));
  // Only the press is sent, so the scene changes while the finger is still down and the release
  // comes when the menu is on the screen.
  ui.press(si.x, si.y);
  ui.frames(3);  // the menu is built under the finger
  ASSERT_EQ(master.actual, "menu");
  ui.release(si.x, si.y);
  ui.frames(1);
  // A touch belongs to the scene it began on: the menu's area covers the screen and would have
  // counted the release had it been delivered there.
  EXPECT_EQ(finalesEnMenu, 0);
  ui.tap(160, 240);  // a fresh touch reaches it
  EXPECT_EQ(finalesEnMenu, 1);
}

TEST_F(Jugar2Test, ReopeningStartsAFreshRound) {
  {
    // The inner block ends the life of this reference together with its round, so the name below
    // can only mean the second scene.
    Jugar2& j = abre();
    hastaJuego(j);
    // A value that no fresh round starts with, so state carried over into the next round would
    // show.
    j.partida().estado().dineroronda = 900;
    toca("pausa");
    ui.advance(600);
    toca("menu");
    toca("si");
    ui.frames(3);
  }
  Jugar2& j = abre();
  const auto& e = j.partida().estado();
  EXPECT_EQ(e.dineroronda, 0);
  // A new round starts held until its start delay is over, the same flag as in a pause.
  EXPECT_TRUE(e.tablerodetenido);
  EXPECT_FALSE(e.finronda);
  EXPECT_EQ(e.segundosronda, 0);
  EXPECT_EQ(j.HaciaDondeSalir(), 0);
  // The round counts its own time from its opening. Only the two frames of abre have passed,
  // although the program's clock is far ahead.
  EXPECT_LT(j.partida().ahora(), 100);
  EXPECT_EQ(cuenta("moneda"), 49);
  EXPECT_EQ(TestApp::read(*ui.findByName("reloj")).text, "60");
}

void cincoPolicias(Game& g) {
  g.policia = 5;
  g.limitepolicia = std::vector<int>{2, 1, 2, 3, 4, 2, 4, 5, 3, 7};
}

TEST_F(Jugar2Test, FivePoliceCoinsArrestAtTheRightTimeAndSave) {
  cincoPolicias(game);
  Jugar2& j = abre();
  hastaJuego(j);
  while (!j.partida().estado().finronda) ui.advance(100);
  // The loop above moves in steps of 100 ms, so the end is known only to within one step. The wide
  // tolerance on the 5,550 ms below allows for that.
  const double fin = ui.app().nowMs();
  ui.advance(5400);
  EXPECT_FALSE(game.arrestado.value_or(false));
  ui.advance(300);
  EXPECT_TRUE(game.arrestado.value_or(false));
  EXPECT_EQ(game.fechaarresto.value_or(0), 1700000500);
  EXPECT_NEAR(ui.app().nowMs() - fin, 5550, 300);
  ui.frames(3);
  EXPECT_EQ(master.actual, "arrestado");
  EXPECT_EQ(ui.app().tweens().live(), 0u);
  // Read back from the stored tables and not from the game in memory, so an arrest that was set
  // but never saved fails here.
  const auto guardado = tables.loadGame(1700000600, "es");
  EXPECT_TRUE(guardado.game.arrestado.value_or(false));
  EXPECT_EQ(sonidosVivos(), 0);
}

TEST_F(Jugar2Test, LeavingDuringThePoliceCountStillJails) {
  cincoPolicias(game);
  Jugar2& j = abre();
  hastaJuego(j);
  while (!j.partida().estado().finronda) ui.advance(100);
  // One second into the count, long before the arrest would be made at about 5,550 ms.
  ui.advance(1000);
  master.QUITAESCENA("jugar2", "fade");  // the back key's quit-round way out
  master.NUEVAESCENA("menu", "fade");
  ui.frames(3);
  // Together with the second before, this passes the arrest time, though the scene that started
  // the count has been left.
  ui.advance(6000);
  EXPECT_TRUE(game.arrestado.value_or(false));
  EXPECT_TRUE(tables.loadGame(1700000600, "es").game.arrestado.value_or(false));
  EXPECT_EQ(master.actual, "menu");  // recorded, not dragged to the arrest screen
  EXPECT_EQ(sonidosVivos(), 0);
}

TEST_F(Jugar2Test, WaterBlocksTouchesUnderItWithItsSplash) {
  game.agua = 1;
  Jugar2& j = abre();
  hastaJuego(j);
  ui.advance(40000);  // the water has risen over most of the board
  ASSERT_TRUE(j.partida().aguaVisible());
  // Row 7 is the lowest, so it is the first to be covered as the water rises.
  const double y = play::GeometriaTablero::y(7);
  ui.tap(play::GeometriaTablero::x(4), y);
  EXPECT_EQ(veces("aguatocada.mp3"), 1);
  // Passes if there is no marker or if it is hidden, because either way the coin under the water
  // was not selected.
  EXPECT_FALSE(ui.findByName("seleccion") && ui.findByName("seleccion")->isVisible);
}


TEST_F(Jugar2Test, ASwapByTouchClearsPaysAndRefillsTheBoard) {
  Jugar2& j = abre();
  hastaJuego(j);
  const auto pistas = play::buscaPistas(j.partida().ronda().tablero());
  // Only the codes 1 to 4 name a direction for the swap, so a hint with another code could not be
  // turned into a second touch.
  auto it = std::find_if(pistas.begin(), pistas.end(), [](const play::Pista& p) { return p.codigo >= 1 && p.codigo <= 4; });
  ASSERT_NE(it, pistas.end());
  // Indexed by the hint's code: 1 is up, 2 right, 3 down, 4 left, and entry 0 only fills the
  // place. A hint at (3, 5) with code 2 is played by touching (3, 5) and then (4, 5).
  const int dc[] = {0, 0, 1, 0, -1}, dr[] = {0, -1, 0, 1, 0};
  using G = play::GeometriaTablero;
  ui.tap(G::x(it->c), G::y(it->r));
  ui.tap(G::x(it->c + dc[it->codigo]), G::y(it->r + dr[it->codigo]));
  ui.advance(3000);  // the clear, the collapse, the refill and any cascade
  EXPECT_GT(j.partida().estado().dineroronda, 0);
  EXPECT_GT(j.partida().estado().monedasronda, 0);
  EXPECT_NE(TestApp::read(*ui.findByName("dineroronda")).text, "0");
  EXPECT_GE(veces("FX Swip.mp3"), 1);
  EXPECT_GE(veces("FX10 - Monedas Lata"), 1);
  // The board must be full again: cleared coins are replaced one for one, with no leftovers and no
  // holes.
  EXPECT_EQ(cuenta("moneda"), 49);
  for (const auto& m : ui.display().findAll([](const engine::DisplayObject& o) { return o.name == "moneda"; })) {
    const auto s = TestApp::read(*m);
    EXPECT_GT(s.y, G::kArriba);
    EXPECT_LT(s.y, G::kAbajo);
  }
}

TEST_F(Jugar2Test, OverlappingFlashingBackgroundsEndTogetherWithThePowerUp) {
  Jugar2& j = abre();
  hastaJuego(j);
  // Set by hand in place of a running power-up. The flashing looks at this flag to know when to
  // stop.
  j.partida().estado().especialactivo = true;
  j.vistaPoderes().efectoColores();
  ui.advance(500);
  // Starts a second flash while the first still runs. Both have to end once the flag falls,
  // without one leaving its pictures behind.
  j.vistaPoderes().efectoColores();
  ui.advance(1000);
  auto colores = std::dynamic_pointer_cast<engine::Group>(ui.findByName("GRUPOCOLORES"));
  ASSERT_TRUE(colores);
  EXPECT_EQ(colores->numChildren(), 4u);
  j.partida().estado().especialactivo = false;
  ui.advance(300);
  EXPECT_EQ(colores->numChildren(), 0u);
  ui.advance(2000);
  EXPECT_DOUBLE_EQ(colores->alpha, 1);  // the layer stays, opaque and empty
}

TEST_F(Jugar2Test, ThreePoliceCoinsInEnglishCountAndCutTheMoney) {
  game.idioma = 2;
  game.policia = 3;
  game.limitepolicia = std::vector<int>{2, 1, 2, 3, 4, 2};
  Jugar2& j = abre();
  hastaJuego(j);
  // Money to cut from: three coins cost 30 %, so 10,000 becomes 7,000 in the state as well as in
  // the counter.
  j.partida().estado().dineroronda = 10000;
  while (!j.partida().estado().finronda) ui.advance(100);
  ui.advance(2800);
  EXPECT_EQ(TestApp::read(*ui.findByName("contadorpolicia")).text, "x 3 = -30% TBills");
  ui.advance(1300 + 1000);
  EXPECT_EQ(j.partida().estado().dineroronda, 7000);
  EXPECT_EQ(TestApp::read(*ui.findByName("dineroronda")).text, "7,000");
  ui.advance(4000);
  // With three coins the round still goes on to its tally after the count and nobody is arrested,
  // unlike with five.
  EXPECT_TRUE(ui.findByName("grupo4"));
  EXPECT_FALSE(game.arrestado.value_or(false));
}


TEST_F(Jugar2Test, TheRoundStandsWhileTheAppIsSuspended) {
  Jugar2& j = abre();
  hastaJuego(j);
  ui.advance(3000);
  const int s = j.partida().estado().segundosronda;
  ui.app().injectSystem(engine::SystemEventType::ApplicationSuspend);
  // Ten seconds of the program's clock pass while suspended. None of them may be charged to the
  // round, neither now nor as a burst of ticks after the resume.
  ui.advance(10000);
  ui.app().injectSystem(engine::SystemEventType::ApplicationResume);
  ui.frames(1);
  EXPECT_EQ(j.partida().estado().segundosronda, s);
  // Play stood at about 3,200 ms, so one second more crosses the 4,000 ms mark only, a single
  // tick.
  ui.advance(1000);
  EXPECT_EQ(j.partida().estado().segundosronda, s - 1);
}

TEST_F(Jugar2Test, RainStopsAtEveryCallOfTheTimeUp) {
  int paradas = 0;
  // Replaced before the scene opens, so that calls made at any point of the round are counted.
  master.DEJADELLOVER = [&paradas] { ++paradas; };
  Jugar2& j = abre();
  hastaJuego(j);
  // Runs past the hand-over 3,600 ms after the end tick, so the calls made during the whole
  // closing sequence are in the count.
  ui.advance(62000 + 3700);
  EXPECT_EQ(paradas, 5);
}


TEST_F(Jugar2Test, StartTimeFollowsTheRecordsCanAndTheCardsBoughtSeconds) {
  struct Caso {
    int lata;
    std::optional<bool> ex7;
    const char* primerTick;
  } casos[] = {{4, true, "77"}, {4, std::nullopt, "70"}, {4, false, "70"}, {2, true, "67"}, {3, std::nullopt, "60"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.lata << " " << c.ex7.value_or(false));
    game.lata = c.lata;
    master.ex7 = c.ex7;
    Jugar2& j = abre();
    hastaJuego(j);
    EXPECT_EQ(TestApp::read(*ui.findByName("reloj")).text, "60");
    EXPECT_EQ(cuenta("masdiez"), c.lata == 4 ? 2 : 0);
    // Brings play from 200 to 1,100 ms, just past the first tick. The bought seconds show only
    // from that tick on; until then the clock reads 60 in all cases.
    ui.advance(900);
    EXPECT_EQ(TestApp::read(*ui.findByName("reloj")).text, c.primerTick);
    master.QUITAESCENA("jugar2", "fade");
    ui.frames(2);
  }
}


TEST_F(Jugar2Test, AFailedSwapPutsBothCoinsBack) {
  Jugar2& j = abre();
  hastaJuego(j);
  auto& t = j.partida().ronda().tablero();
  // two neighbours whose exchange makes no line
  int c = 0, r = 0;
  // Both loops stop at the first pair found because c is then no longer 0. The column ends at 6
  // since its partner is the one to its right.
  for (int cc = 1; cc <= 6 && !c; ++cc)
    for (int rr = 1; rr <= 7 && !c; ++rr) {
      // The kinds are exchanged in the live board only to look for a line and exchanged back at
      // once, so the round never notices the trial.
      std::swap(t.at(cc, rr).tipo, t.at(cc + 1, rr).tipo);
      bool linea = false;
      play::recorreLineas(t, [&](int, int, bool) { linea = true; });
      std::swap(t.at(cc, rr).tipo, t.at(cc + 1, rr).tipo);
      // Two coins of the same kind are passed over: after a failed swap nobody could tell whether
      // they had gone back.
      if (!linea && t.at(cc, rr).tipo != t.at(cc + 1, rr).tipo) c = cc, r = rr;
    }
  ASSERT_NE(c, 0);
  const int a = t.at(c, r).tipo, b = t.at(c + 1, r).tipo;
  using G = play::GeometriaTablero;
  ui.tap(G::x(c), G::y(r));
  ui.tap(G::x(c + 1), G::y(r));
  ui.advance(1000);
  EXPECT_EQ(t.at(c, r).tipo, a);
  EXPECT_EQ(t.at(c + 1, r).tipo, b);
  EXPECT_EQ(j.partida().estado().dineroronda, 0);
  EXPECT_EQ(cuenta("moneda"), 49);
  for (const auto& m : ui.display().findAll([](const engine::DisplayObject& o) { return o.name == "moneda"; })) {
    const auto s = TestApp::read(*m);
    // Looks up the cell from the coin's place and then asks for that cell's exact centre, so a
    // coin that stopped a fraction short on its way back is noticed.
    const auto celda = G::celda(s.x, s.y);
    ASSERT_TRUE(celda);
    EXPECT_DOUBLE_EQ(s.x, G::x(celda->c));
    EXPECT_DOUBLE_EQ(s.y, G::y(celda->r));
  }
}


TEST_F(Jugar2Test, SparkleSweepsTheBoardAtFiftySeconds) {
  Jugar2& j = abre();
  hastaJuego(j);
  // Play reaches 10,000 ms, ten ticks, and 61 - 10 = 51, so the next tick starts the sweep.
  ui.advance(9800);  // shows 51
  EXPECT_EQ(cuenta("brillo"), 0);
  int mas = 0;
  // The sparkles are short-lived, so they are counted at each frame and the largest number is
  // kept. A single look could fall between them.
  for (int k = 0; k < 45; ++k) {
    ui.frames(1);
    mas = std::max(mas, cuenta("brillo"));
  }
  EXPECT_GT(mas, 0);
  ui.advance(600);
  EXPECT_EQ(cuenta("brillo"), 0);  // each goes when it has played
  EXPECT_EQ(j.partida().estado().segundosronda, 49);
}

TEST_F(Jugar2Test, ShakeAndDripsComeBackToRest) {
  Jugar2& j = abre();
  hastaJuego(j);
  auto tablero = ui.findByName("tablero");
  // The resting place is read before the shake and must be restored exactly, or repeated shakes
  // would make the board creep.
  const double hx = tablero->x, hy = tablero->y;
  j.vistaTablero().tiembla(5);
  ui.advance(100);
  EXPECT_NE(tablero->x, hx);
  EXPECT_LE(std::abs(tablero->x - hx), 2);
  // Stops the shake at once: no time passes before the checks, so the board has to be put back
  // within the call itself.
  j.vistaTablero().tiembla(0, true);
  EXPECT_EQ(tablero->x, hx);
  EXPECT_EQ(tablero->y, hy);
  j.vistaPoderes().chorreoPintura(1.5, {1, 0, 0, 1});
  auto chorreo = std::dynamic_pointer_cast<engine::Group>(ui.findByName("chorreo"));
  ASSERT_TRUE(chorreo);
  EXPECT_EQ(chorreo->numChildren(), 8u);
  ui.advance(1300);
  EXPECT_EQ(chorreo->numChildren(), 0u);
}


TEST_F(Jugar2Test, VolumeSlidersSetTheirChannelsAndTheRecord) {
  game.maxefectos = 1.7;  // brought into 0..1 when the panel is built
  game.maxmusica = -2.0;
  Jugar2& j = abre();
  EXPECT_EQ(game.maxefectos, 1.0);
  EXPECT_EQ(game.maxmusica, 0.0);
  hastaJuego(j);
  toca("pausa");
  ui.advance(600);
  struct Caso {
    bool efectos;
    // The order matters: each slider goes to the top first and to the bottom afterwards, so both
    // ends are reached from the other side or from the middle.
    double hastaY, volumen;
  } casos[] = {{false, 100, 1.0}, {true, 100, 1.0}, {false, 300, 0.0}, {true, 300, 0.0}};
  // slider 1 (effects) stands at x 60 and slider 2 (music) at x 150, 100 at the top;
  // a drag past either end stops at that end
  for (const Caso& c : casos) {
    const double x = c.efectos ? 60 : 150;
    ui.drag(x, 210, x, c.hastaY, 200);
    if (c.efectos) {
      EXPECT_EQ(game.maxefectos, c.volumen);
      // These are the first and last of the named effects channels, 1 and 14, and of the free
      // ones, 15 and 29, so the volume has to reach both groups.
      for (int canal : {1, 14, 15, 29}) EXPECT_FLOAT_EQ(audio.volume(canal), float(c.volumen)) << canal;
    } else {
      EXPECT_EQ(game.maxmusica, c.volumen);
      for (int canal : {30, 31}) EXPECT_FLOAT_EQ(audio.volume(canal), float(c.volumen)) << canal;
    }
  }
}


TEST_F(Jugar2Test, BombFromStock) {
  struct Caso {
    const char* nombre;
    int bombas, sinPoderes;
    bool lanza;
  } casos[] = {{"thrown", 3, 0, true}, {"none in stock", 0, 0, false}, {"level without power-ups", 3, 1, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    game.bombas = c.bombas;
    game.dificultad.valores[0] = c.sinPoderes;
    Jugar2& j = abre();
    std::vector<int> lanzadas;
    j.lanzaBomba = [&lanzadas](int nivel) { lanzadas.push_back(nivel); };
    hastaJuego(j);
    toca("pausa");
    ui.advance(600);
    // Counted after the pause has made its own sound, so any difference later comes from the
    // throw.
    const int pausas = veces("FX2 - Menu Transiciones.mp3");
    // On a level without power-ups the button is dimmed. With none in stock it stays bright and
    // only refuses.
    EXPECT_DOUBLE_EQ(ui.findByName("TNT2")->alpha, c.sinPoderes ? 0.4 : 1.0);
    toca("TNT2");
    ui.advance(600);
    EXPECT_EQ(lanzadas, c.lanza ? std::vector<int>{5} : std::vector<int>{});
    // The stock falls only by a bomb that was really thrown; a refused touch costs nothing.
    EXPECT_EQ(game.bombas, c.lanza ? c.bombas - 1 : c.bombas);
    EXPECT_EQ(j.partida().estado().tablerodetenido, !c.lanza);  // the throw ends the pause
    EXPECT_EQ(veces("FX2 - Menu Transiciones.mp3"), pausas);   // silently
    master.QUITAESCENA("jugar2", "fade");
    ui.frames(2);
  }
}


// Every way out of a round stops what the round started and nothing else: a timer of
// another owner outlives the scene and still fires.
TEST_F(Jugar2Test, EveryExitOfARoundLeavesNothingOfItsOwnAndCancelsNoOtherTimer) {
  struct Caso {
    const char* salida;
    const char* destino;
    std::function<void(Jugar2&)> sal;
  };
  // Builds one exit for each button. The inner function keeps its own copy of the button's name,
  // since it runs later, when this call has long returned.
  auto pausaY = [this](const char* boton) {
    return [this, boton](Jugar2&) {
      toca("pausa");
      ui.advance(600);
      toca(boton);
      toca("si");
    };
  };
  auto hastaElTally = [this](Jugar2& j) {
    while (!j.partida().estado().finronda) ui.advance(500);
    // The tally comes 3,600 ms after the end tick, so 4,000 is enough even when the loop above
    // stopped right on it.
    ui.advance(4000);
    ASSERT_TRUE(ui.findByName("grupo4"));
  };
  auto rendirse = [this] {  // the back key's give-up
    master.QUITAESCENA(master.actual, "fade");
    master.NUEVAESCENA("menu", "fade");
  };
  const Caso casos[] = {
      {"pause, menu", "menu", pausaY("menu")},
      {"pause, restart", "transjugar", pausaY("restart")},
      {"pause, restart while starving", "vendingmachine",
       [&](Jugar2& j) {
         // The food runs out only once the round is under way, so the restart must look at the
         // value when it is asked for and not at the opening.
         game.sustento = 0;
         pausaY("restart")(j);
       }},
      {"arrest", "arrestado",
       [&](Jugar2& j) {
         while (!j.partida().estado().finronda) ui.advance(500);
         ui.advance(6000);
       }},
      {"the tally's play button", "frases1",
       [&](Jugar2& j) {
         hastaElTally(j);
         ui.advance(8000);
         toca("tally play");
       }},
      {"give-up during play", "menu", [&](Jugar2&) { rendirse(); }},
      {"give-up during the tally", "menu",
       [&](Jugar2& j) {
         hastaElTally(j);
         rendirse();
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.salida);
    game.sustento = 5;
    // Five police coins only for the arrest case. In the others the empty value clears what an
    // earlier case left, so their rounds end in the tally.
    game.policia = std::string(c.salida) == "arrest" ? std::optional<int>(5) : std::nullopt;
    game.limitepolicia = std::vector<int>{2, 1, 2, 3, 4, 2, 4, 5, 3, 7};
    Jugar2& j = abre();
    hastaJuego(j);
    // A lifetime of its own, unknown to the scene, so the timer hung on it must survive the
    // round's clean-up.
    engine::Lifetime otro;
    int disparos = 0;
    // Far longer than any of the cases lasts, so the timer is still waiting when the scene is
    // gone.
    ui.app().tweens().performWithDelay(200000, [&disparos] { ++disparos; }, 1, otro);
    c.sal(j);
    ui.frames(3);
    EXPECT_EQ(master.actual, c.destino);
    // More than 1 would be a leftover of the round; 0 would mean that its clean-up had cancelled a
    // timer it does not own.
    EXPECT_EQ(ui.app().tweens().live(), 1u) << "only the other owner's timer is left";
    ui.advance(200000);
    EXPECT_EQ(disparos, 1);
    EXPECT_EQ(ui.app().tweens().live(), 0u);
    EXPECT_EQ(sonidosVivos(), 0);  // the tally's button click frees itself when it has played
  }
}

}  // namespace
}  // namespace tovik::testing
