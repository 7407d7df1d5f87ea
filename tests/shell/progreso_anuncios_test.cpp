/*
 * Sends made-up rounds and purchases to Anuncios and checks what they put on screen: reward
 * banners that stack in rows, and pop-ups for a newly reached level. The game record remembers
 * which awards were given, so tests that repeat a round reset it first, then set language or
 * effects, since the reset would undo those. Banners of one call share a layer, and LIMPIA removes
 * only the layer of the latest call. Most checks find a banner by its title and then search that
 * title's siblings, so pictures, stars and the closing button have to stay in the same group as
 * the title.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "progreso_fixture.hpp"
#include "shell/progreso/anuncios.hpp"

namespace tovik::testing {
namespace {

using objetivos::Llamada;

// The end of a round as the objectives see it. Without a level the call can only bring rewards for
// bills and coins.
Llamada ronda(std::int64_t billetes, std::int64_t monedas, std::optional<int> nivel = std::nullopt) {
  Llamada ll;
  ll.billetes = billetes;
  ll.monedas = monedas;
  ll.nivel = nivel;
  return ll;
}

// A purchase in the shop. What it awards depends on game.totalnegocios, which the tests set
// beforehand.
Llamada compraDeNegocio() {
  Llamada ll;
  ll.negocio = true;
  return ll;
}

class AnunciosTest : public ProgresoTest {
 protected:
  shell::Anuncios anuncios{entorno};

  // The closing buttons of different banners share one name, so the search starts from the title
  // and stays among its siblings. Null means that either the banner or its button is not there.
  std::shared_ptr<engine::DisplayObject> cerrarDe(const std::string& titulo) {
    auto t = ui.findText(titulo);
    if (!t) return nullptr;
    for (auto& c : static_cast<const engine::Group*>(t->parent())->children()) {
      if (c->name == "cerrar-banner") return c;
    }
    return nullptr;
  }
  // Stars of a banner by their drawn size.
  int estrellas(const std::string& titulo, double lado) {
    // The banner must be open when this is called. Both kinds of star use the same picture, so the
    // exact width tells them apart: 10 for the sweep along the edges, 15 for the burst.
    auto t = ui.findText(titulo);
    int n = 0;
    for (auto& c : static_cast<const engine::Group*>(t->parent())->children()) {
      if (c->kind() == engine::ObjectKind::Image && static_cast<engine::Image&>(*c).path() == "estrellafx.png" &&
          c->width == lado)
        ++n;
    }
    return n;
  }
};

TEST_F(AnunciosTest, BannersShowTheirTextsInTheirLanguageAndStackDownwards) {
  struct Caso {
    int idioma;
    std::string encabezado, primero, segundo;
  };
  const Caso casos[] = {
      {1, "!! ENHORABUENA!!", "50K TBILLETES", "300 Monedas"},
      {2, "Congrats!!!", "50K TBILLS", "300 COINS IN A ROUND"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma);
    Game limpio;
    // Forgets the awards of the row before; without it the second language would get no banners
    // for the same round.
    game = limpio;
    game.idioma = c.idioma;
    shell::Anuncios propios{entorno};
    // 60000 bills pass the 50K mark and 400 coins the 300 mark, so this one call gives two
    // banners, the bills first.
    propios.calculo(ronda(60000, 400, 7));
    ui.frames(1);
    auto primero = ui.findText(c.primero), segundo = ui.findText(c.segundo);
    ASSERT_TRUE(primero && segundo);
    EXPECT_EQ(todos("banner").size(), 2u);
    // Both banners carry the same heading, so it is counted over the whole display instead of
    // being looked up once.
    auto encabezados = ui.display().findAll([&](const engine::DisplayObject& o) {
      return o.kind() == engine::ObjectKind::Text && static_cast<const engine::Text&>(o).text() == c.encabezado;
    });
    EXPECT_EQ(encabezados.size(), 2u);
    // The layer stands 20 units in from the corner; the second row 100 below the first.
    EXPECT_DOUBLE_EQ(TestApp::read(*primero).y, 20 + 30);
    EXPECT_DOUBLE_EQ(TestApp::read(*segundo).y - TestApp::read(*primero).y, 100);
    EXPECT_DOUBLE_EQ(TestApp::read(*primero).x, 20 + 140);
    propios.LIMPIA();
    EXPECT_FALSE(ui.findText(c.primero));
  }
}

TEST_F(AnunciosTest, StarsSweepBothEdgesAndBurstAroundThePicture) {
  anuncios.calculo(ronda(0, 350));
  const std::string titulo = "300 Monedas";
  ui.advance(1000);  // the sweep is laid, the burst has flown out and not yet shrunk
  EXPECT_EQ(estrellas(titulo, 10), 80) << "40 a row, two rows";
  // The number of burst stars varies from run to run, so the test holds it to a range instead of
  // one value.
  int burst = estrellas(titulo, 15);
  EXPECT_GE(burst, 50);
  EXPECT_LE(burst, 100);
  auto t = ui.findText(titulo);
  const double cx = 20, cy = 20;  // the picture's centre in the banner's layer
  for (auto& c : static_cast<const engine::Group*>(t->parent())->children()) {
    if (c->kind() != engine::ObjectKind::Image || c->width != 15) continue;
    // The stars fly out to all sides, so the distances are compared without their sign.
    double dx = std::abs(c->x - cx), dy = std::abs(c->y - cy);
    EXPECT_TRUE(dx >= 30 && dx <= 60 && dy >= 1 && dy <= 50) << dx << ", " << dy;
    EXPECT_DOUBLE_EQ(c->alpha, 1);
  }
}

TEST_F(AnunciosTest, LightPictureAndHaloComeInOnTheirSchedule) {
  anuncios.calculo(ronda(0, 350));
  auto banner = ui.findText("300 Monedas")->parent();
  // Finds a part by its picture file among the banner's children; the first match is enough, as
  // the light, the halo and the bag are looked up once and then followed.
  auto imagen = [&](const std::string& path) -> std::shared_ptr<engine::DisplayObject> {
    for (auto& c : banner->children()) {
      if (c->kind() == engine::ObjectKind::Image && static_cast<engine::Image&>(*c).path() == path) return c;
    }
    return nullptr;
  };
  auto luz = imagen("luz circular.png"), halo = imagen("halo.png"), bolsa = imagen("bolsa vagabundofull.png");
  ASSERT_TRUE(luz && halo && bolsa);
  struct Momento {
    // Measured from the call and not from the previous row, so the loop below has to work out the
    // steps.
    double hasta;                      // ms since the call
    double xLuz, escalaLuz, alphaLuz;  // -1: settling, between 0.7 and 1
    bool haloVisible;
    double escalaImagen, alphaImagen;
  };
  // The light starts at the screen's right edge (350, i.e. 330 inside the layer).
  const Momento momentos[] = {
      {0, 330, 1, 1, false, 0.1, 0},
      {650, 20, 0.5, 1, false, 0.5, 1},
      {1100, 20, 1.2, -1, true, 0.5, 1},
      {1700, 20, 1.2, 0.7, true, 0.5, 1},
  };
  double ahora = 0, giro = luz->rotation;
  for (const auto& m : momentos) {
    SCOPED_TRACE(m.hasta);
    // Advances only the difference, for example 1100 - 650 = 450 ms for the third row.
    ui.advance(m.hasta - ahora);
    ahora = m.hasta;
    EXPECT_NEAR(luz->x, m.xLuz, 1e-9);
    EXPECT_NEAR(luz->xScale, m.escalaLuz, 1e-9);
    if (m.alphaLuz < 0) {
      // The light is between two values at this moment, so the test asks only that it has left 1
      // and not yet reached 0.7.
      EXPECT_TRUE(luz->alpha > 0.7 && luz->alpha < 1) << luz->alpha;
    } else {
      EXPECT_NEAR(luz->alpha, m.alphaLuz, 1e-9);
    }
    EXPECT_EQ(halo->isVisible, m.haloVisible);
    EXPECT_NEAR(bolsa->xScale, m.escalaImagen, 1e-9);
    EXPECT_NEAR(bolsa->alpha, m.alphaImagen, 1e-9);
  }
  EXPECT_LT(luz->rotation, giro) << "the light turns anticlockwise";
}

TEST_F(AnunciosTest, BannerClosesWhenATouchEndsOnItsButtonAndLetsOtherTouchesThrough) {
  auto grupo = anuncios.calculo(ronda(0, 350));
  ASSERT_EQ(grupo.banners.size(), 1u);
  ui.advance(500);
  auto titulo = ui.findText("300 Monedas");
  ASSERT_TRUE(titulo);
  // The strip itself takes no touch: the scene beneath hears it.
  tocar(*titulo);
  EXPECT_EQ(toquesEnEscena, 1);

  auto cerrar = cerrarDe("300 Monedas");
  ASSERT_TRUE(cerrar);
  auto s = TestApp::read(*cerrar);
  // Press and release are sent apart, because a banner closes on the release while a pop-up closes
  // on the press.
  ui.press(s.x, s.y);
  ui.frames(2);
  EXPECT_TRUE(ui.findText("300 Monedas")) << "began does not close a banner";
  EXPECT_EQ(toquesEnEscena, 1) << "the button swallows its touches";
  ui.release(s.x, s.y);
  ui.frames(1);
  EXPECT_FALSE(ui.findText("300 Monedas"));
  EXPECT_TRUE(todos("banners").empty()) << "the call's layer goes with its last banner";
  EXPECT_TRUE(anuncios.abiertos().empty());
}

TEST_F(AnunciosTest, LimpiaRemovesOnlyTheLatestGroupAndRestartsTheRows) {
  // One business owned is what makes the purchase below award "EL CHICO NUEVO!".
  game.totalnegocios = 1;
  anuncios.calculo(compraDeNegocio());   // a purchase in the shop
  anuncios.calculo(ronda(60000, 0, 7));  // then a round
  auto viejo = ui.findText("EL CHICO NUEVO!"), nuevo = ui.findText("50K TBILLETES");
  ASSERT_TRUE(viejo && nuevo);
  // Rows go on counting across calls: the round's banner stands one row, 100 units, below the one
  // from the shop.
  EXPECT_DOUBLE_EQ(TestApp::read(*nuevo).y - TestApp::read(*viejo).y, 100);

  anuncios.LIMPIA();
  ui.frames(1);
  EXPECT_FALSE(ui.findText("50K TBILLETES"));
  ASSERT_TRUE(ui.findText("EL CHICO NUEVO!"));
  // Every light stops turning, the older banner's too.
  ui.advance(500);
  // Reads the older banner's light afresh on each call. The two readings are taken 500 ms apart,
  // after a first wait, so a light that still turned would give different values.
  auto luz = [&] {
    for (auto& c : static_cast<const engine::Group*>(viejo->parent())->children()) {
      if (c->kind() == engine::ObjectKind::Image && static_cast<engine::Image&>(*c).path() == "luz circular.png")
        return c->rotation;
    }
    return 1.0;
  };
  double antes = luz();
  ui.advance(500);
  EXPECT_DOUBLE_EQ(luz(), antes);

  // The 50K award was already given in the round before, so 150000 bills bring only the 150K
  // banner. It starts at the top although the older banner is still open: LIMPIA resets the row
  // count and does not look for a free row.
  anuncios.calculo(ronda(150000, 0, 8));
  auto otro = ui.findText("150K TBILLETES");
  ASSERT_TRUE(otro);
  EXPECT_DOUBLE_EQ(TestApp::read(*otro).y, 20 + 30) << "back in the top row";
  anuncios.LIMPIA();
  EXPECT_TRUE(ui.findText("EL CHICO NUEVO!")) << "a second clean-up leaves the older banner too";
}

TEST_F(AnunciosTest, LimpiaBeforeAnyCallAndAfterAnEmptyCallDoesNothing) {
  // With no call made yet there is no latest group, and this must simply do nothing.
  anuncios.LIMPIA();
  anuncios.calculo(ronda(0, 350));
  anuncios.calculo(ronda(0, 0));  // awards nothing, yet it is the latest call
  // The latest group is the empty one, so the coin banner of the call before it stays.
  anuncios.LIMPIA();
  EXPECT_TRUE(ui.findText("300 Monedas"));
}

TEST_F(AnunciosTest, CancelAllStillsABannerButLeavesIt) {
  anuncios.calculo(ronda(0, 350));
  ui.advance(300);
  ui.app().tweens().cancelAll();  // what a screen does before it leaves
  ui.advance(1000);
  auto titulo = ui.findText("300 Monedas");
  ASSERT_TRUE(titulo);
  EXPECT_TRUE(TestApp::read(*titulo).shown);
  ASSERT_TRUE(cerrarDe("300 Monedas"));
  // With its transitions cancelled the banner no longer moves, but its button must still close it,
  // or it would stay in the way for good.
  tocar(*cerrarDe("300 Monedas"));
  EXPECT_FALSE(ui.findText("300 Monedas"));
}

TEST_F(AnunciosTest, BannerSoundsOnlyWithEffects) {
  struct Caso {
    int efectos;
    std::vector<std::string> esperados;
  };
  const Caso casos[] = {
      {1, {"12 toviksounds/FX17 - Mecha Bomba.mp3", "13 toviksounds/FX4 - Compra Propiedad.mp3"}},
      {0, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.efectos);
    audio.clearCalls();
    Game limpio;
    game = limpio;
    game.efectos = c.efectos;
    anuncios.calculo(ronda(0, 350));
    // Long enough for the first sound to end and for the second, which is started by that end, to
    // follow on channel 13.
    ui.advance(2500);
    EXPECT_EQ(sonidos(), c.esperados);
    if (c.efectos == 1) {
      // The call list was cleared for this row, so the front entry is the banner's first sound,
      // the one that carries the fade.
      EXPECT_EQ(audio.plays().front().fadeMs, 500);
    }
    anuncios.LIMPIA();
  }
}

TEST_F(AnunciosTest, AStoppedFirstSoundDoesNotChainTheSecond) {
  game.totalnegocios = 1;
  anuncios.calculo(compraDeNegocio());
  // Channel 12 is stopped while the purchase's sound is still playing. That stop must not count as
  // its end, so only the second banner goes on to channel 13 and the list holds three sounds, not
  // four.
  anuncios.calculo(ronda(0, 350));  // stops channel 12 before the first sound ended
  ui.advance(2500);
  EXPECT_EQ(sonidos(),
            (std::vector<std::string>{"12 toviksounds/FX17 - Mecha Bomba.mp3", "12 toviksounds/FX17 - Mecha Bomba.mp3",
                                      "13 toviksounds/FX4 - Compra Propiedad.mp3"}));
}

TEST_F(AnunciosTest, PopUpsShowTheirItemAndCloseOnTheFirstTouch) {
  struct Caso {
    int nivel;
    int idioma;
    std::string capa, titulo, texto, imagen;
    bool tapaLaEscena;
  };
  // The level picks the kind: 12 opens a stage, 48 a can, 5 and 18 a booster. Only the booster
  // cards keep touches from the scene beneath.
  const Caso casos[] = {
      {12, 1, "popup-escenario", "Escenario Desbloqueado!",
       "Has cambiado de estatus social, por eso nos vamos a buscar dinero a otro lugar...",
       "fondostamanos/storeFondo4.png", false},
      {48, 2, "popup-lata", "Can Unlocked!", "The Milk give you half more Tcoins", "lata2.png", false},
      {5, 1, "popup-ventaja", "Ventaja Desbloqueada!",
       "Debes ser rápido tanto como para llenar la barra amarilla y lanzar el TRat Demoledor.",
       "especial raton taladro.png", true},
      {18, 2, "popup-ventaja", "Booster Unlocked!",
       "When you match it, it's destroy a column of Tcoins and the Super Specials starts to get full of color.",
       "especial missil.png", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nivel);
    Game limpio;
    game = limpio;
    game.idioma = c.idioma;
    // The touch count and the sound list run on across rows, so both are cleared before the checks
    // below rely on them.
    toquesEnEscena = 0;
    audio.clearCalls();
    // No bills and no coins, so only the level can bring something up, and the silence checked
    // below belongs to the pop-up.
    anuncios.calculo(ronda(0, 0, c.nivel));
    ui.frames(1);
    ASSERT_EQ(todos(c.capa).size(), 1u);
    EXPECT_TRUE(ui.findText(c.titulo));
    EXPECT_TRUE(ui.findText(c.texto));
    auto imagenes = ui.display().findAll([&](const engine::DisplayObject& o) {
      return o.kind() == engine::ObjectKind::Image && static_cast<const engine::Image&>(o).path() == c.imagen;
    });
    EXPECT_EQ(imagenes.size(), 1u) << c.imagen;
    EXPECT_TRUE(sonidos().empty()) << "pop-ups are silent";
    // A tap on the dark area, away from the card.
    ui.tap(5, 5);
    EXPECT_EQ(toquesEnEscena, c.tapaLaEscena ? 0 : 1);
    auto cerrar = todos("cerrar-popup");
    ASSERT_EQ(cerrar.size(), 1u);
    auto s = TestApp::read(*cerrar.front());
    ui.press(s.x, s.y);
    ui.frames(1);
    EXPECT_TRUE(todos(c.capa).empty()) << "closed at began";
    // Ends the touch that began on the closed pop-up, so the next row starts with no finger down.
    ui.release(s.x, s.y);
    ui.frames(1);
  }
}

TEST_F(AnunciosTest, PopUpStandsAboveTheBannersOfItsCallAndClosingItLeavesThem) {
  anuncios.calculo(ronda(60000, 0, 12));  // a bills banner and the stage pop-up
  auto& stage = ui.display().stage();
  auto indice = [&](const std::string& nombre) {
    // The position among the stage's children is the drawing order, a higher index being nearer
    // the front; -1 means there is no layer of that name.
    for (std::size_t i = 0; i < stage.numChildren(); ++i) {
      if (stage.child(i)->name == nombre) return int(i);
    }
    return -1;
  };
  EXPECT_GT(indice("popup-escenario"), indice("banners"));
  EXPECT_GT(indice("banners"), indice("pantalla")) << "above the scenes and the dialog layer";
  tocar(*todos("cerrar-popup").front());
  EXPECT_TRUE(todos("popup-escenario").empty());
  EXPECT_TRUE(ui.findText("50K TBILLETES"));
  anuncios.LIMPIA();
  // The pop-up had been closed by itself before, and LIMPIA now takes the banner layer that
  // outlived it.
  EXPECT_EQ(indice("banners"), -1);
}

TEST_F(AnunciosTest, BoosterDiagramsFollowTheirKind) {
  struct Caso {
    int nivel;
    std::size_t monedas, flechas;
  };
  // Kind 1 (level 3): a row of four coins; kind 6 (78): a cross of five; kind 8 (5): the drill's bar.
  const Caso casos[] = {{3, 4, 2}, {78, 5, 4}, {5, 0, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nivel);
    Game limpio;
    game = limpio;
    anuncios.calculo(ronda(0, 0, c.nivel));
    auto capa = todos("popup-ventaja");
    ASSERT_EQ(capa.size(), 1u);
    std::size_t monedas = 0, flechas = 0;
    // Coins are told by their kind, as sprites, and arrows by their picture. Only direct children
    // are visited, so a diagram moved into a group of its own would count as zero.
    for (auto& o : static_cast<const engine::Group&>(*capa.front()).children()) {
      if (o->kind() == engine::ObjectKind::Sprite) ++monedas;
      if (o->kind() == engine::ObjectKind::Image && static_cast<engine::Image&>(*o).path() == "flechatutorial.png")
        ++flechas;
    }
    EXPECT_EQ(monedas, c.monedas);
    EXPECT_EQ(flechas, c.flechas);
    // Closes the card so that the next row finds exactly one pop-up and one closing button.
    tocar(*todos("cerrar-popup").front());
  }
}

// On a taller screen the banners keep to the design's corner, scaled.
class AnunciosEnPantallaAltaTest : public ProgresoTest {
 protected:
  // 1136 / 640 is 1.775, taller than the 1.5 of a 320 by 480 design, so the vertical ratio goes
  // above 1 and a missing scale factor becomes visible.
  AnunciosEnPantallaAltaTest() : ProgresoTest({.pixelWidth = 640, .pixelHeight = 1136}) {}
};

TEST_F(AnunciosEnPantallaAltaTest, BannerRowsStartAtTheScaledCorner) {
  shell::Anuncios anuncios{entorno};
  anuncios.calculo(ronda(60000, 400, 7));
  const double ry = ui.app().content().ratioY();
  ASSERT_GT(ry, 1);
  auto primero = ui.findText("50K TBILLETES"), segundo = ui.findText("300 Monedas");
  ASSERT_TRUE(primero && segundo);
  // Only the layer's 20-unit offset is scaled. The title's 30 units inside the banner and the 100
  // between rows keep their size.
  EXPECT_DOUBLE_EQ(TestApp::read(*primero).y, 20 * ry + 30);
  EXPECT_DOUBLE_EQ(TestApp::read(*segundo).y - TestApp::read(*primero).y, 100);
}

}  // namespace
}  // namespace tovik::testing
