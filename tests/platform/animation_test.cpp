// Model animation by clip name: time, speed, sample, stop and play, stepped by
// the frame loop, as the card-die uses it.
#include <gtest/gtest.h>

#include "engine/model_animation.h"
#include "support/engine_fixture.h"

namespace {
using testsupport::EngineTest;

// A card-die: "Take 001" drops it from y 4 to 0 in 1 s while it turns twice;
// a child "shine" fades its scale out over the first half second.
const char* kDie = R"({"nodes":[{"name":"dice","position":[9,9,9],
  "animation":{"clips":{
    "Take 001":{"keys":[{"time":0,"position":[0,4,0],"rotation":[0,0,0]},
                        {"time":1,"position":[0,0,0],"rotation":[720,0,0]}],
                "tracks":[{"node":"shine","keys":[{"time":0,"scale":[1,1,1]},{"time":0.5,"scale":[0,0,0]}]}]},
    "Wobble":{"length":0.5,"wrap":"loop","keys":[{"time":0,"rotation":[0,0,0]},{"time":0.5,"rotation":[0,0,10]}]}}},
  "children":[{"name":"shine"}]}]})";

class AnimationTest : public EngineTest {
 protected:
  void SetUp() override {
    AddLayoutScene("Die", kDie);
    screen_ = &Open("Die");
    die_ = screen_->FindNode("dice");
    anim_ = die_->Get<engine::ModelAnimation>();
    ASSERT_TRUE(anim_);
  }
  engine::Screen* screen_ = nullptr;
  engine::Node* die_ = nullptr;
  engine::ModelAnimation* anim_ = nullptr;
};

TEST_F(AnimationTest, RewindSampleStopThenPlayAtSpeed) {
  // The card-die's start step: time 0, speed 2.25, sample, stop.
  auto* take = anim_->State("Take 001");
  ASSERT_TRUE(take);
  take->time = 0;
  take->speed = 2.25f;
  anim_->Sample();
  anim_->Stop();
  EXPECT_FLOAT_EQ(die_->position.y, 4.0f) << "sample did not pose the first key";
  EXPECT_FALSE(anim_->IsPlaying("Take 001"));
  Frames(10);
  EXPECT_FLOAT_EQ(die_->position.y, 4.0f) << "a stopped clip moved";

  ASSERT_TRUE(anim_->Play("Take 001"));
  RunSeconds(0.2);  // 0.2 s at 2.25x is 0.45 s into the clip
  EXPECT_TRUE(anim_->IsPlaying("Take 001"));
  EXPECT_NEAR(die_->position.y, 4.0f * (1 - 0.45f), 0.05f);
  EXPECT_NEAR(die_->rotation.x, 720.0f * 0.45f, 10.0f);
  EXPECT_NEAR(screen_->FindNode("shine")->scale.x, 0.1f, 0.05f);
  RunSeconds(0.3);  // past 1 s / 2.25: done, holding the last pose
  EXPECT_FALSE(anim_->IsPlaying("Take 001"));
  EXPECT_FLOAT_EQ(die_->position.y, 0.0f);
  EXPECT_FLOAT_EQ(die_->rotation.x, 720.0f);
  EXPECT_FLOAT_EQ(screen_->FindNode("shine")->scale.x, 0.0f);

  // Played again after it ended, it starts over.
  ASSERT_TRUE(anim_->Play("Take 001"));
  Frames(1);
  EXPECT_GT(die_->position.y, 3.5f);
}

TEST_F(AnimationTest, LoopingClipWrapsAndUnknownClipsAreRefused) {
  ASSERT_TRUE(anim_->Play("Wobble"));
  RunSeconds(0.75);  // one and a half loops
  EXPECT_TRUE(anim_->IsPlaying("Wobble"));
  EXPECT_NEAR(anim_->State("Wobble")->time, 0.25f, 0.02f);
  EXPECT_NEAR(die_->rotation.z, 5.0f, 0.5f);
  EXPECT_FALSE(anim_->Play("Take 002"));
  EXPECT_EQ(anim_->State("Take 002"), nullptr);
  anim_->Stop("Wobble");
  EXPECT_FALSE(anim_->IsPlaying());
  EXPECT_FLOAT_EQ(anim_->State("Wobble")->time, 0.0f);
}

TEST(AnimationSample, MissingChannelsHoldTheNearestKeys) {
  engine::AnimationTrack t;
  t.keys = {{0.0f, glm::vec3(0), std::nullopt, std::nullopt},
            {1.0f, std::nullopt, glm::vec3(90, 0, 0), std::nullopt},
            {2.0f, glm::vec3(10, 0, 0), std::nullopt, std::nullopt}};
  engine::Node n("n");
  n.scale = glm::vec3(3);
  struct Case {
    float time, x, rotX;
  } cases[] = {{-1, 0, 90}, {0, 0, 90}, {1, 5, 90}, {1.5f, 7.5f, 90}, {3, 10, 90}};
  for (auto& c : cases) {
    engine::SampleTrack(t, c.time, n);
    EXPECT_FLOAT_EQ(n.position.x, c.x) << c.time;
    EXPECT_FLOAT_EQ(n.rotation.x, c.rotX) << c.time;
    EXPECT_FLOAT_EQ(n.scale.x, 3.0f) << "a channel no key names was touched";
  }
}

}  // namespace
