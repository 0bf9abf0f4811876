// The engine's physics as the die and the other screens use it: ray tests,
// trigger areas, node templates, and bodies that follow and lead their nodes.
#include <gtest/gtest.h>

#include <random>

#include "dice/dice.h"
#include "engine/node_template.h"
#include "engine/physics.h"
#include "support/engine_fixture.h"

namespace {

using engine::PhysicsWorld;

class PhysicsTest : public testsupport::EngineTest {
 protected:
  // Takes the inside of the node list, without brackets, and opens it as a screen. The reference
  // belongs to that screen, so it should not be used after another one is opened.
  engine::Screen& Scene(const std::string& nodes) {
    RegisterDiceBehaviours();
    AddLayoutScene("Physics", R"({ "nodes": [ )" + nodes + " ] }");
    return Open("Physics");
  }
};

TEST_F(PhysicsTest, RaysHitTheNearestLiveColliderWithinTheirReach) {
  auto& s = Scene(R"(
    { "name": "near", "position": [0, 0, -10], "collider": { "size": [2, 2, 2] } },
    { "name": "far", "position": [0, 0, -20], "collider": { "size": [2, 2, 2] } })");
  auto& world = PhysicsWorld::Of(s);
  const engine::Ray ray{{0, 0, 0}, {0, 0, -1}};
  // The near box is 2 deep around z = -10, so its front face is at -9: distance 9, with the normal
  // pointing back at the ray. A reach of 8.5 stops short of it.
  auto hit = world.RayTest(ray, 100.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->node->name, "near");
  EXPECT_NEAR(hit->distance, 9.0f, 0.05f);
  EXPECT_NEAR(hit->normal.z, 1.0f, 1e-3f);
  EXPECT_FALSE(world.RayTest(ray, 8.5f)) << "out of reach";
  // The far box's front face is at -19, hence 19.
  auto single = s.FindNode("far")->Get<engine::BoxCollider>()->RayTest(ray, 100.0f);
  ASSERT_TRUE(single) << "one collider alone, whatever is in front";
  EXPECT_NEAR(single->distance, 19.0f, 0.05f);

  s.FindNode("near")->SetActive(false);
  EXPECT_EQ(world.RayTest(ray, 100.0f)->node->name, "far") << "hidden nodes do not collide";
  // Shown again before it is moved, so the next result comes from the move alone: at x = 5 the box
  // spans 4 to 6 and the ray passes it.
  s.FindNode("near")->SetActive(true);
  s.FindNode("near")->position.x = 5.0f;  // moved by game code
  EXPECT_EQ(world.RayTest(ray, 100.0f)->node->name, "far");
}

TEST_F(PhysicsTest, ATriggerAreaReportsABodyEnteringAndLeavingOnce) {
  auto& s = Scene(R"(
    { "name": "floor", "position": [0, -5, 0], "collider": { "size": [50, 10, 50] } },
    { "name": "area", "position": [0, 1, 0], "trigger": { "size": [6, 2, 6] } },
    { "name": "a-dice", "position": [0, 8, 0], "body": { "size": [1, 1, 1], "mass": 1 } })");
  // The floor's top is at y = 0 and the area spans y 0 to 2, so the die falls in from above and
  // comes to rest inside it, at 0.5.
  PhysicsWorld::Of(s).SetGravity({0, -50, 0});
  auto* area = s.FindNode("area")->Get<engine::TriggerArea>();
  std::vector<std::string> seen;
  area->Entered.Add([&](engine::RigidBody& b) { seen.push_back("in " + b.node().name); });
  area->Exited.Add([&](engine::RigidBody& b) { seen.push_back("out " + b.node().name); });
  RunSeconds(2.0);
  EXPECT_EQ(seen, std::vector<std::string>{"in a-dice"});
  // The area ends at x = 3 and the floor at 25, so the die leaves the area but still has ground
  // under it.
  s.FindNode("a-dice")->position = {20, 0.5f, 0};
  Frames(3);
  EXPECT_EQ(seen, (std::vector<std::string>{"in a-dice", "out a-dice"}));
  EXPECT_EQ(area->Count(), 0u);
}

TEST_F(PhysicsTest, ATemplateStaysOutOfTheSceneAndItsCopiesLive) {
  auto& s = Scene(R"(
    { "name": "floor", "position": [0, -5, 0], "collider": { "size": [50, 10, 50] } },
    { "name": "die-template", "template": true, "position": [0, 5, 0],
      "body": { "size": [1, 1, 1], "mass": 2 }, "behaviours": [ { "type": "Dice" } ] })");
  PhysicsWorld::Of(s).SetGravity({0, -50, 0});
  engine::Node* tpl = s.FindNode("die-template");
  ASSERT_NE(tpl, nullptr);
  EXPECT_FALSE(tpl->activeSelf());
  EXPECT_TRUE(s.FindBehaviours<Dice>().empty()) << "no behaviours on the template itself";
  // Long enough under this gravity for a live body to fall visibly.
  RunSeconds(0.5);
  EXPECT_EQ(tpl->position.y, 5.0f) << "the template does not fall";

  std::string error;
  engine::Node* copy = engine::Instantiate(s, *tpl, s.Root(), &error);
  ASSERT_NE(copy, nullptr) << error;
  EXPECT_TRUE(copy->activeSelf());
  ASSERT_EQ(s.FindBehaviours<Dice>().size(), 1u);
  // The copy's behaviour is found at once, but Instance is checked only after a frame has started
  // it.
  Frames(1);
  EXPECT_EQ(Dice::Instance, s.FindBehaviours<Dice>()[0]) << "started with the screen's next pass";
  RunSeconds(1.0);
  // Floor top 0 plus half the die's size gives 0.5.
  EXPECT_NEAR(copy->position.y, 0.5f, 0.05f) << "the copy fell onto the floor";
}

TEST_F(PhysicsTest, ABrokenTemplateFailsTheLoad) {
  RegisterDiceBehaviours();
  AddLayoutScene("Broken", R"({ "nodes": [
    { "name": "die-template", "template": true, "behaviours": [ { "type": "Dice" } ] } ] })");
  // The template has a Dice but no body, and that alone makes the whole load fail, not just a
  // later copy.
  EXPECT_FALSE(engine_->LoadSceneNow("Broken"));
  EXPECT_TRUE(log_.Contains("template 'die-template'")) << "names the template";
  EXPECT_TRUE(log_.Contains("has no body"));
}

TEST_F(PhysicsTest, AMovedNodeTakesItsBodyAlongAndKeepsItsMotion) {
  auto& s = Scene(R"(
    { "name": "box", "position": [0, 0, 0], "body": { "size": [1, 1, 1], "mass": 1 } })");
  engine::Node* box = s.FindNode("box");
  auto* body = box->Get<engine::RigidBody>();
  body->SetVelocity({10, 0, 0});
  // Six frames of 1/60 s make 0.1 s, or five steps; at speed 10 that is 1.0 along x.
  Frames(6);  // five physics steps of 1/50 s
  EXPECT_NEAR(box->position.x, 1.0f, 0.01f);
  // Written straight to the node while the body moves. The body must take over the new place and
  // keep its speed: -20 + 1.0 = -19. The turn by 90 degrees does not bend the path, as the
  // velocity is in world axes.
  box->position = {-20, 3, 0};
  box->rotation = {0, 90, 0};
  Frames(6);
  EXPECT_NEAR(box->position.x, -19.0f, 0.01f);
  EXPECT_NEAR(box->rotation.y, 90.0f, 0.01f);
  EXPECT_NEAR(body->Velocity().x, 10.0f, 1e-3f);
}

TEST(PhysicsEuler, RotationsReadBackAsTheSameTurn) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> angle(-360.0f, 360.0f);
  for (int i = 0; i < 2000; ++i) {
    glm::vec3 e(angle(rng), angle(rng), angle(rng));
    // At 90 and -90 different angle triples describe the same turn, so one triple in five is
    // forced there.
    if (i % 10 == 0) e.x = 90.0f;  // straight up or down
    if (i % 10 == 1) e.x = -90.0f;
    glm::mat3 m = engine::EulerToMatrix(e);
    // The matrices are compared, not the angles, since the angles read back may differ and still
    // mean the same turn.
    glm::mat3 back = engine::EulerToMatrix(engine::MatrixToEuler(m));
    for (int c = 0; c < 3; ++c)
      ASSERT_LT(glm::length(m[c] - back[c]), 1e-4f) << e.x << " " << e.y << " " << e.z;
  }
}

}  // namespace
