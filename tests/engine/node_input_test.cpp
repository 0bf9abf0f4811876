// Nodes, input and the camera: the small pieces everything else leans on.
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/node.h"

namespace {
using engine::Node;

// Checks how nodes combine transforms and active state through their parents, how fed pointer
// events turn into per-frame input, and how a camera maps between screen and world. The node tests
// build small trees by hand. Input is process-wide, so its tests reset it first and then step it
// with EndFrame, which ends a press or release event but not a hold.
TEST(Node, HidingAParentHidesItsChildren) {
  Node root("root");
  Node& card = root.CreateChild("card");
  Node& sprite = card.CreateChild("Sprite");
  EXPECT_TRUE(sprite.ActiveInHierarchy());
  card.SetActive(false);
  EXPECT_FALSE(sprite.ActiveInHierarchy());
  EXPECT_TRUE(sprite.activeSelf());
  // Find searches at any depth and also returns nodes hidden by a parent, while FindChild follows
  // a path that starts at a direct child.
  EXPECT_EQ(root.Find("Sprite"), &sprite);
  EXPECT_EQ(root.FindChild("card/Sprite"), &sprite);
  EXPECT_EQ(root.FindChild("Sprite"), nullptr);  // not a direct child
}

TEST(Node, TranslateMovesAlongTheNodesOwnAxes) {
  Node n("dialog");
  // Degrees about z: the node's own x axis now points along y, so moving 2000 along x ends at (0,
  // 2000, 0).
  n.rotation = {0, 0, 90};
  n.Translate({2000, 0, 0});
  EXPECT_NEAR(n.position.x, 0, 1e-3);
  EXPECT_NEAR(n.position.y, 2000, 1e-3);
}

TEST(Node, WorldPositionFollowsParents) {
  Node root("root");
  Node& container = root.CreateChild("container", {100, -22, 0}, {}, {2, 2, 2});
  Node& item = container.CreateChild("item", {10, 0, 0});
  // The parent's scale applies to the child's offset: 100 + 2 * 10 = 120.
  EXPECT_NEAR(item.WorldPosition().x, 120, 1e-4);
  item.SetWorldPosition({0, 0, 0});
  // The way back undoes the parent's offset, then its scale: (0 - 100) / 2 = -50 and (0 + 22) / 2
  // = 11.
  EXPECT_NEAR(item.position.x, -50, 1e-4);
  EXPECT_NEAR(item.position.y, 11, 1e-4);
}

TEST(Input, PressAndReleaseAreOneFrameEventsWithYUp) {
  engine::Input::Reset();
  engine::Input::FeedPointerDown({100, 80});
  EXPECT_TRUE(engine::Input::PointerPressed());
  EXPECT_TRUE(engine::Input::PointerHeld());
  // Feeds count y from the top and the game from the bottom of the 1080 high area: 1080 - 80 =
  // 1000.
  EXPECT_EQ(engine::Input::PointerPosition(), glm::vec2(100, 1000));
  engine::Input::EndFrame();
  EXPECT_FALSE(engine::Input::PointerPressed());
  EXPECT_TRUE(engine::Input::PointerHeld());
  engine::Input::FeedPointerUp({130, 80});
  EXPECT_TRUE(engine::Input::PointerReleased());
  EXPECT_FLOAT_EQ(engine::Input::PressTravel(), 30);
  engine::Input::EndFrame();
  EXPECT_FALSE(engine::Input::PointerReleased());
  EXPECT_FALSE(engine::Input::PointerHeld());
}

// The letterbox bars of a resized window map outside the design area; a press
// there is nobody's tap, and neither is its release or what it drags.
TEST(Input, APressThatBeginsOutsideTheDesignAreaIsDroppedWhole) {
  const glm::vec2 outside[] = {{-1, 500}, {1921, 500}, {500, -0.5f}, {500, 1081}, {-40, -40}};
  for (glm::vec2 p : outside) {
    engine::Input::Reset();
    engine::Input::FeedPointerDown(p);
    EXPECT_FALSE(engine::Input::PointerPressed()) << p.x << "," << p.y;
    EXPECT_FALSE(engine::Input::PointerHeld());
    engine::Input::EndFrame();
    // The pointer comes inside before the release, so only the place of the press can be what
    // drops it.
    engine::Input::FeedPointerMove({960, 540});
    engine::Input::FeedPointerUp({960, 540});
    EXPECT_FALSE(engine::Input::PointerReleased()) << p.x << "," << p.y;
  }
  // The edges themselves are on the screen, and a press inside may wander out.
  for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(1920, 1080)}) {
    engine::Input::Reset();
    engine::Input::FeedPointerDown(p);
    EXPECT_TRUE(engine::Input::PointerPressed()) << p.x << "," << p.y;
    engine::Input::FeedPointerUp({2500, 540});
    EXPECT_TRUE(engine::Input::PointerReleased());
  }
  // Leaves no held pointer behind for whichever test runs next.
  engine::Input::Reset();
}

TEST(Camera, ScreenAndWorldPointsRoundTrip) {
  Node cam("cam");
  cam.position = {0, 60, 40};
  cam.rotation = {-55, 0, 0};  // looking down at the table
  auto& c = cam.Add<engine::Camera>();
  // (960, 540) is the middle of the 1920 x 1080 area, so the point lies 25 units straight ahead.
  glm::vec3 centre = c.ScreenToWorldPoint({960, 540, 25});
  EXPECT_NEAR(glm::length(centre - (cam.position + c.Forward() * 25.0f)), 0, 1e-3);
  EXPECT_EQ(c.ScreenToWorldPoint({300, 200, 0}), cam.position);  // depth 0 is the camera itself
  glm::vec3 p = c.ScreenToWorldPoint({300, 200, 25});
  glm::vec3 back = c.WorldToScreenPoint(p);
  EXPECT_NEAR(back.x, 300, 0.05);
  EXPECT_NEAR(back.y, 200, 0.05);
  EXPECT_NEAR(back.z, 25, 1e-3);
  auto ray = c.ScreenPointToRay({300, 200});
  // For unit vectors the cross product's length is the sine of the angle between them, so zero
  // means that the ray runs along the line to p.
  EXPECT_NEAR(glm::length(glm::cross(ray.direction, glm::normalize(p - cam.position))), 0, 1e-4);
}

}  // namespace
