// The second scene manager: scenes stack with a one-second fade-in, one clean removes
// them all and ends their timers, and nothing of MASTER moves.
#include <gtest/gtest.h>

#include "legacy/escenas/escenas.hpp"
#include "shell/app_shell_fixture.hpp"

namespace tovik::testing {
namespace {

struct Registro {
  int construidas = 0;
  int destruidas = 0;
  int tics = 0;
  std::vector<int> primeravez;
};

// A scene with a repeating timer and a transition, counting its builds and its ends.
class EscenaConReloj : public shell::Scene {
 public:
  EscenaConReloj(shell::AppContext& c, Registro& r, legacy::Escenas*& gestor) : Scene(c), r_(r), gestor_(gestor) {}
  ~EscenaConReloj() override { ++r_.destruidas; }
  void build(const shell::SceneParams& params) override {
    ++r_.construidas;
    r_.primeravez.push_back(params.primeravez);
    auto caja = display().newRect(group(), 160, 240, 50, 50);
    caja->name = "caja";
    every(100, [this] { ++r_.tics; });
    transition(caja, {.time = 5000, .x = 300.0});
    // After a while the scene clears its own manager from its timer's handler.
    after(3000, [this] {
      if (gestor_) gestor_->limpiar("desde dentro");
    });
  }

 private:
  Registro& r_;
  legacy::Escenas*& gestor_;
};

class EscenasTest : public AppShellTest {
 protected:
  EscenasTest() {
    registry.add("reloj", [this](shell::AppContext& c) { return std::make_unique<EscenaConReloj>(c, r, desdeDentro); });
  }
  Registro r;
  legacy::Escenas* desdeDentro = nullptr;
  legacy::Escenas escenas{context, &registry};
};

TEST_F(EscenasTest, ScenesStackFadingInAndOneCleanRemovesThemAllAndTheirTimers) {
  const bool bloqueado = blocker->active();
  ASSERT_TRUE(escenas.nueva("reloj"));
  ASSERT_TRUE(escenas.nueva("reloj"));
  EXPECT_EQ(escenas.previa(), "reloj");
  EXPECT_EQ(r.construidas, 2);
  EXPECT_EQ(r.primeravez, (std::vector<int>{0, 0})) << "no opening count";
  ASSERT_EQ(escenas.localgroup().numChildren(), 2u);
  for (const auto& grupo : escenas.localgroup().children()) EXPECT_EQ(grupo->alpha, 0);
  ui.advance(500);
  EXPECT_NEAR(escenas.localgroup().children()[0]->alpha, 0.5, 0.05);
  ui.advance(600);
  for (const auto& grupo : escenas.localgroup().children()) EXPECT_EQ(grupo->alpha, 1);
  EXPECT_GT(r.tics, 0);
  // MASTER is left alone: no current scene, no count, no blocker.
  EXPECT_EQ(master.actual, "");
  EXPECT_EQ(master.primeravez, 0);
  EXPECT_EQ(blocker->active(), bloqueado);

  const int tics = r.tics;
  escenas.limpiar("fuera");
  EXPECT_EQ(escenas.previa(), "fuera");
  EXPECT_EQ(escenas.localgroup().numChildren(), 0u);
  EXPECT_EQ(escenas.abiertas(), 0u);
  ui.advance(6000);
  EXPECT_EQ(r.tics, tics) << "the removed scenes' timers ended with them";
  EXPECT_EQ(r.destruidas, 2);
  EXPECT_EQ(ui.app().tweens().live(), 0u);
}

TEST_F(EscenasTest, CleanOnAnEmptyManagerOnlyRecordsTheNameAndAnUnknownSceneAddsNothing) {
  escenas.limpiar("nada");
  EXPECT_EQ(escenas.previa(), "nada");
  EXPECT_EQ(escenas.localgroup().numChildren(), 0u);
  EXPECT_FALSE(escenas.nueva("noexiste"));
  EXPECT_EQ(escenas.previa(), "noexiste");
  EXPECT_EQ(escenas.localgroup().numChildren(), 0u);
}

TEST_F(EscenasTest, ASceneMayCleanItsManagerFromItsOwnTimer) {
  desdeDentro = &escenas;
  ASSERT_TRUE(escenas.nueva("reloj"));
  ui.advance(2900);
  EXPECT_EQ(escenas.abiertas(), 1u);
  ui.advance(200);
  EXPECT_EQ(escenas.previa(), "desde dentro");
  EXPECT_EQ(escenas.abiertas(), 0u);
  ui.frames(1);
  EXPECT_EQ(r.destruidas, 1);
}

}  // namespace
}  // namespace tovik::testing
