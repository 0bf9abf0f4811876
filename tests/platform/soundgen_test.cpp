// The sound effect synthesiser and the recipes the game's clips come from.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "synth.h"

namespace {

// Parses and renders the recipes in recipes.json, measures the resulting samples, and checks how
// bad recipes are refused and how samples are encoded as WAV. Recipes finds the file under
// PG_SOURCE_DIR, or under the current directory when that is unset. A missing or malformed file
// gives a discarded JSON value instead of an exception, and the callers' first assertion then
// fails.
nlohmann::json Recipes() {
  const char* src = std::getenv("PG_SOURCE_DIR");
  std::ifstream in(std::string(src ? src : ".") + "/tools/soundgen/recipes.json");
  std::stringstream s;
  s << in.rdbuf();
  return nlohmann::json::parse(s.str(), nullptr, false);
}

TEST(SoundRecipes, EveryClipTheGameNamesIsShortCleanAndNormalised) {
  auto doc = Recipes();
  ASSERT_TRUE(doc.is_object()) << "recipes.json does not parse";
  for (const char* name :
       {"ButtonSound", "Kaart-Omdraaien", "Kaart-Weggaan", "TruthClip", "DareClip", "GoClip",
        "ShotClip", "SecondShotClip", "SnitchClip", "BattleClip", "TroubleClip", "MissionClip",
        "MysteryClip", "DoubleClip", "DiceClip", "GroupClip", "SpinningClip"}) {
    ASSERT_TRUE(doc.contains(name)) << name;
    soundgen::Recipe r;
    std::string error;
    // Fatal, because rendering a recipe that did not parse would only produce misleading failures
    // further down.
    ASSERT_TRUE(soundgen::ParseRecipe(doc[name], r, error)) << name << ": " << error;
    auto samples = soundgen::Render(r);
    double seconds = double(samples.size()) / soundgen::kSampleRate;
    EXPECT_GT(seconds, 0.02) << name;
    EXPECT_LT(seconds, 1.0) << name << " is not a short effect";
    // The loudest sample by magnitude, of either sign, must match the peak the recipe asks for.
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    EXPECT_NEAR(peak, r.peak, 1e-4) << name;
    // Starts and ends in silence: no click at either end.
    EXPECT_LT(std::abs(samples.front()), 0.01f) << name;
    EXPECT_LT(std::abs(samples.back()), 0.01f) << name;
  }
}

TEST(SoundRecipes, BadRecipesAreRefusedWithAReason) {
  struct Case {
    const char* json;
    const char* mentions;
  } cases[] = {
      {R"({"layers":[]})", "layers"},
      {R"({"layers":[{"wave":"kazoo"}]})", "kazoo"},
      {R"({"layers":[{"duration":0}]})", "positive duration"},
      {R"({"layers":[{"freq":"high"}]})", "freq"},
      {R"({"peak":2,"layers":[{}]})", "peak"},
      {R"({"length":"long","layers":[{}]})", "length"},
  };
  for (auto& c : cases) {
    soundgen::Recipe r;
    std::string error;
    // This parse does throw on bad JSON, so every case must be well-formed text that ParseRecipe
    // itself refuses.
    EXPECT_FALSE(soundgen::ParseRecipe(nlohmann::json::parse(c.json), r, error)) << c.json;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.json << ": " << error;
  }
}

TEST(SoundRecipes, WavHeaderDescribesTheSamples) {
  std::vector<float> samples = {0.0f, 1.0f, -1.0f, 0.5f};
  std::string wav = soundgen::EncodeWav(samples, 44100);
  // A 44-byte header, then four samples of two bytes each.
  ASSERT_EQ(wav.size(), 44u + 8u);
  // Reads a little-endian number. The cast to uint8_t comes first because char may be signed, and
  // a byte of 0x80 or more would otherwise spread ones over the higher bits.
  auto u32 = [&](size_t at) {
    return uint32_t(uint8_t(wav[at])) | uint32_t(uint8_t(wav[at + 1])) << 8 |
           uint32_t(uint8_t(wav[at + 2])) << 16 | uint32_t(uint8_t(wav[at + 3])) << 24;
  };
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  // The RIFF size leaves out its own first 8 bytes: 52 - 8 = 44.
  EXPECT_EQ(u32(4), 36u + 8u);
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(u32(24), 44100u);
  EXPECT_EQ(u32(40), 8u);
  // Sample n sits at byte 44 + 2n, so the second is at 46 and the third at 48.
  int16_t second = int16_t(uint8_t(wav[46]) | uint8_t(wav[47]) << 8);
  int16_t third = int16_t(uint8_t(wav[48]) | uint8_t(wav[49]) << 8);
  EXPECT_EQ(second, 32767);
  // Full scale is 32767 in both directions, so -1.0 does not become -32768.
  EXPECT_EQ(third, -32767);
}

// The dare timer's tick (each of the last five seconds) and its end: short
// enough that a tick is over before the next second begins.
TEST(SoundRecipes, TheDareTimersClipsAreShortEffects) {
  auto doc = Recipes();
  // The tick gets the tighter limit because it repeats every second; the end sound plays once.
  for (auto [name, longest] : {std::pair{"TimerTick", 0.5}, std::pair{"TimerEnd", 1.0}}) {
    ASSERT_TRUE(doc.contains(name)) << name;
    soundgen::Recipe r;
    std::string error;
    ASSERT_TRUE(soundgen::ParseRecipe(doc[name], r, error)) << name << ": " << error;
    EXPECT_LT(double(soundgen::Render(r).size()) / soundgen::kSampleRate, longest) << name;
  }
}

}  // namespace
