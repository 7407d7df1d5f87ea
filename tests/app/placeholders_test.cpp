// Every scene the game registers, opened headless on the real start-up against the local
// game server in both languages and drawn every 100 ms of its first seconds, draws no
// labelled placeholder: every picture it asks for is there when it is drawn. The round is
// also played through each power-up (a gift at top level, fired where it waits for a
// tap), the pause panel, a police and water level to its arrest, and a round to its tally.
//
// The picture check of the sources (images_test.cpp) finds names the code spells; this
// one finds what only a run shows: built names, sheets, downloads that never arrive.
// Screenshots of each step are kept in `escenas/` of the test's folder (or
// $TOVIK_ESCENAS) for a maintainer to look through.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "flow/rules/introducciones.hpp"
#include "flow/rules/tarjeta.hpp"
#include "play/jugar2/jugar2.hpp"
#include "shell/data/niveles.hpp"
#include "shell/scene_registry.hpp"
#include "support/test_app.hpp"

#ifdef TOVIK_SERVER_BIN
#include "juego_real.hpp"
#endif

namespace tovik::testing {
namespace {

#ifdef TOVIK_SERVER_BIN

// The real game, drawn every 100 ms, with what this check plays through.
class Recorrido : public JuegoReal {
 public:
  Recorrido(TestApp& ui, pruebas::ProcesoServidor& servidor, const std::string& idioma)
      : JuegoReal(ui, servidor, idioma), ui_(ui) {
    dibujaCada = 100;
  }
  // The advice overlays, banners and shop tips that come up over screens, closed.
  void despeja() {
    cerrarConsejos();
    cerrarAnuncios();
    cerrarSugerencia();
  }
  play::Jugar2* ronda() { return dynamic_cast<play::Jugar2*>(master().requerido); }
  // The level card's settings of a built-in level, as PLAY leaves them.
  void nivel(int n) {
    const auto fila = niveles::fila(n);
    ASSERT_TRUE(fila);
    game().levelcompleto = n;
    flow::escribirAjustes(game(), *fila);
    flow::pasoPolicia(game(), *fila);
    flow::pasoLluvia(game(), *fila);
  }
  // A round of level `n` with every power-up unlocked and kind `regalo` gifted (0: none).
  void jugar(int n, int regalo) {
    nivel(n);
    game().unlock.assign(8, 1);
    game().REGALO.assign(10, 0);
    if (regalo > 0) game().REGALO[std::size_t(regalo - 1)] = 5;
    abrir("jugar2");
    ASSERT_TRUE(ronda());
    avanzar(ronda()->partida().esperaInicial() + 700 + 2000 + 200);  // the gifts have armed
  }
  // What has been drawn as a placeholder since the last call.
  std::set<std::string> nuevos() {
    std::set<std::string> out;
    for (const auto& p : ui_.app().placeholdersDrawn())
      if (vistos_.insert(p).second) out.insert(p);
    return out;
  }

 private:
  TestApp& ui_;
  std::set<std::string> vistos_;
};

int nivelLlano() { return nivelCon([](auto& f) { return f.noep == 0 && f.policia == 0 && f.agua == 0; }); }

// What to do in the round once a gifted power-up has armed.
using Jugada = std::function<void(Recorrido&)>;
Jugada tocaIcono(const char* icono) {
  return [icono](Recorrido& r) {
    r.tocar(icono);
    r.avanzar(1500);
  };
}

struct Ronda {
  std::string nombre;
  int regalo;
  Jugada jugada;
  const char* enEscena;  // what shows while it runs (none: the round says it runs)
};

std::vector<Ronda> rondas() {
  return {
      {"bomb", 2, tocaIcono("TNT"), "bombagrande"},
      {"rockets", 3, tocaIcono("COHETE"), "personaje2"},
      {"freeze", 4, [](Recorrido& r) { r.avanzar(1000); }, "ICONOCONGELADO"},
      {"auto-play", 5, [](Recorrido& r) { r.avanzar(2500); }, "personaje5"},
      {"gunslinger", 6, tocaIcono("PISTOLERO"), "personaje4"},
      {"roller", 7, [](Recorrido& r) {
         r.tocar("ROLO");
         r.avanzar(800);
         ASSERT_TRUE(r.hay("paleta"));
         r.tocar("paleta");  // the palette's middle band
         r.avanzar(1500);
       }, nullptr},
      {"drill", 8, [](Recorrido& r) {
         r.avanzar(1000);
         r.shell().context().app.injectAccelerometer({0, 0, -1, true});
         r.avanzar(1000);
       }, "ratontaladro"},
  };
}

// Scenes opened with what their callers pass; the rest with nothing.
struct Apertura {
  shell::SceneArg a{}, b{}, c{};
  std::function<void(Recorrido&)> antes{};
};
std::map<std::string, Apertura> aperturas() {
  return {
      {"frases1", {{}, true, 400}},
      {"frases2", {{}, false, 10}},
      {"CINEMA", {{}, {}, {}, [](Recorrido& r) { r.game().levelcompleto = 12; }}},
      {"002", {{}, {}, {}, [](Recorrido& r) { r.game().levelcompleto = 13; }}},
      {"arrestado", {{}, {}, {}, [](Recorrido& r) { r.game().fechaarresto = r.reloj_ - 30; }}},
      {"jugar2", {{}, {}, {}, [](Recorrido& r) { r.nivel(nivelLlano()); }}},
  };
}

class PlaceholdersTest : public ::testing::TestWithParam<const char*> {
 protected:
  pruebas::ProcesoServidor servidor;
  TestApp ui;
};

TEST_P(PlaceholdersTest, NoSceneDrawsALabelledPlaceholder) {
  const std::string idioma = GetParam();
  const char* elegida = std::getenv("TOVIK_ESCENAS");
  const std::filesystem::path carpeta = elegida ? std::filesystem::path(elegida) : std::filesystem::current_path() / "escenas";
  std::filesystem::create_directories(carpeta);
  Recorrido r(ui, servidor, idioma);
  std::vector<std::string> fallos;
  auto captura = [&](std::string donde) {
    for (char& c : donde)
      if (c == ' ' || c == ',') c = '-';
    EXPECT_TRUE(ui.screenshot(carpeta / (idioma + "-" + donde + ".png")));
  };
  auto anota = [&](const std::string& donde) {
    captura(donde);
    for (const auto& p : r.nuevos()) fallos.push_back(donde + ": " + p);
  };
  // The check itself: a picture that is not there is seen drawn as a placeholder.
  auto canario = ui.display().newImageRect(ui.display().stage(), "no hay tal.png", 10, 10);
  ui.app().render();
  ASSERT_EQ(r.nuevos(), (std::set<std::string>{"no hay tal.png"}));
  canario->removeSelf();
  r.shell().arrancar();
  r.avanzar(1200);
  anota("splash");
  ASSERT_TRUE(r.hasta([&] { return r.master().actual == "historia"; }));
  r.avanzar(6000);
  anota("historia");

  // Every registered scene, so a scene that lands later is checked without a new row.
  const auto todas = aperturas();
  for (const std::string& escena : shell::SceneRegistry::global().names()) {
    SCOPED_TRACE(escena);
    const auto a = todas.find(escena);
    const Apertura apertura = a == todas.end() ? Apertura{} : a->second;
    if (apertura.antes) apertura.antes(r);
    r.abrir(escena, apertura.a, apertura.b, apertura.c);
    r.avanzar(5000);
    r.despeja();
    r.avanzar(1000);
    anota(escena);
  }

  // The tutorial's pause panel, with its note on the inert bomb.
  r.abrir("jugartutorial");
  r.avanzar(9000);
  r.tocar("pausa");
  r.avanzar(1000);
  EXPECT_TRUE(r.hay("advertencia"));
  anota("tutorial paused");

  // The round's power-ups at work, each from its gift.
  for (const Ronda& k : rondas()) {
    SCOPED_TRACE(k.nombre);
    r.jugar(nivelLlano(), k.regalo);
    ASSERT_TRUE(r.ronda());
    if (k.jugada) k.jugada(r);
    if (k.enEscena) {
      EXPECT_TRUE(r.hay(k.enEscena)) << k.enEscena;
    } else {
      EXPECT_TRUE(r.ronda()->partida().estado().especialactivo);
    }
    captura("round, " + k.nombre + " running");
    r.avanzar(4000);
    anota("round, " + k.nombre);
  }
  // The meters filling from power-up coins, the pause panel's two, then the round
  // played out to its tally.
  r.jugar(nivelLlano(), 0);
  {
    play::Ronda& ronda = r.ronda()->partida().ronda();
    int c = 0;
    for (const auto& [tipo, veces] : {std::pair{2, 3}, std::pair{3, 6}, std::pair{6, 1}, std::pair{4, 2}, std::pair{5, 1},
                                      std::pair{7, 9}}) {
      for (int i = 0; i < veces; ++i) {
        ronda.tablero().at(c % 7 + 1, 7).especial = tipo;
        ronda.recogeMoneda(c % 7 + 1, 7);
        ++c;
        r.avanzar(400);
      }
    }
  }
  r.avanzar(600);
  anota("round, meters filling");
  r.tocar("pausa");
  r.avanzar(1000);
  anota("pause");
  r.tocar("play");
  r.avanzar(70000);
  anota("round to the tally");
  // The hazards: coins that change colour and stones, water, five police coins to the arrest.
  r.jugar(nivelCon([](auto& f) { return f.cambiantes > 0; }), 0);
  anota("colour-changing coins");
  r.jugar(nivelCon([](auto& f) { return f.bloques > 0; }), 0);
  anota("stones");
  r.jugar(nivelCon([](auto& f) { return f.agua > 0; }), 0);
  r.avanzar(20000);
  anota("water");
  r.jugar(nivelCon([](auto& f) { return f.policia >= 5; }), 0);
  r.avanzar(75000);
  EXPECT_EQ(r.master().actual, "arrestado");
  anota("police count and arrest");

  std::string todos;
  for (const auto& f : fallos) todos += "\n  " + f;
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " placeholders drawn:" << todos;
}

INSTANTIATE_TEST_SUITE_P(Idiomas, PlaceholdersTest, ::testing::Values("es", "en"));

#endif

}  // namespace
}  // namespace tovik::testing
