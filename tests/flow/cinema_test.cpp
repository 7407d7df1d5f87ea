// The status cut-scenes and the ending driven headless: which film a level plays, when
// each one leaves and where to.
#include "flow/cinema/cinema.hpp"

#include "historia_fixture.hpp"

namespace tovik::testing {
namespace {

using flow::cinema::Fija;
using flow::cinema::Final;
using flow::cinema::Ninguna;
using flow::cinema::Pelicula;
using flow::cinema::peliculaPara;

// The listed levels sit at the edges of each span, so a bound moved by one fails here. The
// three-picture films at 50, 165 and 316 fall between the spans and are checked apart: 49 still
// gives Fija{1, 1}, 50 gives pictures 1, 2, 3, and 51 starts Fija{4, 2}. After 316 a level gives
// Ninguna, except 351.
TEST(CinemaPelicula, FilmByLevel) {
  struct Caso {
    int nivel;
    Pelicula pelicula;
  };
  // std::get throws if the level's film is of another kind, so a wrong kind ends the test with an
  // exception instead of comparing garbage.
  auto tres = [](int n) { return std::get<flow::cinema::Tres>(peliculaPara(n)).imagenes; };
  for (const Caso& c : std::vector<Caso>{{12, Fija{1, 1}},   {28, Fija{1, 1}},   {49, Fija{1, 1}},   {51, Fija{4, 2}},
                                         {80, Fija{4, 2}},   {119, Fija{4, 2}},  {120, Fija{4, 4}},  {164, Fija{4, 4}},
                                         {166, Fija{5, 3}},  {206, Fija{5, 3}},  {260, Fija{5, 3}},  {261, Fija{5, 5}},
                                         {315, Fija{5, 5}},  {317, Ninguna{}},   {350, Ninguna{}},   {351, Final{}},
                                         {352, Ninguna{}}}) {
    EXPECT_EQ(peliculaPara(c.nivel), c.pelicula) << c.nivel;
  }
  EXPECT_EQ(tres(50), (std::array<int, 3>{1, 2, 3}));
  EXPECT_EQ(tres(165), (std::array<int, 3>{4, 8, 9}));
  EXPECT_EQ(tres(316), (std::array<int, 3>{5, 6, 7}));
}

class CinemaTest : public EscenasTest {
 protected:
  CinemaTest() { real<flow::Cinema>("CINEMA"); }
  // Null when the scene in master.requerido is not a Cinema, so callers check the result before
  // they use it.
  flow::Cinema* cinema() { return dynamic_cast<flow::Cinema*>(master.requerido); }
};

// One run of the scene. fin is in milliseconds of the UI clock, counted from the opening; a null
// primero means that no object is looked for, as at level 330.
struct Salida {
  int nivel;
  shell::SceneArg argumento;
  const char* primero;  // an object of the film shown on the way
  double fin;
  const char* destino;
};

// Each film is watched from both sides of its end. For 21050 the scene must still be CINEMA at
// 20900 and must be gone at 21200. The last row opens level 5 with the argument 12 and expects
// what level 351 does without one: the car, 45 seconds, then the menu.
TEST_F(CinemaTest, EachFilmLeavesOnTimeForItsScene) {
  for (const Salida& c : std::vector<Salida>{{12, {}, "still 1", 8000, "002"},
                                             {80, {}, "still 4", 8000, "002"},
                                             {50, {}, "film mask", 21050, "002"},
                                             {165, {}, "film mask", 18050, "002"},
                                             {316, {}, "film mask", 21050, "002"},
                                             {330, {}, nullptr, 8000, "002"},
                                             {351, {}, "car 1", 45000, "menu"},
                                             {5, 12, "car 1", 45000, "menu"}}) {
    SCOPED_TRACE(c.nivel);
    // The openings are counted per row; without the clearing, the count of exactly one exit below
    // would include earlier rows.
    aperturas.clear();
    game.levelcompleto = c.nivel;
    abrir("CINEMA", c.argumento);
    ASSERT_EQ(actual(), "CINEMA");
    if (c.primero) {
      EXPECT_TRUE(buscar(c.primero));
    }
    ui.advance(c.fin - 150);
    EXPECT_EQ(actual(), "CINEMA");
    ui.advance(300);
    ui.frames(2);
    EXPECT_EQ(actual(), c.destino);
    EXPECT_EQ(abierta("002") + abierta("menu"), 1) << "one exit only";
  }
}

struct Leyenda {
  int nivel;
  int idioma;
  const char* texto;
};

// The language is set before the scene opens, and the caption is looked for at once, before any
// time passes.
TEST_F(CinemaTest, StillFilmsCarryTheirCaption) {
  for (const Leyenda c : {Leyenda{12, 1, "Algún día podré cambiarme esta ropa..."},
                          Leyenda{80, 2, "Im guessing what are they selling inside?"},
                          Leyenda{120, 1, "Como quisiera tener un Helicoptero..."},
                          Leyenda{206, 2, "You want a Ride?..."}, Leyenda{261, 1, "Esta bien hagamoslo!"}}) {
    SCOPED_TRACE(c.nivel);
    game.levelcompleto = c.nivel;
    game.idioma = c.idioma;
    abrir("CINEMA");
    EXPECT_TRUE(texto(c.texto));
    // Runs past the 8000 ms of a still film, so the scene has left by itself before the next row
    // opens it again.
    ui.advance(8200);
    ui.frames(2);
  }
}

// The film of level 50 ends by itself at 21050. It is left at 9000, and the clock then runs on to
// 29000, so an end still pending from the abandoned film would show up as an opening of 002.
TEST_F(CinemaTest, TheBackKeyDuringAFilmGoesToTheMenu) {
  for (bool propia : {true, false}) {
    SCOPED_TRACE(propia ? "the scene's own exit" : "left by the switcher");
    aperturas.clear();
    game.levelcompleto = 50;
    abrir("CINEMA");
    ui.advance(9000);
    ASSERT_TRUE(cinema());
    if (propia) {
      cinema()->salirAlMenu();
    } else {
      // Removes the scene from outside, without calling its own exit method, so the film's pending
      // end has to be dropped on this path as well.
      master.QUITAESCENA("CINEMA");
      master.NUEVAESCENA("menu");
    }
    ui.frames(2);
    EXPECT_EQ(actual(), "menu");
    ui.advance(20000);
    EXPECT_EQ(abierta("002"), 0) << "the won screen of that round is not shown";
  }
}

TEST_F(CinemaTest, EndingMenuButtonAnswersFromTheStart) {
  game.levelcompleto = 351;
  abrir("CINEMA");
  ui.advance(100);
  tocar("menu button");
  ui.frames(2);
  EXPECT_EQ(actual(), "menu");
}

// The advances add up to one timeline: 2900, 3700, 23700, 27700, 41500 and 44800 ms. The last
// check therefore falls 200 ms before the ending leaves at 45000. A change to one step shifts each
// later check.
TEST_F(CinemaTest, CreditsHeaderAndLastEntry) {
  game.levelcompleto = 351;
  abrir("CINEMA", 12);
  // Looks the header up afresh on each call, because it is expected to be gone at 27700; a kept
  // pointer would hold the old object and hide that.
  auto cabecera = [&] { return std::dynamic_pointer_cast<engine::Text>(buscar("credits header")); };
  ui.advance(2900);
  EXPECT_FALSE(visible("credits header"));
  ui.advance(800);
  ASSERT_TRUE(cabecera());
  EXPECT_EQ(cabecera()->text(), "EQUIPO KESSASTUDIO:");
  EXPECT_TRUE(visible("credits header"));
  ui.advance(23700 - 3700);
  EXPECT_EQ(cabecera()->text(), flow::cinema::kEstudioExterno);
  ui.advance(27700 - 23700);
  EXPECT_FALSE(cabecera()) << "gone by 27.6 s";
  ui.advance(41500 - 27700);
  EXPECT_TRUE(texto("GRACIAS A TODOS"));
  EXPECT_TRUE(texto(std::string(flow::cinema::kCreditos[10].nombre)));
  ui.advance(3300);
  EXPECT_TRUE(texto("GRACIAS A TODOS")) << "the last entry stays to the end";
}

}  // namespace
}  // namespace tovik::testing
