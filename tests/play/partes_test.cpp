// Each part of the play screen built and driven alone, on a lifetime of the test's own:
// the board view, the HUD, the pause panel, the power-up view and the water. Ending the
// lifetime leaves nothing running.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "engine/app/app.hpp"
#include "play/jugar2/apariencia_moneda.hpp"
#include "play/jugar2/hud.hpp"
#include "play/jugar2/panel_pausa.hpp"
#include "play/jugar2/pincel.hpp"
#include "play/jugar2/sonidos.hpp"
#include "play/jugar2/vista_agua.hpp"
#include "play/jugar2/vista_poderes.hpp"
#include "play/jugar2/vista_tablero.hpp"
#include "play/model/scoring.hpp"
#include "shell/app_shell_fixture.hpp"

namespace tovik::testing {
namespace {

using G = play::GeometriaTablero;

// Fixture for building one part of the play screen without the scene. It supplies what the scene
// would otherwise give: a lifetime, a root group, the loaded sounds and the brush that the parts
// draw with.
class PartesTest : public AppShellTest {
 protected:
  PartesTest() {
    // The files have to exist before carga reads them, and the water's sound is made as well
    // because the second flag of carga asks for it.
    for (const std::string& f : play::sonidosDeRonda()) makeSound("toviksounds/" + f);
    makeSound(std::string("toviksounds/") + play::sonido::kAguaTocada);
    sonidos.carga(false, true);
    raiz->name = "raiz";
  }
  // The sounds are released explicitly while the audio they were loaded into still exists.
  ~PartesTest() override { sonidos.libera(); }

  // The lifetime ends: the part's timers and transitions are gone at the next frame.
  void termina() {
    // Ending the lifetime does not clear the running transitions on the spot. They go at the next
    // frame, so without this step the live count would still include them.
    vida.end();
    ui.frames(1);
  }
  int vistos(const std::string& nombre) {
    return int(ui.display()
                   .findAll([&](const engine::DisplayObject& o) { return o.name == nombre && o.shownInTree(); })
                   .size());
  }
  int suenan(const std::string& file) const {
    const auto plays = audio.plays();
    // Works on one copy of the play list, so that both iterators come from the same vector.
    return int(std::count_if(plays.begin(), plays.end(),
                             [&](const auto& p) { return p.file.find(file) != std::string::npos; }));
  }
  // Makes new layers at each call, so several panels built in one test do not share theirs.
  play::CapasPausa capas() {
    play::CapasPausa c;
    c.ayudaExtra = pincel.capa("ayudaextra", false);
    c.panel = pincel.capa("panelpausa", false);
    c.dialogo = pincel.capa("dialogo", false);
    return c;
  }
  void toca(const std::string& nombre) {
    auto o = ui.findByName(nombre);
    ASSERT_TRUE(o) << nombre;
    const auto s = TestApp::read(*o);
    ui.tap(s.x, s.y);
  }

  // Members are built in the order written here and destroyed in reverse. The brush at the end
  // takes the lifetime, the root and the sounds, so it must stay after all three.
  engine::Lifetime vida;
  std::shared_ptr<engine::Group> raiz = ui.display().newGroup();
  play::Sonidos sonidos{audio, game};
  play::Pincel pincel{context, vida, *raiz, sonidos};
};

TEST_F(PartesTest, TheBoardViewDrawsTheBoardsEventsAndReportsTouchesInBoardCoordinates) {
  // A fixed seed gives the same board at each run, so cells such as (3, 5) always hold the same
  // coin.
  Random rng(7);
  play::AjustesNivel ajustes;
  play::Ronda ronda(ajustes, {}, rng);
  play::VistaTablero vista(pincel, ronda, pincel.capa("tablero", true), pincel.capa("escombros", true), 70);
  std::vector<play::Celda> tocadas;
  // Points arrive already in the board's coordinates, so they can be turned into cells directly.
  // Listening to Began alone gives one entry for a tap and not two.
  vista.alTocar = [&](engine::Point p, engine::TouchPhase fase) {
    if (fase == engine::TouchPhase::Began)
      if (auto c = G::celda(p.x, p.y)) tocadas.push_back(*c);
  };
  // Creating the round has already queued the events for its coins. The view has nothing to show
  // until they are taken and drawn.
  for (const auto& e : ronda.tomaEventos()) vista.dibuja(e);
  EXPECT_EQ(vista.monedas(), 49u);
  // A false result tells the caller that the event is not for this view and should go to another.
  EXPECT_FALSE(vista.dibuja({.kind = play::EventKind::Counters}));  // the HUD's

  // The drop-in is a step of its own: it queues further events, and the coins need the 700 ms
  // below to come to rest.
  ronda.entraTablero();
  for (const auto& e : ronda.tomaEventos()) vista.dibuja(e);
  ui.advance(700);
  // Goes from the cell to the screen, and the touch comes back from the screen to the cell, so
  // both conversions must agree.
  const auto p = vista.enPantalla(3, 5);
  ui.tap(p.x, p.y);
  ASSERT_EQ(tocadas.size(), 1u);
  EXPECT_EQ(tocadas[0], (play::Celda{3, 5}));

  // a cleared coin leaves its cell, flies to the can and sounds the can
  ronda.recogeMoneda(3, 5);
  for (const auto& e : ronda.tomaEventos()) vista.dibuja(e);
  // The coin leaves the count at once. What flies to the can is a copy, which is not one of the
  // board's coins.
  EXPECT_EQ(vista.monedas(), 48u);
  ui.advance(450);
  EXPECT_EQ(suenan(play::sonido::kLataVacia), 1);

  // a hint's two sights slide toward the swap, 48 px; an idle hint's swell in place
  struct Pista {
    int codigo;
    double dx, dy;
  };
  for (const Pista h : {Pista{2, 48, 0}, Pista{1, 0, -48}, Pista{4, -48, 0}, Pista{0, 0, 0}}) {
    SCOPED_TRACE(h.codigo);
    vista.dibuja({.kind = play::EventKind::HintShown, .c = 4, .r = 4, .a = h.codigo});
    // Sights removed in an earlier case may still be found, so only those not yet removed are
    // counted.
    auto miras = ui.display().findAll([](const engine::DisplayObject& o) { return o.name == "mira" && !o.removed(); });
    ASSERT_EQ(miras.size(), 2u) << "red and yellow";
    ui.advance(600);
    for (const auto& m : miras) {
      // Half of the way is 24, and a slack of 26 admits anything from 2 behind the start to 2 past
      // the end. The exact pace is left open; only the side and the reach are checked.
      EXPECT_NEAR(m->x, G::x(4) + h.dx * 0.5, 26);
      EXPECT_NEAR(m->y, G::y(4) + h.dy * 0.5, 26);
      // The wide range above would also accept a sight that never moved, so the slide to the right
      // must have left its start by more than 5.
      if (h.dx > 0) { EXPECT_GT(m->x, G::x(4) + 5) << "on the way"; }
    }
    ui.advance(600);
    EXPECT_EQ(vistos("mira"), 0) << "both go";
  }

  vista.rayo();
  // The shake is left unfinished on purpose, so that ending the lifetime has something to stop.
  vista.tiembla(50);
  ui.advance(100);
  EXPECT_EQ(vistos("rayo"), 1);
  termina();
  EXPECT_EQ(ui.app().tweens().live(), 0u);
}

// Screenshots over one cycle of the colour-changing look: such a coin passes through
// other colours, a plain coin of the same colour never changes.
TEST_F(PartesTest, ColourChangingCoinsLookOtherwiseThanPlainOnesOnScreen) {
  Random rng(7);
  play::AjustesNivel ajustes;
  // Set before the round is created, because the colour-changing coins are dealt with the first
  // board.
  ajustes.fila.dificultad[2] = 20;
  play::Ronda ronda(ajustes, {}, rng);
  play::VistaTablero vista(pincel, ronda, pincel.capa("tablero", true), pincel.capa("escombros", true), 70);
  for (const auto& e : ronda.tomaEventos()) vista.dibuja(e);
  ronda.entraTablero();
  for (const auto& e : ronda.tomaEventos()) vista.dibuja(e);
  ui.advance(700);
  std::vector<play::Celda> cambiantes, planas;
  // Sorts the cells by look, so the same pictures serve to show that one group changes and the
  // other does not.
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r)
      (ronda.tablero().at(c, r).look == play::Look::Cambiante ? cambiantes : planas).push_back({c, r});
  ASSERT_GT(cambiantes.size(), 0u);
  // A point of the face below right of the mark in its middle.
  auto punto = [&](const Picture& foto, play::Celda k) {
    const auto p = vista.enPantalla(k.c, k.r, 6);
    return foto.at(int(p.x) + 13, int(p.y));
  };
  // A tuple has an order, which the set needs. Two pictures count as the same colour only if all
  // three channels are equal.
  auto clave = [](const Pixel& p) { return std::tuple{p.r, p.g, p.b}; };
  // The key c * 8 + r is unique because rows end at 7: (1, 7) gives 15 and (2, 1) gives 17.
  std::map<int, std::set<std::tuple<int, int, int>>> vistos;  // by cell
  // The pictures are kept as well as their colours, since the comparison of coin with coin below
  // needs both cells at the same moment.
  std::vector<Picture> fotos;
  for (int paso = 0; paso < 18; ++paso) {  // one whole cycle of 1,800 ms
    const auto png = ui.documentsDir() / ("cambiantes" + std::to_string(paso) + ".png");
    ASSERT_TRUE(ui.screenshot(png));
    fotos.emplace_back(png);
    for (const auto& k : cambiantes) vistos[k.c * 8 + k.r].insert(clave(punto(fotos.back(), k)));
    for (const auto& k : planas) vistos[k.c * 8 + k.r].insert(clave(punto(fotos.back(), k)));
    ui.advance(100);
  }
  // Seven colours go by in a cycle, but a picture every 100 ms may miss one or find two equal, so
  // five are enough.
  for (const auto& k : cambiantes) EXPECT_GE(vistos[k.c * 8 + k.r].size(), 5u) << k.c << "," << k.r;
  for (const auto& k : planas) EXPECT_EQ(vistos[k.c * 8 + k.r].size(), 1u) << k.c << "," << k.r;
  // In six of the cycle's pictures a colour-changing coin is unlike a plain one of its
  // colour (in the seventh of its pass it shows its own).
  int comparadas = 0;
  // Each changing coin is set against the first plain one of its kind, and the break then goes on
  // to the next. If no plain coin has that kind, it is passed over.
  for (const auto& k : cambiantes)
    for (const auto& q : planas)
      if (ronda.tablero().at(k.c, k.r).tipo == ronda.tablero().at(q.c, q.r).tipo) {
        ++comparadas;
        int distintas = 0;
        for (const Picture& foto : fotos) distintas += clave(punto(foto, k)) != clave(punto(foto, q));
        // The pass through seven colours includes the coin's own, which leaves six unlike a plain
        // coin. In the rest of the 18 pictures it stands in its own colour.
        EXPECT_EQ(distintas, 6) << k.c << "," << k.r << " against " << q.c << "," << q.r;
        break;
      }
  // Guards against a board on which no pair was found, where the loop would prove nothing.
  EXPECT_GT(comparadas, 0);
  termina();
  EXPECT_EQ(ui.app().tweens().live(), 0u);
}

// The board's model and its view run together on the test's clock, frame by frame.
void avanza(play::Ronda& ronda, play::VistaTablero& vista, TestApp& ui, double ms) {
  const double hasta = ui.app().nowMs() + ms;
  // The small slack absorbs rounding in the summed frame times, which could otherwise add one
  // frame too many. Any positive time runs at least one whole frame, so a call with 1 ms means a
  // single frame.
  while (ui.app().nowMs() + 1e-6 < hasta) {
    const double antes = ui.app().nowMs();
    ui.frames(1);
    // The round is given the time that the frame really took, rounded to whole milliseconds: 16.6
    // becomes 17. A fixed step would let the model drift away from the view's transitions.
    ronda.advance(std::int64_t(std::lround(ui.app().nowMs() - antes)));
    // Drawn in the same frame, so transitions start at the moment at which the model made the
    // change.
    for (const auto& e : ronda.tomaEventos()) vista.dibuja(e);
  }
}

// Which frames each look plays: the board sheets' frames by colour, the block's glint
// and the police coin's flashes.
TEST(AparienciaMoneda, EachLookPlaysItsFrames) {
  using play::Look;
  // The sheet's order is not the order of the kinds: kind 1 is frame 6, kind 7 is frame 2. Entry 0
  // only fills the place, as kinds start at 1.
  const int propio[8] = {0, 6, 7, 4, 1, 5, 3, 2};
  for (int c = 1; c <= 7; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(play::aparienciaMoneda(c, Look::Plana).secuencia.frames, std::vector<int>{propio[c]});
    const auto cambia = play::aparienciaMoneda(c, Look::Cambiante).secuencia;
    EXPECT_EQ(cambia.timeMs, 1800);
    EXPECT_EQ(cambia.loopCount, 0);
    // The length is left a little open. What is fixed is that the cycle starts and ends on the
    // coin's own frame and passes through all seven.
    ASSERT_GE(cambia.frames.size(), 17u);
    ASSERT_LE(cambia.frames.size(), 20u);
    EXPECT_EQ(cambia.frames.front(), propio[c]);
    EXPECT_EQ(cambia.frames.back(), propio[c]);
    EXPECT_EQ(std::set<int>(cambia.frames.begin(), cambia.frames.end()).size(), 7u) << "one pass through all";
    EXPECT_EQ(play::aparienciaMoneda(c, Look::Especial, 6).secuencia.frames, std::vector<int>{1}) << "gunslinger";
    // Kinds 6 and 7 are the exceptions. Their own frames are 3 and 2, but the roller shows 2 and
    // 3, just the other way round; the first five kinds keep theirs.
    EXPECT_EQ(play::aparienciaMoneda(c, Look::Especial, 7).secuencia.frames,
              std::vector<int>{c == 6 ? 2 : c == 7 ? 3 : propio[c]})
        << "roller";
  }
  const auto bloque = play::aparienciaMoneda(play::kBloque, Look::Bloque);
  EXPECT_EQ(bloque.hoja, "monedasHD/sheet block.png");
  // Thirteen frames at rest, the six of the glint, then eight at rest: 27 in 4,000 ms, about 148
  // ms each.
  std::vector<int> b(13, 1);
  for (int f = 2; f <= 7; ++f) b.push_back(f);
  b.insert(b.end(), 8, 1);
  EXPECT_EQ(bloque.secuencia.frames, b);
  EXPECT_EQ(bloque.secuencia.timeMs, 4000);
  EXPECT_EQ(bloque.secuencia.loopCount, 5);
  const auto policia = play::aparienciaMoneda(play::kPolicia, Look::Policia);
  EXPECT_EQ(policia.hoja, "monedasHD/monedas policia.png");
  // Eleven frames at rest, then each of the six flashes twice: 23 in 2,000 ms, so one flash stays
  // for about 174 ms.
  std::vector<int> q(11, 1);
  for (int f = 2; f <= 7; ++f) q.insert(q.end(), {f, f});
  EXPECT_EQ(policia.secuencia.frames, q);
  EXPECT_EQ(policia.secuencia.timeMs, 2000);
  EXPECT_EQ(policia.secuencia.loopCount, 0);
}

// On the board a block and a police coin play those frames; plain coins stand still.
TEST_F(PartesTest, BlocksAndPoliceCoinsPlayTheirSequencesOnTheBoard) {
  Random rng(7);
  play::AjustesNivel ajustes;
  ajustes.fila.dificultad[3] = 1;
  ajustes.fila.piedras = {4, 4};
  ajustes.fila.policia = 1;
  ajustes.fila.limitepolicia = {2, 6};
  play::Ronda ronda(ajustes, {}, rng);
  play::VistaTablero vista(pincel, ronda, pincel.capa("tablero", true), pincel.capa("escombros", true), 70);
  for (const auto& e : ronda.tomaEventos()) vista.dibuja(e);
  // Blocks and police coins carry the same object name as plain ones, so the sheet they draw from
  // is what tells them apart.
  auto spriteEn = [&](const std::string& hoja) {
    for (const auto& o : ui.display().findAll([&](const engine::DisplayObject& o) { return o.name == "moneda"; }))
      if (auto s = std::dynamic_pointer_cast<engine::Sprite>(o); s && s->sheet().path == hoja) return s;
    // Written as an empty pointer of the same type so that both returns of the lambda agree. The
    // check after the calls catches it.
    return std::shared_ptr<engine::Sprite>();
  };
  auto bloque = spriteEn("monedasHD/sheet block.png"), policia = spriteEn("monedasHD/monedas policia.png");
  ASSERT_TRUE(bloque && policia);
  std::set<int> deBloque, dePolicia;
  // Steps of 50 ms are shorter than a frame of either sequence, so none can slip between two
  // looks. The 4,000 ms cover one turn of the block's sequence and two of the police coin's.
  for (int t = 0; t < 4000; t += 50) {
    ui.advance(50);
    deBloque.insert(bloque->sheetFrame());
    dePolicia.insert(policia->sheetFrame());
  }
  EXPECT_EQ(deBloque, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(dePolicia, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
  termina();
}

// A collected coin: the debris, the burst sinking and the ring in the coin's tint under
// the coins, the copy flying to the can, which dips and sounds on channel 6 at a
// quarter of channel 5's volume.
TEST_F(PartesTest, ACollectedCoinBurstsRingsAndFliesIntoTheCanWhichDips) {
  Random rng(7);
  play::AjustesNivel ajustes;
  play::Ronda ronda(ajustes, {}, rng);
  play::CapasHud capas{pincel.capa("zona", false), pincel.capa("capalata", false), pincel.capa("barra", true)};
  // The HUD comes first because the view has to be told where the can stands, as the end of the
  // coins' flight.
  play::Hud hud(pincel, capas);
  auto escombros = pincel.capa("escombros", true);
  play::VistaTablero vista(pincel, ronda, pincel.capa("tablero", true), escombros, hud.lataX());
  // The view does not know the can: it only reports that a coin has arrived, and this link makes
  // the HUD dip it. Without it the coins would land and the can would stay still.
  vista.alLlegarALata = [&] { hud.sacudeLata(); };
  for (const auto& e : ronda.tomaEventos()) vista.dibuja(e);
  EXPECT_DOUBLE_EQ(ui.findByName("recuadro")->alpha, 0.0) << "the frame comes in with the coins";
  ronda.entraTablero();
  hud.subeLata(100);
  avanza(ronda, vista, ui, 800);
  EXPECT_DOUBLE_EQ(ui.findByName("recuadro")->alpha, 1.0);
  // Read only after the can has risen, since the dip is measured from its resting place.
  const double reposo = ui.findByName("lata")->y;
  // A value other than 1 shows whether the effects follow channel 5: the swap is then played at
  // 0.2 * 0.8 = 0.16 and the can at 0.25 * 0.8 = 0.2.
  audio.setVolume(5, 0.8f);

  // An event made by hand, not taken from the round. The view draws it and plays its sound, while
  // the round's own board stays as it was.
  vista.dibuja({.kind = play::EventKind::SwapOut, .c = 1, .r = 1, .c2 = 2, .r2 = 1, .ms = 70});
  ASSERT_FALSE(audio.plays().empty());
  EXPECT_NE(audio.plays().back().file.find(play::sonido::kSwip), std::string::npos);
  EXPECT_EQ(audio.plays().back().channel, 16);
  EXPECT_FLOAT_EQ(audio.plays().back().volume, 0.2f * 0.8f);

  // Read before the coin is collected, as the cell no longer holds it afterwards.
  const int tipo = ronda.tablero().at(3, 5).tipo;
  ronda.recogeMoneda(3, 5);
  for (const auto& e : ronda.tomaEventos()) vista.dibuja(e);
  EXPECT_EQ(escombros->numChildren(), 6u) << "three for the clear, three for the flight";
  // The pointers keep the objects alive after they leave the screen, so removed() can still be
  // asked at the end.
  auto aro = ui.findByName("aro");
  auto estallido = ui.findByName("estallido");
  ASSERT_TRUE(aro && estallido && ui.findByName("vuelo"));
  EXPECT_EQ(aro->tint, play::tinte(tipo));
  const auto& hijos = aro->parent()->children();
  // The children are listed from back to front, so a smaller index means drawn underneath.
  const auto monedas = std::find_if(hijos.begin(), hijos.end(), [](const auto& o) { return o->name == "monedas"; });
  ASSERT_NE(monedas, hijos.end());
  EXPECT_LT(std::find(hijos.begin(), hijos.end(), aro), monedas) << "the ring lies under the coins";
  EXPECT_DOUBLE_EQ(estallido->alpha, 0.0);
  const double y0 = estallido->y, desde = ui.app().nowMs();
  std::vector<double> lata;
  bool vistoAro = false, vistoEstallido = false;
  while (ui.app().nowMs() - desde < 900) {
    // One frame at a time, so that the short dip of the can is seen in at least one of the
    // readings.
    avanza(ronda, vista, ui, 1);
    const double t = ui.app().nowMs() - desde;
    lata.push_back(ui.findByName("lata")->y);
    // The ring opens within 100 ms and then holds 1.5 times its size, so any frame of the next 100
    // ms will do.
    if (t >= 100 && t < 200) { EXPECT_NEAR(aro->xScale, 1.5, 0.01) << t; }
    // The flag limits the check to the first frame past 300 ms, when the ring has just gone and
    // its two pieces of debris are still there.
    if (t >= 300 && !vistoAro) {
      vistoAro = true;
      EXPECT_TRUE(aro->removed());
      EXPECT_GE(escombros->numChildren(), 8u) << "two more from the ring";
    }
    if (t >= 700 && !vistoEstallido) {
      vistoEstallido = true;
      // The fall is even, so the place follows from the time: at 702 ms the burst has sunk 100 *
      // 702 / 780 = 90.
      EXPECT_NEAR(estallido->y, y0 + 100 * t / 780, 1) << "the burst sinks 100 in 780 ms";
    }
  }
  EXPECT_TRUE(estallido->removed());
  EXPECT_FALSE(ui.findByName("vuelo"));
  // y grows downward, so the lowest point of the dip is the largest value.
  EXPECT_DOUBLE_EQ(*std::max_element(lata.begin(), lata.end()), reposo + 5) << "the can dips 5";
  EXPECT_DOUBLE_EQ(lata.back(), reposo) << "and comes back";
  // The list is copied once and kept, so the iterator found in it stays valid for the checks that
  // follow.
  const auto plays = audio.plays();
  const auto lataSuena = std::find_if(plays.begin(), plays.end(),
                                      [](const auto& p) { return p.file.find(play::sonido::kLataVacia) != std::string::npos; });
  ASSERT_NE(lataSuena, plays.end());
  EXPECT_EQ(lataSuena->channel, 6);
  EXPECT_FLOAT_EQ(lataSuena->volume, 0.25f * 0.8f);
  termina();
  EXPECT_EQ(ui.app().tweens().live(), 0u);
}

// The shuffle: its sound on channel 10 fading in, the board at half alpha while every
// moved coin flies home from the top-left cell, then whole again.
TEST_F(PartesTest, TheShuffleDimsTheBoardAndItsCoinsBurstFromTheTopLeftCell) {
  Random rng(7);
  play::AjustesNivel ajustes;
  play::Ronda ronda(ajustes, {}, rng);
  // Kept by the test because the dimming is done on the layer as a whole and not on the coins one
  // by one.
  auto capa = pincel.capa("tablero", true);
  play::VistaTablero vista(pincel, ronda, capa, pincel.capa("escombros", true), 70);
  for (const auto& e : ronda.tomaEventos()) vista.dibuja(e);
  ronda.entraTablero();
  avanza(ronda, vista, ui, 800);
  // The shuffle can be refused, and then there would be no flight to look at.
  ASSERT_TRUE(ronda.shuffle());
  avanza(ronda, vista, ui, 220);
  EXPECT_DOUBLE_EQ(capa->alpha, 0.5);
  const auto plays = audio.plays();
  ASSERT_FALSE(plays.empty());
  EXPECT_NE(plays.back().file.find(play::sonido::kBoard), std::string::npos);
  EXPECT_EQ(plays.back().channel, 10);
  EXPECT_EQ(plays.back().fadeMs, 100);
  // the coins are on their way out of cell (1, 1): all of them up and left of their cells
  int enCamino = 0;
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r)
      for (const auto& o : ui.display().findAll([](const engine::DisplayObject& o) { return o.name == "moneda"; }))
        if (std::abs(o->x - G::x(c)) < 1 && std::abs(o->y - G::y(r)) < 1 && (c > 1 || r > 1)) ++enCamino;
  EXPECT_LT(enCamino, 40) << "most coins left their cells";
  // Long enough for the last coin to be home, as the layer becomes opaque again only with the end
  // of the shuffle.
  avanza(ronda, vista, ui, 900);
  EXPECT_DOUBLE_EQ(capa->alpha, 1.0);
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r) {
      const auto p = vista.enPantalla(c, r);
      // Each centre must have one coin within half a pixel: two would mean that a coin took
      // another's place, none that it got stuck on its way.
      EXPECT_TRUE(ui.display().findAll([&](const engine::DisplayObject& o) {
                    const auto q = o.contentPosition();
                    return o.name == "moneda" && !o.removed() && std::abs(q.x - p.x) < 0.5 && std::abs(q.y - p.y) < 0.5;
                  }).size() == 1)
          << "one coin home at " << c << "," << r;
    }
  termina();
  EXPECT_EQ(ui.app().tweens().live(), 0u);
}

// The streak's box with its two lines and star, and COMBO X2 over the whole scene.
TEST_F(PartesTest, StreakBoxAndComboLineSwellInAndGo) {
  Random rng(7);
  play::AjustesNivel ajustes;
  play::Ronda ronda(ajustes, {}, rng);
  play::VistaTablero vista(pincel, ronda, pincel.capa("tablero", true), pincel.capa("escombros", true), 70);
  // Both events are made by hand, so the box and the line can be timed from the same moment
  // without playing a streak.
  vista.dibuja({.kind = play::EventKind::StreakPaid, .a = 8, .b = 2000, .texto = play::textoRacha(8, 2)});
  vista.dibuja({.kind = play::EventKind::ComboX2, .a = 1500, .texto = "COMBO X2 + $ 1,500"});
  auto caja = std::dynamic_pointer_cast<engine::Rect>(ui.findByName("cajaracha"));
  auto estrella = ui.findByName("estrellaracha");
  auto combo = ui.findByName("combox2");
  ASSERT_TRUE(caja && estrella && combo);
  EXPECT_EQ(caja->x, 160);
  EXPECT_EQ(caja->y, 246);
  EXPECT_EQ(caja->width, 140);
  EXPECT_EQ(caja->height, 80);
  EXPECT_DOUBLE_EQ(caja->strokeWidth, 4);
  // Compares places in the parent's list of children: the box has to come after the whole coin
  // group, so coins added to that group later still lie beneath it.
  const auto& capas = caja->parent()->children();
  EXPECT_GT(std::find(capas.begin(), capas.end(), caja),
            std::find_if(capas.begin(), capas.end(), [](const auto& o) { return o->name == "monedas"; }))
      << "over the coins, also those that fall in later";
  // The line belongs to the root and not to the board's layer, so it is not tied to what happens
  // to the board.
  EXPECT_EQ(combo->parent(), raiz.get()) << "above the whole scene";
  const auto p = combo->contentPosition();
  EXPECT_DOUBLE_EQ(p.x, 160 + (ui.display().contentWidth() - 320) / 2);
  EXPECT_DOUBLE_EQ(p.y, 60 + (ui.display().contentHeight() - 480) / 2);
  EXPECT_TRUE(ui.findText("!STREAK of 8"));
  EXPECT_TRUE(ui.findText("+ $ 2,000"));
  EXPECT_DOUBLE_EQ(combo->xScale, 0.1);
  ui.advance(150);
  EXPECT_NEAR(estrella->xScale, 1.0, 0.01) << "the star opens after 100 ms in 50";
  ui.advance(200);
  // 350 ms after the start the box has settled at its see-through 0.6, so the coins behind it can
  // still be made out.
  EXPECT_NEAR(caja->alpha, 0.6, 0.01);
  EXPECT_NEAR(combo->xScale, 1.0, 0.01);
  // Brings the time to 1,250 ms, between the end of the combo line and that of the box, which
  // lasts beyond it.
  ui.advance(900);
  EXPECT_TRUE(estrella->removed());
  EXPECT_TRUE(combo->removed()) << "COMBO X2 goes after 1,200 ms";
  EXPECT_FALSE(caja->removed());
  ui.advance(500);
  EXPECT_TRUE(caja->removed());
  EXPECT_FALSE(ui.findText("!STREAK of 8"));
  // a streak of three figures keeps its line inside the box
  vista.dibuja({.kind = play::EventKind::StreakPaid, .a = 123, .b = 30750, .texto = play::textoRacha(123, 2)});
  ui.advance(400);
  for (const auto& t : ui.display().findAll([](const engine::DisplayObject& o) { return o.name == "popup"; }))
    EXPECT_LE(t->width * t->xScale, 140 - 8);
  termina();
  EXPECT_EQ(ui.app().tweens().live(), 0u);
}

TEST_F(PartesTest, TheHudShowsWhatItIsToldAndReportsPauseAndShuffle) {
  play::CapasHud capas;
  capas.zona = pincel.capa("zona", false);
  capas.lata = pincel.capa("lata", false);
  capas.barra = pincel.capa("barra", true);
  // The HUD decides nothing itself: it shows the values it is given and passes touches on through
  // its two callbacks, which the test only counts.
  play::Hud hud(pincel, capas);
  int pausas = 0, barajes = 0;
  hud.alPausar = [&] { ++pausas; };
  hud.alBarajar = [&] { ++barajes; };
  EXPECT_FALSE(TestApp::read(*ui.findByName("reloj")).shown);  // above the screen until the drop-in
  hud.entra();
  ui.advance(800);
  ASSERT_TRUE(TestApp::read(*ui.findByName("reloj")).shown);

  hud.reloj(9, true);
  const double x9 = TestApp::read(*ui.findByName("reloj")).x;
  // A second call with the red flag must change the figure only; the shift to the side belongs to
  // the first one.
  hud.reloj(8, true);
  EXPECT_EQ(TestApp::read(*ui.findByName("reloj")).text, "8");
  EXPECT_DOUBLE_EQ(TestApp::read(*ui.findByName("reloj")).x, x9);
  hud.dinero(1500);
  hud.monedas(12);
  EXPECT_EQ(TestApp::read(*ui.findByName("dineroronda")).text, "1,500");
  EXPECT_EQ(TestApp::read(*ui.findByName("monedasronda")).text, "12");
  hud.meta("$ 5,000 TBILLETES", 0x4dff00);
  EXPECT_EQ(TestApp::read(*ui.findByName("objetivo")).text, "$ 5,000 TBILLETES");

  toca("barajar");
  EXPECT_EQ(barajes, 1);
  hud.meneaBarajar();  // no move left: 14 steps of 100 ms, larger one way, smaller the other
  auto boton = ui.findByName("barajar");
  for (int paso = 1; paso <= 14; ++paso) {
    ui.advance(100);
    SCOPED_TRACE(paso);
    const bool grande = paso % 2 == 1;
    // Odd steps show the larger size, 0.35 over the button's 0.3, about 1.167 times, and even
    // steps the normal one. The tilt changes sides with them and is already gone in the last two,
    // so the button ends upright.
    EXPECT_NEAR(boton->xScale, grande ? 0.35 / 0.3 : 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(boton->rotation, paso >= 13 ? 0 : grande ? 15 : -15);
  }
  // the last shuffle: button and label slide to x 700 fading out, and are gone
  hud.sacaBarajar(500);
  // Halfway through the 500 ms the button is on its way and half faded. The pointer held here lets
  // its last place be read even after it has been removed.
  ui.advance(250);
  EXPECT_GT(boton->x, 400);
  EXPECT_LT(boton->alpha, 0.6);
  ui.advance(300);
  EXPECT_DOUBLE_EQ(boton->x, 700);
  EXPECT_TRUE(boton->removed());
  EXPECT_FALSE(ui.findText("BARAJAR"));
  // the clock and the can's area both ask for the pause
  auto relojes = ui.display().findAll([](const engine::DisplayObject& o) { return o.name == "pausa"; });
  ASSERT_EQ(relojes.size(), 2u);
  for (const auto& o : relojes) {
    const auto s = TestApp::read(*o);
    ui.tap(s.x, s.y);
  }
  EXPECT_EQ(pausas, 2);
  // One click for the shuffle and one for each of the two pauses.
  EXPECT_GE(suenan(play::sonido::kBotones), 3);

  game.idioma = 2;
  hud.escribeEtiquetas();
  // rfind with position 0 looks only at the start of the text, so this asks whether the label
  // begins with the English word, whatever the level number.
  EXPECT_EQ(TestApp::read(*ui.findByName("nivel")).text.rfind("LEVEL ", 0), 0u);

  hud.congela(true, 100, 0);
  ui.advance(200);
  EXPECT_EQ(vistos("ICONOCONGELADO"), 1);
  hud.congela(false, 100, 0);
  ui.advance(200);
  EXPECT_EQ(vistos("ICONOCONGELADO"), 0);
  // These three are started together and left running, to be cut off by the end of the lifetime.
  hud.ocultaLata(500);
  hud.apurate();
  hud.masDiez();
  termina();
  EXPECT_EQ(ui.app().tweens().live(), 0u);
}

TEST_F(PartesTest, ThePausePanelActsOnlyWhileTheRoundIsPaused) {
  bool enPausa = false;
  int jugadas = 0, bombas = 0, idiomas = 0;
  std::vector<int> salidas;
  // The panel is given a question and not a value, so it learns of the round's state at each
  // touch. The variable it refers to is changed further down.
  play::PanelPausa panel(pincel, capas(), [&] { return enPausa; });
  panel.alJugar = [&] { ++jugadas; };
  panel.alBomba = [&] { ++bombas; };
  panel.alIdioma = [&] { ++idiomas; };
  panel.alSalir = [&](int hacia, const engine::TouchEvent&) { salidas.push_back(hacia); };

  panel.abre();
  ui.advance(500);
  ASSERT_TRUE(panel.abierto());
  // The panel is fully open, so the only thing that can stop these touches is the answer that the
  // round is not paused.
  toca("play");  // the round is not paused: nothing
  toca("menu");
  EXPECT_EQ(jugadas, 0);
  EXPECT_FALSE(TestApp::read(*ui.findByName("pregunta")).shown);

  enPausa = true;
  toca("TNT2");
  EXPECT_EQ(bombas, 1);
  toca("restart");
  // The destination is fixed when the question is put, 2 for a restart and 1 for the menu, and is
  // passed on only after the yes.
  EXPECT_EQ(panel.haciaDondeSalir(), 2);
  EXPECT_EQ(TestApp::read(*ui.findByName("pregunta")).text, "Seguro deseas Repetir?");
  toca("no");
  toca("idioma");
  EXPECT_EQ(idiomas, 1);
  game.idioma = 2;
  // The texts are written again from the present state: the question still belongs to the restart
  // although it was answered with no.
  panel.escribeTextos();
  EXPECT_EQ(TestApp::read(*ui.findByName("pregunta")).text, "Sure want to RESTART?");
  toca("play");
  EXPECT_EQ(jugadas, 1);

  bool fuera = false;
  panel.cierra(true, [&] { fuera = true; });
  // The closing state holds from the call itself. It has to, since the round still counts as
  // paused and the next touch would otherwise resume it twice.
  EXPECT_TRUE(panel.cerrando());
  toca("play");  // sliding out: not a second resume
  EXPECT_EQ(jugadas, 1);
  ui.advance(400);
  EXPECT_TRUE(fuera);
  EXPECT_FALSE(panel.abierto());
  EXPECT_FALSE(ui.findByName("TNT2"));  // the right half is built at each pause

  // Opening again after a close must build the right half anew and leave the buttons working as
  // before.
  panel.abre();
  ui.advance(500);
  toca("menu");
  toca("si");
  EXPECT_EQ(salidas, std::vector<int>{1});
  termina();
  EXPECT_EQ(ui.app().tweens().live(), 0u);
}

TEST_F(PartesTest, AnInertBombPanelShowsTheBombWholeWithItsNoteInBothLanguages) {
  for (int idioma : {1, 2}) {
    SCOPED_TRACE(idioma);
    game.idioma = idioma;
    game.dificultad.valores = {1, 0, 0, 0, 0};  // a level that forbids power-ups
    int bombas = 0;
    // The round always answers that it is paused here, so only the tutorial kind of panel can be
    // what holds the bomb back.
    play::PanelPausa panel(pincel, capas(), [] { return true; }, play::TipoPausa::Tutorial);
    panel.alBomba = [&] { ++bombas; };
    panel.abre();
    ui.advance(500);
    // In a full pause panel this level would dim the button to 0.4; the tutorial panel shows it
    // whole and lets the note explain.
    EXPECT_DOUBLE_EQ(ui.findByName("TNT2")->alpha, 1.0);
    toca("TNT2");
    EXPECT_EQ(bombas, 0);
    auto nota = ui.findByName("advertencia");
    ASSERT_TRUE(nota);
    // The literal is cut after the accented letter because b and a are hex digits too, and the
    // escape would swallow them.
    EXPECT_EQ(TestApp::read(*nota).text, idioma == 2 ? "It doesn't work now, only in a real level!"
                                                      : "No funciona en el tutorial, pru\xC3\xA9"
                                                        "balo cuando est\xC3\xA9s jugando un nivel real!");
    const std::string antes = TestApp::read(*nota).text;
    // 3 minus the language swaps 1 and 2, so both directions of the switch are tried.
    game.idioma = 3 - idioma;
    panel.escribeTextos();
    EXPECT_NE(TestApp::read(*nota).text, antes);  // the language switch rewrites it
    // Clears the panel away before the next pass, where a search by name would otherwise find the
    // old button or note.
    raiz->removeAll();
  }
}

// On the 320 screen the extra-help half fills what the pause card leaves: nothing of it
// under the card's controls (they end at x 194, its border strip aside) or past the edge.
TEST_F(PartesTest, TheExtraHelpHalfLiesBesideThePauseCardOnANarrowScreen) {
  for (auto tipo : {play::TipoPausa::Completa, play::TipoPausa::Tutorial}) {
    for (int idioma : {1, 2}) {
      SCOPED_TRACE(std::to_string(int(tipo)) + " " + std::to_string(idioma));
      game.idioma = idioma;
      // The layers stay at hand here because the check walks through the children of one of them
      // after the panel has been built.
      play::CapasPausa c = capas();
      play::PanelPausa panel(pincel, c, [] { return true; }, tipo);
      panel.abre();
      ui.advance(500);
      for (const auto& o : c.ayudaExtra->children()) {
        // Two opposite corners are taken to the screen. A mirrored object has them the wrong way
        // round, hence the smaller and the larger of the two below.
        const engine::Point a = o->localToContent({o->left(), o->top()});
        const engine::Point b = o->localToContent({o->left() + o->width, o->top() + o->height});
        const bool fondo = o->name == "pantalladerecha";
        // Only a label for a failure: a text is known by its words, anything else by its name. The
        // kind is checked before the cast.
        const std::string cual = o->kind() == engine::ObjectKind::Text ? static_cast<engine::Text&>(*o).text() : o->name;
        // The background alone may begin at 188, six under the card's border strip; everything
        // else must start at 194 or later.
        EXPECT_GE(std::min(a.x, b.x), fondo ? 194 - 6 : 194) << cual;
        EXPECT_LE(std::max(a.x, b.x), 320.01) << cual;
      }
      raiz->removeAll();
    }
  }
}

TEST_F(PartesTest, ThePowerUpViewDrawsItsOwnEffectsAndKeepsItsCharactersByHandle) {
  Random rng(3);
  play::AjustesNivel ajustes;
  ajustes.unlock = {0, 1, 1, 1, 1, 1, 1, 1, 1};
  // The power-ups and the round need each other: the round takes the hooks when it is created, and
  // conecta then hands the finished round back. The order of the three lines cannot be changed.
  play::especiales::Especiales especiales(ajustes, {});
  play::Ronda ronda(ajustes, {}, rng, especiales.ganchos());
  especiales.conecta(ronda);
  auto tablero = pincel.capa("tablero", true);
  play::CapasPoderes capas;
  capas.colores = pincel.capa("GRUPOCOLORES", false);
  // The five effect layers need no name to be found by, so they are filled through their addresses
  // in one loop.
  for (auto* c : {&capas.disparos, &capas.cohetes, &capas.bomba, &capas.pintura, &capas.chorreo})
    *c = pincel.capa("efecto", true);
  capas.personajes = pincel.capa("personajes", false);
  capas.iconosIzq = pincel.capa("iconos1", false);
  capas.iconosDer = pincel.capa("iconos2", false);
  capas.cuentaCohetes = pincel.capa("cuentacohetes", false);
  play::VistaPoderes vista(pincel, capas, *tablero, especiales, ronda.estado(), false, true);
  using play::especiales::Efecto;
  EXPECT_TRUE(TestApp::read(*ui.findByName("barrataladro")).shown);
  EXPECT_FALSE(vista.dibuja({.kind = Efecto::Dinero, .a = 10}));  // the HUD's
  EXPECT_FALSE(vista.dibuja({.kind = Efecto::Temblor}));          // the board's

  vista.dibuja({.kind = Efecto::RatonEntra, .a = 2, .x = 160, .y = 240, .ms = 100});
  // The same character enters twice. The view keeps one handle for each, so the second takes the
  // place of the first, and a single exit is enough to clear the screen.
  vista.dibuja({.kind = Efecto::RatonEntra, .a = 2, .x = 160, .y = 240, .ms = 100});  // replaces it
  ui.advance(200);
  EXPECT_EQ(vistos("personaje2"), 1);
  vista.dibuja({.kind = Efecto::RatonSale, .a = 2, .ms = 100});
  ui.advance(200);
  EXPECT_EQ(vistos("personaje2"), 0);

  // The icons show their meter's picture and run their start animation down to 10 %;
  // a full one glows between its two lit pictures, hidden with its bar or not.
  auto tnt = std::dynamic_pointer_cast<engine::Sprite>(ui.findByName("TNT"));
  ASSERT_TRUE(tnt);
  // Below full, the picture's number is the meter itself, but an empty meter still shows picture 1
  // because frames start there.
  for (const auto& [lleno, cuadro] : {std::pair{3, 3}, std::pair{9, 9}, std::pair{0, 1}}) {
    vista.dibuja({.kind = Efecto::IconoImagen, .a = 1, .b = lleno});
    EXPECT_EQ(tnt->sheetFrame(), cuadro) << "meter " << lleno;
    EXPECT_FALSE(tnt->isPlaying());
  }
  // From 10 on the icon counts as full, so 14 looks no different from 10.
  for (int lleno : {10, 14}) {
    vista.dibuja({.kind = Efecto::IconoImagen, .a = 1, .b = lleno});
    // Hides the bars and brings them back after 100 ms. The glow has to run on through that, which
    // the samples over the next 800 ms show.
    vista.ocultaIconos(100, true);
    std::set<int> cuadros;
    for (int i = 0; i < 8; ++i) {
      ui.advance(100);
      cuadros.insert(tnt->sheetFrame());
    }
    EXPECT_EQ(cuadros, (std::set<int>{11, 12})) << "meter " << lleno;
    EXPECT_TRUE(TestApp::read(*tnt).shown) << "the bar is back";
  }
  // A later call without a delay keeps them hidden: an earlier call's return gives way.
  vista.ocultaIconos(300, true);
  // If the earlier return were not cancelled, the bars would reappear 300 ms later in spite of
  // this call.
  vista.ocultaIconos(0, true);
  ui.advance(1000);
  EXPECT_FALSE(TestApp::read(*tnt).shown);
  // Hidden, an icon keeps its size through a meter update; shown, it grows and comes back.
  vista.dibuja({.kind = Efecto::IconoPulsa, .a = 1, .delay = 10, .ms = 400});
  ui.advance(200);
  EXPECT_DOUBLE_EQ(tnt->xScale, 1.0);
  vista.ocultaIconos(100, true);
  ui.advance(800);
  vista.dibuja({.kind = Efecto::IconoPulsa, .a = 1, .delay = 10, .ms = 400});
  // The delay of 10 and the 400 of the growth end here, at the largest size: 0.5 over 0.4 is 1.25.
  ui.advance(410);
  EXPECT_NEAR(tnt->xScale, 1.25, 0.02) << "0.5 over the icons' 0.4";
  ui.advance(300);
  EXPECT_DOUBLE_EQ(tnt->xScale, 1.0);
  vista.dibuja({.kind = Efecto::IconosArranque});
  // The animation runs backward from the full picture to the first, so the samples below must fall
  // between 10 and 1 and then stop.
  EXPECT_EQ(tnt->sheetFrame(), 10) << "from full";
  ui.advance(600);
  EXPECT_LT(tnt->sheetFrame(), 10);
  EXPECT_GT(tnt->sheetFrame(), 1);
  ui.advance(800);
  EXPECT_EQ(tnt->sheetFrame(), 1) << "it rests on 10 %";
  EXPECT_FALSE(tnt->isPlaying());

  vista.dibuja({.kind = Efecto::TaladroBaja, .ms = 6000});
  EXPECT_EQ(vistos("ratontaladro"), 1);
  // Reads each object's own visible flag, as this is what the blinking switches.
  auto mostrados = [&] {
    int n = 0;
    for (const auto& o : ui.display().findAll([](const engine::DisplayObject& x) { return x.name == "sacude" && !x.removed(); }))
      n += o->isVisible;
    return n;
  };
  EXPECT_EQ(mostrados(), 0) << "until the prompt blinks";
  // The prompt blinks every 300 ms: the first, both, neither, and again, until it stops.
  vista.dibuja({.kind = Efecto::Sacude, .a = 20, .ms = 300});
  std::vector<int> vistosPorPaso;
  for (int i = 0; i < 4; ++i) {
    ui.advance(300);
    vistosPorPaso.push_back(mostrados());
  }
  // The fourth step repeats the first, which shows that the pattern goes round. It also leaves one
  // of the two lit for the check after the stop.
  EXPECT_EQ(vistosPorPaso, (std::vector<int>{1, 2, 0, 1}));
  vista.dibuja({.kind = Efecto::SacudeFin});
  ui.advance(600);
  EXPECT_EQ(mostrados(), 1) << "stopped where it was";
  auto rata = std::dynamic_pointer_cast<engine::Sprite>(ui.findByName("ratontaladro"));
  ASSERT_TRUE(rata);
  // The rat's frame is compared with an earlier one, not with a fixed number, so the test needs no
  // knowledge of where the sequence stands.
  const int antes = rata->sheetFrame();
  ui.advance(200);
  EXPECT_NE(rata->sheetFrame(), antes) << "the drill rat strikes";
  vista.dibuja({.kind = Efecto::RatonTaladroX, .x = 100});
  vista.dibuja({.kind = Efecto::TaladroSube, .ms = 370});
  // 200 of the 370 ms: the rat is still rising and its prompt with it. Both must be gone at 500.
  ui.advance(200);
  EXPECT_EQ(mostrados(), 1) << "the prompt goes with the rat";
  ui.advance(300);
  EXPECT_EQ(vistos("ratontaladro"), 0);
  EXPECT_EQ(vistos("sacude"), 0);

  // The auto-play mouse plays its sequence at every move, and turns round to leave.
  vista.dibuja({.kind = Efecto::RatonEntra, .a = 5, .x = 90, .y = 400, .delay = 100, .ms = 600});
  auto raton = std::dynamic_pointer_cast<engine::Sprite>(ui.findByName("personaje5"));
  ASSERT_TRUE(raton);
  // The way in takes 100 + 600 ms, and by 1,000 its one run is over. Each later move has to start
  // the sequence again.
  ui.advance(1000);
  EXPECT_FALSE(raton->isPlaying()) << "once, on its way in";
  vista.dibuja({.kind = Efecto::RatonAuto});
  EXPECT_TRUE(raton->isPlaying());
  ui.advance(400);
  EXPECT_GT(raton->sheetFrame(), 1);
  vista.dibuja({.kind = Efecto::RatonSale, .a = 5, .x = -190, .delay = 100, .ms = 600});
  EXPECT_FALSE(raton->isPlaying());
  // A negative scale mirrors the picture, so the mouse looks the way it leaves.
  EXPECT_LT(raton->xScale, 0);
  ui.advance(400);
  EXPECT_LT(raton->x, 90);
  // It goes by sliding out: on its way it must stay opaque, where a fade would show here as a
  // lower alpha.
  EXPECT_DOUBLE_EQ(TestApp::read(*raton).alpha, 1.0);
  ui.advance(400);
  EXPECT_EQ(vistos("personaje5"), 0);

  vista.dibuja({.kind = Efecto::Paleta, .a = 1});
  EXPECT_EQ(vistos("paleta"), 1);
  vista.dibuja({.kind = Efecto::Paleta, .a = 0});
  EXPECT_EQ(vistos("paleta"), 0);

  vista.muestraPersonajes(false);
  vista.dibuja({.kind = Efecto::RatonEntra, .a = 1, .x = 160, .y = 240, .ms = 100});
  // The character is made all the same, but it stands in a hidden layer, so it cannot be seen
  // until the layer returns.
  EXPECT_EQ(vistos("personaje1"), 0);  // hidden with its layer while paused
  // Several effects are started and left in the middle, so the end of the lifetime is tested with
  // work still pending.
  vista.efectoColores();
  vista.chorreoPintura(1.5, {1, 0, 0, 1});
  vista.sale();
  termina();
  EXPECT_EQ(ui.app().tweens().live(), 0u);
}

TEST_F(PartesTest, TheWaterTakesTouchesBelowItsSurfaceWithASplash) {
  auto tablero = pincel.capa("tablero", true);
  play::VistaAgua agua(pincel, *tablero);
  const double escala = 0.25;
  agua.prepara(escala);
  agua.entra();
  // The surface stands 304 times the scale above the bottom of the board, 76 at a scale of 0.25.
  const double superficie = G::kAbajo - 304 * escala;
  // One pixel above the surface the touch is left to the board and makes no splash; one pixel
  // below it is taken, and heard once.
  EXPECT_FALSE(agua.toma(superficie - 1, escala));
  EXPECT_EQ(suenan(play::sonido::kAguaTocada), 0);
  EXPECT_TRUE(agua.toma(superficie + 1, escala));
  EXPECT_EQ(suenan(play::sonido::kAguaTocada), 1);
  agua.deriva(0.5, 1.1);
  // The drift to the new scale must have arrived exactly after 500 ms, though its second value is
  // still at work until the lifetime ends.
  ui.advance(500);
  EXPECT_DOUBLE_EQ(ui.findByName("agua")->yScale, 0.5);
  termina();
  EXPECT_EQ(ui.app().tweens().live(), 0u);
}

}  // namespace
}  // namespace tovik::testing
