/*
 * Checks the timing rules of transitions and timers, first on a bare manager and then inside the
 * running app. The first group builds a Bench, starts transitions or timers and moves the virtual
 * clock with at(), so a due time can be hit exactly or jumped over. The EngineTest group goes
 * through ui.advance() and ui.frames() instead, where the app's frames drive the managers.
 * Callbacks write into locals captured by reference, so those locals have to outlive the last
 * advance.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/time/tween_manager.hpp"
#include "support/test_app.hpp"

namespace {
using namespace tovik::engine;
using tovik::testing::EngineTest;

// A manager on a clock the test moves by hand.
struct Bench {
  // Declared before tweens, which is built from it: members are initialised in this order.
  VirtualClock clock;
  TweenManager tweens{clock};
  std::shared_ptr<Group> root = std::make_shared<Group>();
  std::shared_ptr<Rect> thing() {
    auto r = std::make_shared<Rect>();
    root->insert(r);
    return r;
  }
  // Takes an absolute time, not a step: at(500) followed by at(1000) lets 500 ms pass. The clock
  // moves first because the manager reads it in advance().
  void at(double ms) {
    clock.advanceTo(ms);
    tweens.advance();
  }
};

TEST(Tweens, EasingCurvesStartAtZeroAndEndAtOne) {
  for (Easing e : {easing::linear, easing::inQuad, easing::outQuad, easing::inOutQuad, easing::inCubic,
                   easing::outCubic, easing::inOutCubic, easing::inQuart, easing::outQuart, easing::inOutQuart,
                   easing::inSine, easing::outSine, easing::inOutSine, easing::inExpo, easing::outExpo,
                   easing::inOutExpo, easing::inBack, easing::outBack, easing::inOutBack, easing::inBounce,
                   easing::outBounce, easing::outElastic}) {
    EXPECT_NEAR(e(0), 0, 1e-9);
    EXPECT_NEAR(e(1), 1, 1e-9);
  }
  EXPECT_NEAR(easing::inOutQuad(0.5), 0.5, 1e-9);
  EXPECT_LT(easing::inQuad(0.25), 0.25);
  EXPECT_GT(easing::outQuad(0.25), 0.25);
  EXPECT_LT(easing::inBack(0.2), 0);  // backs off first
}

TEST(Tweens, ATransitionRunsFromItsValuesAtTheEndOfTheDelayToItsTargets) {
  Bench b;
  auto r = b.thing();
  r->x = 10;
  int done = 0;
  TweenParams p;
  p.time = 1000;
  p.delay = 500;
  p.x = 110;
  p.alpha = 0;
  p.onComplete = [&] { ++done; };
  b.tweens.to(r, p);
  r->x = 20;  // changed before the delay ends: the start value is taken later
  b.at(400);
  EXPECT_EQ(r->x, 20);
  b.at(500);
  b.at(1000);
  // Halfway between 500 and 1500: 20 + 0.5 * (110 - 20) = 65. A start value taken when to() was
  // called would be 10 and give 60.
  EXPECT_NEAR(r->x, 65, 1e-9);
  EXPECT_NEAR(r->alpha, 0.5, 1e-9);
  EXPECT_EQ(done, 0);
  b.at(1600);
  // 1600 overshoots the end at 1500, and the values must still land exactly on the targets, so no
  // tolerance here.
  EXPECT_EQ(r->x, 110);
  EXPECT_EQ(r->alpha, 0);
  EXPECT_EQ(done, 1);
  b.at(3000);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(b.tweens.live(), 0u);
}

TEST(Tweens, SeveralTransitionsOnOnePropertyTheLastWriterWins) {
  Bench b;
  auto r = b.thing();
  TweenParams first;
  first.time = 1000;
  first.x = 100;
  TweenParams second;
  second.time = 500;
  second.x = -100;
  b.tweens.to(r, first);
  b.tweens.to(r, second);
  b.at(0);
  b.at(250);
  // Both transitions are running: the first alone would give 25, the second gives -50 and stands
  // because it was started later.
  EXPECT_NEAR(r->x, -50, 1e-9);
  b.at(500);
  EXPECT_EQ(r->x, -100);
  // The second is done; the first goes on from its own start value towards 100.
  b.at(750);
  EXPECT_NEAR(r->x, 75, 1e-9);
}

TEST(Tweens, TimersFireTheirIterationsOrUntilCancelled) {
  Bench b;
  int three = 0, forever = 0;
  b.tweens.performWithDelay(100, [&] { ++three; }, 3);
  // A count of 0 repeats until cancelled, so the id is kept.
  TweenId endless = b.tweens.performWithDelay(100, [&] { ++forever; }, 0);
  // Steps of 50 hit the due times exactly: 100 to 1000 makes ten firings, and the three-shot timer
  // is finished at 300.
  for (int t = 0; t <= 1000; t += 50) b.at(t);
  EXPECT_EQ(three, 3);
  EXPECT_EQ(forever, 10);
  b.tweens.cancel(endless);
  b.at(2000);
  EXPECT_EQ(forever, 10);
}

TEST(Tweens, PauseFreezesTimeAndResumeGoesOnWhereItStood) {
  Bench b;
  auto r = b.thing();
  TweenParams p;
  p.time = 1000;
  p.x = 100;
  b.tweens.to(r, p);
  int fired = 0;
  b.tweens.performWithDelay(600, [&] { ++fired; });
  b.at(0);
  b.at(500);
  b.tweens.pauseAll();
  // 4500 ms pass while paused. The timer still had 100 ms to go, so after the resume at 5000 it is
  // due at 5100; 5250 is then 750 ms into the transition.
  b.at(5000);
  EXPECT_NEAR(r->x, 50, 1e-9);
  EXPECT_EQ(fired, 0);
  b.tweens.resumeAll();
  b.at(5099);
  EXPECT_EQ(fired, 0);
  b.at(5100);
  EXPECT_EQ(fired, 1);
  b.at(5250);
  EXPECT_NEAR(r->x, 75, 1e-9);
}

TEST(Tweens, CallbacksMayCancelEverythingOrStartMoreWhileTheManagerRuns) {
  Bench b;
  int later = 0, chained = 0;
  b.tweens.performWithDelay(100, [&] {
    // Runs inside tweens.advance() while the other timer is due in the same pass. The timer
    // started next must survive this cancel and counts from 100, so it is due at 200.
    b.tweens.cancelAll();
    b.tweens.performWithDelay(100, [&] { ++chained; });
  });
  b.tweens.performWithDelay(100, [&] { ++later; });
  b.at(100);
  EXPECT_EQ(later, 0);  // cancelled by the first before its turn
  b.at(200);
  EXPECT_EQ(chained, 1);
}

TEST(Tweens, LateTransitionsAndTimersForRemovedObjectsOrEndedOwnersDoNothing) {
  Bench b;
  auto r = b.thing();
  int completed = 0, timerCalls = 0, guarded = 0;
  TweenParams p;
  p.time = 100;
  p.x = 50;
  p.onComplete = [&] { ++completed; };
  b.tweens.to(r, p);
  b.tweens.performWithDelay(100, [&] { ++timerCalls; }, 1, r);
  auto scene = std::make_unique<Lifetime>();
  // Two ways to tie a callback to an owner: guard() wraps the function itself, the last argument
  // names the owner to the manager.
  b.tweens.performWithDelay(100, scene->guard([&] { ++guarded; }));
  b.tweens.performWithDelay(100, [&] { ++guarded; }, 1, *scene);
  // Everything is due at 100, so the owners have to go while the clock is still short of that.
  b.at(50);
  Handle<Rect> kept = r;
  r->removeSelf();
  r.reset();  // destroyed: the manager held it weakly
  scene.reset();
  EXPECT_FALSE(kept);
  b.at(500);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(timerCalls, 0);
  EXPECT_EQ(guarded, 0);
  EXPECT_EQ(b.tweens.live(), 0u);
}

TEST_F(EngineTest, TransitionsReadLikeTheGamesOwn) {
  auto coin = ui.display().newImageRect(ui.display().stage(), "monedasHD/moneda3.png", 40, 40);
  bool landed = false;
  ui.app().tweens().to(coin, {.time = 300, .delay = 100, .y = 400.0, .alpha = 0.0, .transition = easing::outQuad,
                              .onComplete = [&] { landed = true; }});
  ui.advance(450);
  EXPECT_TRUE(landed);
  EXPECT_EQ(coin->y, 400);
  EXPECT_EQ(coin->alpha, 0);
}

TEST_F(EngineTest, TheGamesCancelAndPauseNeverTouchTheEnginesOwnTimers) {
  int game = 0, engine = 0;
  ui.app().tweens().performWithDelay(100, [&] { ++game; });
  ui.app().engineTimers().performWithDelay(100, [&] { ++engine; });
  ui.app().tweens().cancelAll();
  ui.advance(200);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(engine, 1);

  ui.app().tweens().performWithDelay(100, [&] { ++game; });
  ui.app().engineTimers().performWithDelay(100, [&] { ++engine; });
  // Same separation for pausing: the engine's timer fires during the pause, the game's waits for
  // resumeAll().
  ui.app().tweens().pauseAll();
  ui.advance(200);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(engine, 2);
  ui.app().tweens().resumeAll();
  ui.advance(200);
  EXPECT_EQ(game, 1);
}

TEST_F(EngineTest, OneSecondIsThirtyFramesAndFrameHooksSeeTheClock) {
  std::vector<double> seen;
  auto owner = std::make_unique<Lifetime>();
  ui.app().onFrame([&](double now) { seen.push_back(now); }, *owner);
  ui.advance(1000);
  ASSERT_EQ(seen.size(), 30u);
  EXPECT_NEAR(seen.back(), 1000, 1e-6);
  // Ending the owner drops the hook; at thirty frames a second the next 100 ms would otherwise add
  // about three calls.
  owner.reset();
  ui.advance(100);
  EXPECT_EQ(seen.size(), 30u);
}

TEST_F(EngineTest, AFrameRunsRepliesHooksInputTimersThenEndHooksInThatOrder) {
  std::vector<std::string> order;
  auto pad = ui.display().newRect(ui.display().stage(), 10, 10, 20, 20);
  pad->addTouchListener([&](const TouchEvent&) { return order.push_back("input"), true; });
  // Registered in a different order from the expected one (end before hook, game timer before
  // engine timer), so the result cannot come from registration order.
  ui.app().onFrameEnd([&](double) { order.push_back("end"); });
  ui.app().onFrame([&](double) { order.push_back("hook"); });
  ui.app().events().post([&] { order.push_back("reply"); });
  ui.app().tweens().performWithDelay(0, [&] { order.push_back("game timer"); });
  ui.app().engineTimers().performWithDelay(0, [&] { order.push_back("engine timer"); });
  ui.press(10, 10);
  ui.frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"reply", "hook", "input", "engine timer", "game timer", "end"}));
}

}  // namespace
