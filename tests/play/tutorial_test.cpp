// The tutorial level driven headless: the guide's steps with their money checks, the
// step counter in both languages, the hand-over 5 s after step 11 (also with the pause
// panel open), the board's seven colours whatever the record says, and a record left
// exactly as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "engine/app/app.hpp"
#include "engine/files/file_writer.hpp"
#include "play/jugar2/jugar2.hpp"
#include "play/jugar2/sonidos.hpp"
#include "shell/app_shell_fixture.hpp"
#include "shell/servicios/tecla_atras.hpp"
#include "variants/guia.hpp"

namespace tovik::testing {
namespace {

class TutorialTest : public AppShellTest {
 protected:
  TutorialTest() {
    registry.add("jugartutorial",
                 [](shell::AppContext& c) { return shell::SceneRegistry::global().make("jugartutorial", c); });
    for (const std::string& f : play::sonidosDeRonda()) makeSound("toviksounds/" + f);
    addLogging("vendingmachine");
  }
  play::Jugar2& abre() {
    master.NUEVAESCENA("jugartutorial", "fade");
    ui.frames(2);
    auto* j = dynamic_cast<play::Jugar2*>(switcher->current());
    EXPECT_NE(j, nullptr);
    ui.advance(1500);  // the board comes in
    return *j;
  }
  void toca(const std::string& nombre) {
    auto o = ui.findByName(nombre);
    ASSERT_TRUE(o) << nombre;
    const auto s = TestApp::read(*o);
    ui.tap(s.x, s.y);
  }
  std::string texto(const std::string& nombre) {
    auto o = ui.findByName(nombre);
    return o ? TestApp::read(*o).text : "(none)";
  }
  void gana(play::Jugar2& j, long long billetes) {
    j.partida().estado().dineroronda += billetes;
    ui.advance(1100);  // the next money check
  }
  // Through the guide's money steps and the next arrow to step 11.
  void hastaElPaso11(play::Jugar2& j) {
    toca("btnpl");
    EXPECT_EQ(texto("PASO"), variants::contadorGuia(2, game.idioma));
    gana(j, 10);
    EXPECT_EQ(texto("PASO"), variants::contadorGuia(3, game.idioma));
    ui.advance(4000);  // the guide talks, then steps aside and sets the target
    gana(j, 300);
    EXPECT_EQ(texto("PASO"), variants::contadorGuia(3, game.idioma)) << "300 of 400";
    gana(j, 100);
    ASSERT_EQ(texto("PASO"), variants::contadorGuia(4, game.idioma));
    toca("btnpl");  // dismisses the guide; still step 4
    EXPECT_EQ(texto("PASO"), variants::contadorGuia(4, game.idioma));
    gana(j, 500);
    ASSERT_EQ(texto("PASO"), variants::contadorGuia(5, game.idioma));
    for (int paso = 6; paso <= 11; ++paso) toca("btnpl");
    ASSERT_EQ(texto("PASO"), variants::contadorGuia(11, game.idioma));
  }
};

TEST_F(TutorialTest, TheStepCounterInBothLanguages) {
  struct Caso {
    int paso, idioma;
    const char* contador;
  } casos[] = {{1, 1, "PASO 0/9"}, {11, 1, "PASO 10/9"}, {1, 2, "STEP0/9"}, {11, 2, "STEP10/9"}, {13, 2, "STEP12/9"}};
  for (const Caso& c : casos) EXPECT_EQ(variants::contadorGuia(c.paso, c.idioma), c.contador);
  EXPECT_TRUE(variants::textoGuia(14, 1));
  EXPECT_FALSE(variants::textoGuia(15, 1));
  EXPECT_TRUE(variants::textoGuia(10, 2));
  EXPECT_FALSE(variants::textoGuia(11, 2));
}

TEST_F(TutorialTest, InEnglishToStepElevenThenPressesInTheFiveSecondsAndTheLevelCard) {
  game.idioma = 2;
  play::Jugar2& j = abre();
  EXPECT_EQ(texto("PASO"), "STEP0/9");
  EXPECT_EQ(texto("nivel"), "LEVEL 0");
  EXPECT_EQ(texto("objetivo"), "Learn!");
  hastaElPaso11(j);
  EXPECT_EQ(texto("PASO"), "STEP10/9");
  const std::string ultimo = texto("eltextoayuda");  // English has no eleventh text
  EXPECT_EQ(ultimo, *variants::textoGuia(10, 2));
  EXPECT_EQ(game.objetivos[0], 1);
  toca("btnpl");
  EXPECT_EQ(texto("PASO"), "STEP11/9");
  toca("btnpl");
  EXPECT_EQ(texto("PASO"), "STEP12/9");
  EXPECT_EQ(texto("eltextoayuda"), ultimo) << "a missing text keeps the band's last one";
  ui.advance(4000);
  EXPECT_EQ(master.actual, "jugartutorial");
  ui.advance(1000);  // 5 s after step 11 began
  ui.frames(3);
  EXPECT_EQ(master.actual, "transjugar");
  EXPECT_EQ(ui.app().tweens().live(), 0u);
}

TEST_F(TutorialTest, TheHandOverKeepsItsTimeWithThePausePanelOpenAndLeavesNothingRunning) {
  play::Jugar2& j = abre();
  hastaElPaso11(j);
  toca("pausa");
  ui.advance(600);
  ASSERT_TRUE(TestApp::read(*ui.findByName("panelpausa")).shown);
  EXPECT_FALSE(ui.findByName("AY")->isVisible);
  engine::Lifetime otro;
  int disparos = 0;
  ui.app().tweens().performWithDelay(10000, [&disparos] { ++disparos; }, 1, otro);
  ui.advance(4500);
  ui.frames(3);
  EXPECT_EQ(master.actual, "transjugar");
  EXPECT_EQ(ui.app().tweens().live(), 1u);
  ui.advance(10000);
  EXPECT_EQ(disparos, 1);
}

// The back key's quit-round question open when the guide hands over: it goes with the
// tutorial instead of answering for the level card.
TEST_F(TutorialTest, TheHandOverTakesAPendingQuitRoundQuestionWithIt) {
  shell::servicios::TeclaAtras tecla{context, nullptr};
  play::Jugar2& j = abre();
  hastaElPaso11(j);
  EXPECT_TRUE(tecla.tecla({"back", engine::KeyPhase::Up}));
  ASSERT_TRUE(ui.findByName("quit round"));
  ui.advance(5000);
  ui.frames(3);
  EXPECT_EQ(master.actual, "transjugar");
  EXPECT_FALSE(ui.findByName("quit round"));
  EXPECT_FALSE(tecla.overlayAbierto());
  EXPECT_EQ(ui.app().tweens().live(), 0u);
}

TEST_F(TutorialTest, GivingUpLeavesByTheTutorialsOwnSteps) {
  shell::servicios::TeclaAtras tecla{context, nullptr};
  abre();
  toca("btnpl");
  EXPECT_TRUE(tecla.tecla({"back", engine::KeyPhase::Up}));
  toca("quit round yes");
  ui.frames(3);
  EXPECT_EQ(master.actual, "menu");
  EXPECT_EQ(master.anterior, "jugartutorial");
  EXPECT_EQ(ui.app().tweens().live(), 0u);
}

TEST_F(TutorialTest, SevenColoursAfterAVaultAndTheShuffleNeverRunsOut) {
  game.vcolores = 4;  // what the vault leaves
  play::Jugar2& j = abre();
  EXPECT_EQ(j.partida().ronda().colores(), 7);
  int altos = 0;
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 7; ++r) altos += j.partida().ronda().tablero().at(c, r).tipo > 4;
  EXPECT_GT(altos, 0);
  EXPECT_EQ(texto("reloj").empty(), false);
  EXPECT_FALSE(TestApp::read(*ui.findByName("reloj")).shown);  // never shown
}

TEST_F(TutorialTest, TheRecordFileIsByteIdenticalAfterATutorial) {
  ASSERT_TRUE(tables.saveGame(game));
  // every file of the documents folder, the record's among them, byte for byte
  auto lee = [&] {
    engine::FileWriter::shared().finishAll();
    std::map<std::string, std::string> todo;
    for (const auto& e : std::filesystem::recursive_directory_iterator(paths.documents)) {
      if (!e.is_regular_file()) continue;
      std::ifstream f(e.path(), std::ios::binary);
      todo[e.path().string()] = std::string(std::istreambuf_iterator<char>(f), {});
    }
    return todo;
  };
  const auto antes = lee();
  ASSERT_FALSE(antes.empty());
  play::Jugar2& j = abre();
  hastaElPaso11(j);
  ui.advance(5500);
  ui.frames(3);
  ASSERT_EQ(master.actual, "transjugar");
  EXPECT_EQ(lee(), antes);
}

// The drill bar shows with the drill unlocked, whatever the level row, and only then.
TEST_F(TutorialTest, TheDrillBarShowsWhenTheDrillIsUnlocked) {
  struct Caso {
    int unlock8, sinPoderes;
    bool visible;
  } casos[] = {{0, 0, false}, {2, 0, true}, {2, 1, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.unlock8) + " " + std::to_string(c.sinPoderes));
    game.unlock[7] = c.unlock8;
    game.dificultad.valores[0] = c.sinPoderes;
    abre();
    EXPECT_EQ(ui.findByName("barrataladro")->isVisible, c.visible);
    EXPECT_EQ(TestApp::read(*ui.findByName("TNT")).shown, c.sinPoderes == 0);
    master.QUITAESCENA("jugartutorial");
    master.NUEVAESCENA("menu");
    ui.frames(3);
  }
}

// A gift the level card left for the next round shows its icon's arrow 2 s into the
// level start; the tutorial uses up none of them. With can 3 the "+10" comes 2 s in.
TEST_F(TutorialTest, GiftsShowAndStayPendingAndThePlusTenComesASecondLater) {
  game.REGALO[2] = 5;  // rockets
  game.REGALO[3] = 5;  // a freeze
  game.lata = 4;
  const auto regalos = game.REGALO;
  abre();               // the level start comes 2100 ms after the build (1400 + 700)
  ui.advance(600 + 1900);
  EXPECT_FALSE(ui.findByName("flecharegalo"));
  auto diez = ui.findByName("masdiez");
  ASSERT_TRUE(diez);
  EXPECT_EQ(diez->alpha, 0) << "the play scene's shows 1 s in";
  ui.advance(300);
  ASSERT_TRUE(ui.findByName("flecharegalo"));
  EXPECT_GT(diez->alpha, 0);
  EXPECT_EQ(ui.findByName("flecharegalo")->x, ui.findByName("COHETE")->x);
  ui.advance(8000);
  EXPECT_EQ(TestApp::read(*ui.findByName("reloj")).shown, false);
  toca("btnpl");
  toca("pausa");
  ui.advance(600);
  toca("menu");
  toca("si");
  ui.frames(3);
  EXPECT_EQ(master.actual, "menu");
  EXPECT_EQ(game.REGALO, regalos);
}

TEST_F(TutorialTest, ScreensInBothLanguages) {
  for (int idioma : {1, 2}) {
    game.idioma = idioma;
    game.unlock[7] = 3;  // the drill bar
    game.REGALO[1] = 5;  // a bomb gift
    game.lata = 4;
    const std::string n = std::to_string(idioma);
    abre();
    toca("btnpl");          // step 2: the guide steps aside
    ui.advance(600 + 2500);  // the gift's arrow, the "+10"
    ui.screenshot(std::filesystem::temp_directory_path() / ("tutorial-regalo-" + n + ".png"));
    ui.advance(8000);  // the drill bar set and draining
    ui.screenshot(std::filesystem::temp_directory_path() / ("tutorial-barra-" + n + ".png"));
    toca("pausa");
    ui.advance(600);
    ui.screenshot(std::filesystem::temp_directory_path() / ("tutorial-pausa-" + n + ".png"));
    master.QUITAESCENA("jugartutorial");
    master.NUEVAESCENA("menu");
    ui.frames(3);
  }
}

TEST_F(TutorialTest, RestartOpensAFreshTutorialOrTheVendingMachineWhenStarving) {
  for (int sustento : {5, 0}) {
    SCOPED_TRACE(sustento);
    game.sustento = sustento;
    abre();
    toca("btnpl");  // step 2: the board is free
    toca("pausa");
    ui.advance(600);
    toca("restart");
    EXPECT_EQ(texto("pregunta"), "Seguro deseas Repetir?");
    ASSERT_TRUE(ui.findText("Mientras m\xC3\xA1s practiques"));
    toca("si");
    ui.frames(3);
    EXPECT_EQ(master.actual, sustento > 0 ? "jugartutorial" : "vendingmachine");
  }
}

}  // namespace
}  // namespace tovik::testing
