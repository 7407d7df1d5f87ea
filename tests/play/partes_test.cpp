// Each part of the play screen built and driven alone, on a lifetime of the test's own:
// the board view, the HUD, the pause panel, the power-up view and the water. Ending the
// lifetime leaves nothing running.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/app/app.hpp"
#include "play/jugar2/hud.hpp"
#include "play/jugar2/panel_pausa.hpp"
#include "play/jugar2/pincel.hpp"
#include "play/jugar2/sonidos.hpp"
#include "play/jugar2/vista_agua.hpp"
#include "play/jugar2/vista_poderes.hpp"
#include "play/jugar2/vista_tablero.hpp"
#include "shell/app_shell_fixture.hpp"

namespace tovik::testing {
namespace {

using G = play::GeometriaTablero;

class PartesTest : public AppShellTest {
 protected:
  PartesTest() {
    for (const std::string& f : play::sonidosDeRonda()) makeSound("toviksounds/" + f);
    makeSound(std::string("toviksounds/") + play::sonido::kAguaTocada);
    sonidos.carga(false, true);
    raiz->name = "raiz";
  }
  ~PartesTest() override { sonidos.libera(); }

  // The lifetime ends: the part's timers and transitions are gone at the next frame.
  void termina() {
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
    return int(std::count_if(plays.begin(), plays.end(),
                             [&](const auto& p) { return p.file.find(file) != std::string::npos; }));
  }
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

  engine::Lifetime vida;
  std::shared_ptr<engine::Group> raiz = ui.display().newGroup();
  play::Sonidos sonidos{audio, game};
  play::Pincel pincel{context, vida, *raiz, sonidos};
};

TEST_F(PartesTest, TheBoardViewDrawsTheBoardsEventsAndReportsTouchesInBoardCoordinates) {
  Random rng(7);
  play::AjustesNivel ajustes;
  play::Ronda ronda(ajustes, {}, rng);
  play::VistaTablero vista(pincel, ronda, pincel.capa("tablero", true), pincel.capa("escombros", true), 70);
  std::vector<play::Celda> tocadas;
  vista.alTocar = [&](engine::Point p, engine::TouchPhase fase) {
    if (fase == engine::TouchPhase::Began)
      if (auto c = G::celda(p.x, p.y)) tocadas.push_back(*c);
  };
  for (const auto& e : ronda.tomaEventos()) vista.dibuja(e);
  EXPECT_EQ(vista.monedas(), 49u);
  EXPECT_FALSE(vista.dibuja({.kind = play::EventKind::Counters}));  // the HUD's

  ronda.entraTablero();
  for (const auto& e : ronda.tomaEventos()) vista.dibuja(e);
  ui.advance(700);
  const auto p = vista.enPantalla(3, 5);
  ui.tap(p.x, p.y);
  ASSERT_EQ(tocadas.size(), 1u);
  EXPECT_EQ(tocadas[0], (play::Celda{3, 5}));

  // a cleared coin leaves its cell, flies to the can and sounds the can
  ronda.recogeMoneda(3, 5);
  for (const auto& e : ronda.tomaEventos()) vista.dibuja(e);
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
    auto miras = ui.display().findAll([](const engine::DisplayObject& o) { return o.name == "mira" && !o.removed(); });
    ASSERT_EQ(miras.size(), 2u) << "red and yellow";
    ui.advance(600);
    for (const auto& m : miras) {
      EXPECT_NEAR(m->x, G::x(4) + h.dx * 0.5, 26);
      EXPECT_NEAR(m->y, G::y(4) + h.dy * 0.5, 26);
      if (h.dx > 0) EXPECT_GT(m->x, G::x(4) + 5) << "on the way";
    }
    ui.advance(600);
    EXPECT_EQ(vistos("mira"), 0) << "both go";
  }

  vista.rayo();
  vista.tiembla(50);
  ui.advance(100);
  EXPECT_EQ(vistos("rayo"), 1);
  termina();
  EXPECT_EQ(ui.app().tweens().live(), 0u);
}

TEST_F(PartesTest, ColourChangingCoinsPassThroughEveryColourWhilePlainOnesKeepTheirs) {
  Random rng(7);
  play::AjustesNivel ajustes;
  ajustes.fila.dificultad[2] = 20;
  play::Ronda ronda(ajustes, {}, rng);
  play::VistaTablero vista(pincel, ronda, pincel.capa("tablero", true), pincel.capa("escombros", true), 70);
  for (const auto& e : ronda.tomaEventos()) vista.dibuja(e);
  int enElModelo = 0;
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r) enElModelo += ronda.tablero().at(c, r).look == play::Look::Cambiante;
  ASSERT_GT(enElModelo, 0);
  auto monedas = ui.display().findAll([](const engine::DisplayObject& o) { return o.name == "moneda" && !o.removed(); });
  ASSERT_EQ(monedas.size(), 49u);
  std::vector<std::set<std::tuple<float, float, float>>> tintes(monedas.size());
  for (int paso = 0; paso < 18; ++paso) {  // one whole cycle of 1,800 ms
    ui.advance(100);
    for (std::size_t i = 0; i < monedas.size(); ++i)
      tintes[i].insert({monedas[i]->tint.r, monedas[i]->tint.g, monedas[i]->tint.b});
  }
  int cambiantes = 0, planas = 0;
  for (const auto& t : tintes) {
    cambiantes += t.size() == 7;
    planas += t.size() == 1;
  }
  EXPECT_EQ(cambiantes, enElModelo) << "every colour-changing coin shows all seven colours";
  EXPECT_EQ(planas, 49 - enElModelo) << "the others keep their own";
  termina();
  EXPECT_EQ(ui.app().tweens().live(), 0u);
}

TEST_F(PartesTest, TheHudShowsWhatItIsToldAndReportsPauseAndShuffle) {
  play::CapasHud capas;
  capas.zona = pincel.capa("zona", false);
  capas.lata = pincel.capa("lata", false);
  capas.barra = pincel.capa("barra", true);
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
  hud.meneaBarajar();  // no move left
  ui.advance(150);
  EXPECT_NE(ui.findByName("barajar")->rotation, 0);
  ui.advance(1500);
  EXPECT_DOUBLE_EQ(ui.findByName("barajar")->rotation, 0);
  EXPECT_DOUBLE_EQ(ui.findByName("barajar")->xScale, 1.0);
  // the clock and the can's area both ask for the pause
  auto relojes = ui.display().findAll([](const engine::DisplayObject& o) { return o.name == "pausa"; });
  ASSERT_EQ(relojes.size(), 2u);
  for (const auto& o : relojes) {
    const auto s = TestApp::read(*o);
    ui.tap(s.x, s.y);
  }
  EXPECT_EQ(pausas, 2);
  EXPECT_GE(suenan(play::sonido::kBotones), 3);

  game.idioma = 2;
  hud.escribeEtiquetas();
  EXPECT_EQ(TestApp::read(*ui.findByName("nivel")).text.rfind("LEVEL ", 0), 0u);

  hud.congela(true, 100, 0);
  ui.advance(200);
  EXPECT_EQ(vistos("ICONOCONGELADO"), 1);
  hud.congela(false, 100, 0);
  ui.advance(200);
  EXPECT_EQ(vistos("ICONOCONGELADO"), 0);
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
  play::PanelPausa panel(pincel, capas(), [&] { return enPausa; });
  panel.alJugar = [&] { ++jugadas; };
  panel.alBomba = [&] { ++bombas; };
  panel.alIdioma = [&] { ++idiomas; };
  panel.alSalir = [&](int hacia, const engine::TouchEvent&) { salidas.push_back(hacia); };

  panel.abre();
  ui.advance(500);
  ASSERT_TRUE(panel.abierto());
  toca("play");  // the round is not paused: nothing
  toca("menu");
  EXPECT_EQ(jugadas, 0);
  EXPECT_FALSE(TestApp::read(*ui.findByName("pregunta")).shown);

  enPausa = true;
  toca("TNT2");
  EXPECT_EQ(bombas, 1);
  toca("restart");
  EXPECT_EQ(panel.haciaDondeSalir(), 2);
  EXPECT_EQ(TestApp::read(*ui.findByName("pregunta")).text, "Seguro deseas Repetir?");
  toca("no");
  toca("idioma");
  EXPECT_EQ(idiomas, 1);
  game.idioma = 2;
  panel.escribeTextos();
  EXPECT_EQ(TestApp::read(*ui.findByName("pregunta")).text, "Sure want to RESTART?");
  toca("play");
  EXPECT_EQ(jugadas, 1);

  bool fuera = false;
  panel.cierra(true, [&] { fuera = true; });
  EXPECT_TRUE(panel.cerrando());
  toca("play");  // sliding out: not a second resume
  EXPECT_EQ(jugadas, 1);
  ui.advance(400);
  EXPECT_TRUE(fuera);
  EXPECT_FALSE(panel.abierto());
  EXPECT_FALSE(ui.findByName("TNT2"));  // the right half is built at each pause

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
    play::PanelPausa panel(pincel, capas(), [] { return true; }, play::TipoPausa::Tutorial);
    panel.alBomba = [&] { ++bombas; };
    panel.abre();
    ui.advance(500);
    EXPECT_DOUBLE_EQ(ui.findByName("TNT2")->alpha, 1.0);
    toca("TNT2");
    EXPECT_EQ(bombas, 0);
    auto nota = ui.findByName("advertencia");
    ASSERT_TRUE(nota);
    EXPECT_EQ(TestApp::read(*nota).text, idioma == 2 ? "It doesn't work now, only in a real level!"
                                                      : "No funciona en el tutorial, pru\xC3\xA9"
                                                        "balo cuando est\xC3\xA9s jugando un nivel real!");
    const std::string antes = TestApp::read(*nota).text;
    game.idioma = 3 - idioma;
    panel.escribeTextos();
    EXPECT_NE(TestApp::read(*nota).text, antes);  // the language switch rewrites it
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
      play::CapasPausa c = capas();
      play::PanelPausa panel(pincel, c, [] { return true; }, tipo);
      panel.abre();
      ui.advance(500);
      for (const auto& o : c.ayudaExtra->children()) {
        const engine::Point a = o->localToContent({o->left(), o->top()});
        const engine::Point b = o->localToContent({o->left() + o->width, o->top() + o->height});
        const bool fondo = o->name == "pantalladerecha";
        const std::string cual = o->kind() == engine::ObjectKind::Text ? static_cast<engine::Text&>(*o).text() : o->name;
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
  play::especiales::Especiales especiales(ajustes, {});
  play::Ronda ronda(ajustes, {}, rng, especiales.ganchos());
  especiales.conecta(ronda);
  auto tablero = pincel.capa("tablero", true);
  play::CapasPoderes capas;
  capas.colores = pincel.capa("GRUPOCOLORES", false);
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
  for (const auto& [lleno, cuadro] : {std::pair{3, 3}, std::pair{9, 9}, std::pair{0, 1}}) {
    vista.dibuja({.kind = Efecto::IconoImagen, .a = 1, .b = lleno});
    EXPECT_EQ(tnt->sheetFrame(), cuadro) << "meter " << lleno;
    EXPECT_FALSE(tnt->isPlaying());
  }
  for (int lleno : {10, 14}) {
    vista.dibuja({.kind = Efecto::IconoImagen, .a = 1, .b = lleno});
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
  ui.advance(410);
  EXPECT_NEAR(tnt->xScale, 1.25, 0.02) << "0.5 over the icons' 0.4";
  ui.advance(300);
  EXPECT_DOUBLE_EQ(tnt->xScale, 1.0);
  vista.dibuja({.kind = Efecto::IconosArranque});
  EXPECT_EQ(tnt->sheetFrame(), 10) << "from full";
  ui.advance(600);
  EXPECT_LT(tnt->sheetFrame(), 10);
  EXPECT_GT(tnt->sheetFrame(), 1);
  ui.advance(800);
  EXPECT_EQ(tnt->sheetFrame(), 1) << "it rests on 10 %";
  EXPECT_FALSE(tnt->isPlaying());

  vista.dibuja({.kind = Efecto::TaladroBaja, .ms = 6000});
  EXPECT_EQ(vistos("ratontaladro"), 1);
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
  EXPECT_EQ(vistosPorPaso, (std::vector<int>{1, 2, 0, 1}));
  vista.dibuja({.kind = Efecto::SacudeFin});
  ui.advance(600);
  EXPECT_EQ(mostrados(), 1) << "stopped where it was";
  auto rata = std::dynamic_pointer_cast<engine::Sprite>(ui.findByName("ratontaladro"));
  ASSERT_TRUE(rata);
  const int antes = rata->sheetFrame();
  ui.advance(200);
  EXPECT_NE(rata->sheetFrame(), antes) << "the drill rat strikes";
  vista.dibuja({.kind = Efecto::RatonTaladroX, .x = 100});
  vista.dibuja({.kind = Efecto::TaladroSube, .ms = 370});
  ui.advance(200);
  EXPECT_EQ(mostrados(), 1) << "the prompt goes with the rat";
  ui.advance(300);
  EXPECT_EQ(vistos("ratontaladro"), 0);
  EXPECT_EQ(vistos("sacude"), 0);

  // The auto-play mouse plays its sequence at every move, and turns round to leave.
  vista.dibuja({.kind = Efecto::RatonEntra, .a = 5, .x = 90, .y = 400, .delay = 100, .ms = 600});
  auto raton = std::dynamic_pointer_cast<engine::Sprite>(ui.findByName("personaje5"));
  ASSERT_TRUE(raton);
  ui.advance(1000);
  EXPECT_FALSE(raton->isPlaying()) << "once, on its way in";
  vista.dibuja({.kind = Efecto::RatonAuto});
  EXPECT_TRUE(raton->isPlaying());
  ui.advance(400);
  EXPECT_GT(raton->sheetFrame(), 1);
  vista.dibuja({.kind = Efecto::RatonSale, .a = 5, .x = -190, .delay = 100, .ms = 600});
  EXPECT_FALSE(raton->isPlaying());
  EXPECT_LT(raton->xScale, 0);
  ui.advance(400);
  EXPECT_LT(raton->x, 90);
  EXPECT_DOUBLE_EQ(TestApp::read(*raton).alpha, 1.0);
  ui.advance(400);
  EXPECT_EQ(vistos("personaje5"), 0);

  vista.dibuja({.kind = Efecto::Paleta, .a = 1});
  EXPECT_EQ(vistos("paleta"), 1);
  vista.dibuja({.kind = Efecto::Paleta, .a = 0});
  EXPECT_EQ(vistos("paleta"), 0);

  vista.muestraPersonajes(false);
  vista.dibuja({.kind = Efecto::RatonEntra, .a = 1, .x = 160, .y = 240, .ms = 100});
  EXPECT_EQ(vistos("personaje1"), 0);  // hidden with its layer while paused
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
  const double superficie = G::kAbajo - 304 * escala;
  EXPECT_FALSE(agua.toma(superficie - 1, escala));
  EXPECT_EQ(suenan(play::sonido::kAguaTocada), 0);
  EXPECT_TRUE(agua.toma(superficie + 1, escala));
  EXPECT_EQ(suenan(play::sonido::kAguaTocada), 1);
  agua.deriva(0.5, 1.1);
  ui.advance(500);
  EXPECT_DOUBLE_EQ(ui.findByName("agua")->yScale, 0.5);
  termina();
  EXPECT_EQ(ui.app().tweens().live(), 0u);
}

}  // namespace
}  // namespace tovik::testing
