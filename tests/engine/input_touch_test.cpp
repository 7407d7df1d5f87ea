/*
 * Sends touches, keys and system events into the engine and checks which listeners hear them and
 * in what order. A touch goes to the topmost object under the point first, then to those below,
 * then to listeners on the input itself, until one returns true. This is decided anew for later
 * phases unless an object holds the focus for that touch. Most touch tests write what was heard
 * into a journal of name and phase and compare it as a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_app.hpp"

namespace {
using namespace tovik::engine;
using tovik::testing::EngineTest;

// Records which listeners heard which phases, and swallows when told to.
struct Journal {
  std::vector<std::string> heard;
  // The returned listener keeps a pointer to this journal, so the journal must outlive it. It
  // returns true, which swallows the event, only for the phases given; by default it just listens.
  TouchListener listen(const std::string& who, std::vector<TouchPhase> swallow = {}) {
    return [this, who, swallow](const TouchEvent& e) {
      // Indexed by the numeric value of TouchPhase, so the names must stay in the enum's order.
      static const char* names[] = {"began", "moved", "ended", "cancelled"};
      heard.push_back(who + ":" + names[int(e.phase)]);
      return std::find(swallow.begin(), swallow.end(), e.phase) != swallow.end();
    };
  }
};

// Both points are in stage coordinates: the first must hit the transformed bar and the second must
// miss it.
struct HitCase {
  const char* what;
  double rotation, xScale, groupX, groupScale;
  Point inside, outside;
};

// In the scale 2 case the half size 20 by 5 becomes 40 by 10 around (100, 100). So x 138 is inside
// the edge at 140, and y 112 is past the edge at 110. Turned by 90 degrees the bar is tall instead
// of wide, which swaps the two points of the plain case.
TEST_F(EngineTest, HitTestingFollowsComposedTransforms) {
  // A 40x10 bar centred on its group's origin, seen through each transform.
  const HitCase cases[] = {
      {"plain", 0, 1, 100, 1, {118, 100}, {100, 110}},
      {"rotated 90", 90, 1, 100, 1, {100, 118}, {118, 100}},
      {"mirrored, anchored left", 0, -1, 100, 1, {70, 100}, {110, 100}},
      {"nested scale 2", 0, 1, 100, 2, {138, 100}, {100, 112}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new app for each case keeps bars from earlier cases out of the hit test.
    tovik::testing::TestApp app;
    auto outer = app.display().newGroup();
    outer->x = c.groupX;
    outer->y = 100;
    outer->xScale = outer->yScale = c.groupScale;
    auto inner = app.display().newGroup(*outer);
    inner->rotation = c.rotation;
    auto bar = app.display().newRect(*inner, 0, 0, 40, 10);
    bar->xScale = c.xScale;
    if (c.xScale < 0) bar->anchorX = 0;  // spans 0..40 to the left once mirrored
    int hits = 0;
    bar->addTouchListener([&](const TouchEvent&) { return ++hits, true; });
    app.input().touch(TouchPhase::Began, c.inside.x, c.inside.y, 1, 0);
    EXPECT_EQ(hits, 1);
    // The first touch never ended, so this one uses another id. The count staying at 1 shows that
    // it missed.
    app.input().touch(TouchPhase::Began, c.outside.x, c.outside.y, 2, 0);
    EXPECT_EQ(hits, 1);
  }
}

// Nobody swallows the began phase, so it passes down through both rectangles to the runtime
// listener. The top one swallows the ended phase, so nothing after it hears that.
TEST_F(EngineTest, TopmostListenerFirstAndSwallowingStopsTheRest) {
  Journal j;
  auto& d = ui.display();
  auto bottom = d.newRect(d.stage(), 50, 50, 40, 40);
  auto top = d.newRect(d.stage(), 50, 50, 40, 40);
  bottom->addTouchListener(j.listen("bottom"));
  top->addTouchListener(j.listen("top", {TouchPhase::Ended}));
  ui.input().addTouchListener(j.listen("runtime"));
  ui.tap(50, 50);
  EXPECT_EQ(j.heard, (std::vector<std::string>{"top:began", "bottom:began", "runtime:began", "top:ended"}));
}

TEST_F(EngineTest, ABlockerSwallowingOnlyBeganLetsAButtonActOnEnded) {
  // The scene switcher's touch blocker over a button that acts on "ended".
  Journal j;
  auto& d = ui.display();
  auto button = d.newRect(d.stage(), 160, 240, 100, 40);
  button->addTouchListener(j.listen("button", {TouchPhase::Ended}));
  auto blocker = d.newRect(d.stage(), 160, 240, 320, 480);
  blocker->alpha = 0.01;
  // Swallowing began does not claim the touch. The later phases are offered to the blocker again,
  // it lets them through, and the button below gets the ended phase without ever hearing a began.
  blocker->addTouchListener(j.listen("blocker", {TouchPhase::Began}));
  ui.drag(150, 240, 170, 240, 100);
  EXPECT_EQ(j.heard.front(), "blocker:began");
  EXPECT_EQ(j.heard.back(), "button:ended");
  EXPECT_EQ(std::count(j.heard.begin(), j.heard.end(), "button:began"), 0);

  // Released, it is fully transparent and takes no touches at all.
  j.heard.clear();
  blocker->alpha = 0;
  ui.tap(160, 240);
  EXPECT_EQ(j.heard, (std::vector<std::string>{"button:began", "button:ended"}));
}

TEST_F(EngineTest, FocusSendsLaterPhasesToTheFocusedObjectUntilTheTouchEnds) {
  Journal j;
  auto& d = ui.display();
  auto left = d.newRect(d.stage(), 50, 50, 40, 40);
  auto right = d.newRect(d.stage(), 200, 50, 40, 40);
  // The listener locks a handle instead of capturing the owning pointer, which would let the
  // object keep itself alive through its own listener.
  Handle<Rect> leftHandle = left;
  left->addTouchListener([&, leftHandle](const TouchEvent& e) {
    j.listen("left")(e);
    // Focus is tied to this touch's id, so other touches are still hit-tested.
    if (e.phase == TouchPhase::Began) ui.input().setFocus(leftHandle.lock(), e.id);
    return true;
  });
  right->addTouchListener(j.listen("right", {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
  // The drag finishes over the right rectangle, which listens for all three phases. Without the
  // focus it would have heard the end of the touch.
  ui.drag(50, 50, 200, 50, 100);
  EXPECT_EQ(j.heard.front(), "left:began");
  EXPECT_EQ(j.heard.back(), "left:ended");
  EXPECT_EQ(std::count_if(j.heard.begin(), j.heard.end(), [](auto& s) { return s.rfind("right", 0) == 0; }), 0);

  // The focus ended with the touch: the next one is hit-tested again.
  j.heard.clear();
  ui.tap(200, 50);
  EXPECT_EQ(j.heard, (std::vector<std::string>{"right:began", "right:ended"}));
}

TEST_F(EngineTest, ASuspendMidTouchCancelsItWhereItWasLastSeen) {
  Journal j;
  auto pad = ui.display().newRect(ui.display().stage(), 50, 50, 40, 40);
  pad->addTouchListener(j.listen("pad", {TouchPhase::Began}));
  // The touch is left down on purpose: the suspend has to end it, with a cancelled phase in place
  // of an ended one.
  ui.press(40, 50);
  ui.frames(1);
  ui.app().injectSystem(SystemEventType::ApplicationSuspend);
  ui.frames(1);
  EXPECT_EQ(j.heard, (std::vector<std::string>{"pad:began", "pad:cancelled"}));
}

TEST_F(EngineTest, FocusOnARemovedObjectFallsBackToHitTesting) {
  Journal j;
  auto& d = ui.display();
  auto under = d.newRect(d.stage(), 50, 50, 40, 40);
  under->addTouchListener(j.listen("under", {TouchPhase::Ended}));
  auto gone = d.newRect(d.stage(), 50, 50, 40, 40);
  // The focus is set before the touch begins and its object is then removed. A focus that no
  // longer leads to a live object must not swallow the touch.
  ui.input().setFocus(gone, 0);
  gone->removeSelf();
  gone.reset();
  ui.tap(50, 50);
  EXPECT_EQ(j.heard, (std::vector<std::string>{"under:began", "under:ended"}));
}

// A parent's alpha counts as well: the last case has an opaque rectangle in a group with alpha 0
// and is not hit. An alpha of 0.01 still is, which touch blockers rely on.
TEST_F(EngineTest, InvisibleAndAlphaZeroAreNotHitButAlmostTransparentIs) {
  struct Case {
    bool visible;
    double alpha, groupAlpha;
    bool hit;
  };
  for (const Case c : {Case{true, 1, 1, true}, Case{true, 0.01, 1, true}, Case{true, 0, 1, false},
                       Case{false, 1, 1, false}, Case{true, 1, 0, false}}) {
    tovik::testing::TestApp app;
    auto group = app.display().newGroup();
    group->alpha = c.groupAlpha;
    auto r = app.display().newRect(*group, 10, 10, 10, 10);
    r->isVisible = c.visible;
    r->alpha = c.alpha;
    bool hit = false;
    // The assignment is also the return value, so the touch is recorded and swallowed in one step.
    r->addTouchListener([&](const TouchEvent&) { return hit = true; });
    app.input().touch(TouchPhase::Began, 10, 10, 0, 0);
    EXPECT_EQ(hit, c.hit) << "visible " << c.visible << " alpha " << c.alpha << " group alpha " << c.groupAlpha;
  }
}

// The coins cover x 15 to 25 and 75 to 85, so the group's bounds run from 15 to 85 and take in the
// gap at x 50. The first touch is heard by the coin and then the board, the second by the board
// alone, and y 60 is below both.
TEST_F(EngineTest, AGroupListenerHearsTouchesBetweenItsChildrenAfterThem) {
  Journal j;
  auto board = ui.display().newGroup();
  board->addTouchListener(j.listen("board"));
  auto a = ui.display().newRect(*board, 20, 20, 10, 10);
  ui.display().newRect(*board, 80, 20, 10, 10);
  a->addTouchListener(j.listen("coin"));
  ui.input().touch(TouchPhase::Began, 20, 20, 0, 0);
  ui.input().touch(TouchPhase::Began, 50, 20, 1, 0);  // the gap between the coins
  ui.input().touch(TouchPhase::Began, 50, 60, 2, 0);  // outside the board
  EXPECT_EQ(j.heard, (std::vector<std::string>{"coin:began", "board:began", "board:began"}));
}

TEST_F(EngineTest, AListenerThatRemovesObjectsBelowStopsThemHearingTheTouch) {
  Journal j;
  auto& d = ui.display();
  auto below = d.newRect(d.stage(), 50, 50, 40, 40);
  below->addTouchListener(j.listen("below"));
  auto above = d.newRect(d.stage(), 50, 50, 40, 40);
  Handle<Rect> belowHandle = below;
  // Drops the test's own reference, so that the removal in the listener below can really end the
  // object.
  below.reset();
  above->addTouchListener([&, belowHandle](const TouchEvent&) {
    if (auto b = belowHandle.lock()) b->removeSelf();
    // Returning false matters: the touch is not swallowed, so only the removal can explain why the
    // lower rectangle stays silent.
    return false;
  });
  ui.input().touch(TouchPhase::Began, 50, 50, 0, 0);
  EXPECT_TRUE(j.heard.empty());
}

// The scene listener returns true, so the shell hears nothing while the scene lives. One back
// press makes a down and an up event, hence two entries each time.
TEST_F(EngineTest, KeysGoToListenersUntilOneHandlesThemAndOwnersEndListeners) {
  std::vector<std::string> heard;
  auto scene = std::make_unique<Lifetime>();
  ui.input().addKeyListener(
      [&](const KeyEvent& e) {
        heard.push_back("scene:" + e.keyName + (e.phase == KeyPhase::Down ? ":down" : ":up"));
        return true;
      },
      *scene);
  ui.input().addKeyListener([&](const KeyEvent& e) {
    heard.push_back("shell:" + e.keyName);
    return true;
  });
  ui.back();
  EXPECT_EQ(heard, (std::vector<std::string>{"scene:back:down", "scene:back:up"}));
  // The scene listener was registered with this object as its owner, so destroying the owner
  // removes the listener and the keys reach the shell.
  scene.reset();
  heard.clear();
  ui.back();
  EXPECT_EQ(heard, (std::vector<std::string>{"shell:back", "shell:back"}));
}

TEST_F(EngineTest, ShakeArrivesAsAnAccelerometerEventAndSuspendResumeComeInPairs) {
  int shakes = 0;
  std::vector<SystemEventType> system;
  // isShake adds 1 or 0, so ordinary accelerometer events do not count.
  ui.input().addAccelerometerListener([&](const AccelerometerEvent& e) { shakes += e.isShake; });
  ui.input().addSystemListener([&](const SystemEvent& e) { system.push_back(e.type); });
  ui.shake();
  EXPECT_EQ(shakes, 1);
  ui.app().injectSystem(SystemEventType::ApplicationSuspend);
  ui.app().injectSystem(SystemEventType::ApplicationSuspend);  // minimise and focus loss both report
  ui.app().injectSystem(SystemEventType::ApplicationResume);
  ui.frames(1);
  // No frame runs after this, so the exit event has to be delivered within the call.
  ui.app().requestQuit();
  EXPECT_EQ(system, (std::vector<SystemEventType>{SystemEventType::ApplicationStart, SystemEventType::ApplicationSuspend,
                                                  SystemEventType::ApplicationResume,
                                                  SystemEventType::ApplicationExit}));
  EXPECT_TRUE(ui.app().quitRequested());
}

}  // namespace
