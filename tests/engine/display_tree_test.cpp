/*
 * Exercises the tree of display objects: how positions, alpha and visibility combine from parent
 * to child, how child order sets drawing order, and what removal does to parents and handles.
 * Objects hang from the display's stage or from a group, and the tests hold some of them by shared
 * pointer to look at them after they leave the tree. The sprite test also needs time, which it
 * moves through the test app's advance.
 */
#include <gtest/gtest.h>

#include "support/test_app.hpp"

namespace {
using namespace tovik::engine;
using tovik::testing::EngineTest;

// Turning by 90 degrees goes through floating point, so positions are compared with a small
// tolerance.
constexpr double kEps = 1e-9;

TEST_F(EngineTest, TransformsComposeThroughNestedGroupsWithRotationAndMirroring) {
  Display& d = ui.display();
  auto outer = d.newGroup();
  outer->x = 100;
  outer->y = 50;
  outer->rotation = 90;  // clockwise: local +x points down the screen
  auto inner = d.newGroup(*outer);
  inner->x = 10;
  inner->xScale = -2;  // mirrored and doubled
  auto rect = d.newRect(*inner, 5, 0, 4, 4);

  // inner maps (5,0) to (-10,0); +10 gives (0,0) in outer; rotated stays (0,0) -> (100,50).
  Point p = rect->contentPosition();
  EXPECT_NEAR(p.x, 100, kEps);
  EXPECT_NEAR(p.y, 50, kEps);
  // A point right of the rect's centre in its own units lands left (mirror) then turns down.
  Point q = rect->localToContent({1, 0});
  // Local (1,0) is 6 in inner, -12 once scaled and -2 in outer; the quarter turn makes that
  // (0,-2), so y is 50 - 2 = 48.
  EXPECT_NEAR(q.x, 100, kEps);
  EXPECT_NEAR(q.y, 48, kEps);
  Point back = rect->contentToLocal(q);
  EXPECT_NEAR(back.x, 1, kEps);
  EXPECT_NEAR(back.y, 0, kEps);
}

TEST_F(EngineTest, DrawOrderChangesWithToFrontToBackAndInsertAt) {
  Display& d = ui.display();
  auto g = d.newGroup();
  auto a = d.newRect(*g, 0, 0, 1, 1), b = d.newRect(*g, 0, 0, 1, 1), c = d.newRect(*g, 0, 0, 1, 1);
  auto order = [&] {
    std::string s;
    // Children are listed from back to front, so the last letter is the one drawn on top.
    for (auto& child : g->children()) s += child == a ? 'a' : child == b ? 'b' : 'c';
    return s;
  };
  EXPECT_EQ(order(), "abc");
  a->toFront();
  EXPECT_EQ(order(), "bca");
  c->toBack();
  EXPECT_EQ(order(), "cba");
  g->insertAt(1, a);
  EXPECT_EQ(order(), "cab");
  // An index past the end puts the child last; the index above counts from 0.
  g->insertAt(99, c);
  EXPECT_EQ(order(), "abc");
}

TEST_F(EngineTest, RemoveSelfDetachesMarksTheSubtreeAndEmptiesHandles) {
  Display& d = ui.display();
  auto scene = d.newGroup();
  auto child = d.newRect(*scene, 0, 0, 10, 10);
  Handle<Rect> childHandle = child;
  Handle<Group> sceneHandle = scene;
  // Leaves the group as the child's only owner.
  child.reset();
  scene->removeSelf();
  EXPECT_TRUE(scene->removed());
  EXPECT_EQ(scene->parent(), nullptr);
  EXPECT_FALSE(childHandle);  // removed with its group
  // Empty although scene still holds the object: a handle tests for removal, not just for a freed
  // object.
  EXPECT_FALSE(sceneHandle);
  EXPECT_EQ(d.stage().numChildren(), 0u);
  scene.reset();
  EXPECT_EQ(childHandle.lock(), nullptr);
}

TEST_F(EngineTest, AChildKeptAliveOutlivesItsParentWithoutDangling) {
  std::shared_ptr<Rect> kept;
  {
    auto group = std::make_shared<Group>();
    kept = ui.display().newRect(*group, 3, 4, 1, 1);
  }
  EXPECT_EQ(kept->parent(), nullptr);
  // Without a parent, its own x of 3 is its content position.
  EXPECT_NEAR(kept->contentPosition().x, 3, kEps);
}

TEST_F(EngineTest, AGroupCannotBeInsertedIntoItsOwnSubtree) {
  auto outer = ui.display().newGroup();
  auto inner = ui.display().newGroup(*outer);
  // The insert must be ignored, as it would make each group an ancestor of the other and walks up
  // or down the tree would never end.
  inner->insert(outer);
  EXPECT_EQ(outer->parent(), &ui.display().stage());
  EXPECT_EQ(inner->numChildren(), 0u);
}

TEST_F(EngineTest, ObjectsAreFoundByNameAndTextAndReadInContentUnits) {
  auto g = ui.display().newGroup();
  g->x = 20;
  g->alpha = 0.5;
  TextOptions options;
  options.text = "JUGAR";
  options.x = 10;
  options.y = 30;
  auto text = ui.display().newText(*g, options);
  text->name = "play";
  auto found = ui.findText("JUGAR");
  ASSERT_EQ(found, text);
  EXPECT_EQ(ui.findByName("play"), text);
  auto seen = tovik::testing::TestApp::read(*found);
  // The group's 20 plus the text's 10; alpha is likewise the product of both, 0.5 * 1.
  EXPECT_NEAR(seen.x, 30, kEps);
  EXPECT_NEAR(seen.y, 30, kEps);
  EXPECT_NEAR(seen.alpha, 0.5, kEps);
  EXPECT_TRUE(seen.shown);
  EXPECT_EQ(seen.text, "JUGAR");
  g->isVisible = false;
  EXPECT_FALSE(tovik::testing::TestApp::read(*found).shown);
  text->removeSelf();
  EXPECT_EQ(ui.findText("JUGAR"), nullptr);
}

TEST_F(EngineTest, SpriteSequencesPlayLoopAndEnd) {
  ImageSheet sheet{"mano2.png", 556, 797, 3};
  auto sprite = ui.display().newSprite(ui.display().stage(), sheet,
                                       {{"seq1", {1, 2, 3}, 300, 2}, {"other", {3, 1}, 200, 0}});
  std::vector<SpritePhase> phases;
  sprite->addSpriteListener([&](SpritePhase p) { phases.push_back(p); });
  sprite->setSequence("seq1");
  sprite->play();
  ui.advance(200);  // the first frame only stamps the start time
  // At 100 ms a frame, 200 ms reaches frame 2 or 3 depending on where the start was stamped, hence
  // a lower bound.
  EXPECT_GE(sprite->frame(), 2);
  ui.advance(1000);
  EXPECT_FALSE(sprite->isPlaying());
  EXPECT_EQ(sprite->frame(), 3);
  // Two rounds of 300 ms give one Loop between them, and the sprite rests on its last frame.
  EXPECT_EQ(phases, (std::vector<SpritePhase>{SpritePhase::Began, SpritePhase::Loop, SpritePhase::Ended}));
  sprite->setSequence("other");
  // The first entry of "other" is sheet frame 3; an unknown name below leaves this sequence in
  // place.
  EXPECT_EQ(sprite->sheetFrame(), 3);
  sprite->setSequence("nonexistent");
  EXPECT_EQ(sprite->sequence(), "other");
}

}  // namespace
