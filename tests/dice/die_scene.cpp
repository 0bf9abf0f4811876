/*
 * Cuts the die scene out of a game layout and returns it as the text of a one-node layout. It
 * walks the top-level nodes and takes the one named DiceWorld, or an include whose part file holds
 * such a node at its top level. When nothing is found, the test is marked failed and an empty
 * object is returned, so the caller carries on.
 */
#include "die_scene.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/storage.h"

namespace dicetest {
namespace {
std::optional<nlohmann::json> ReadLayout(const std::string& file) {
  auto text = engine::Storage::ReadFile(engine::Storage::ResourcesDir() / file);
  if (!text) return std::nullopt;
  // With exceptions off, malformed text gives a discarded value instead of a throw.
  return nlohmann::json::parse(*text, nullptr, false);
}

bool HasDiceWorld(const nlohmann::json& doc) {
  for (auto& n : doc.value("nodes", nlohmann::json::array()))
    if (n.is_object() && n.value("name", "") == "DiceWorld") return true;
  return false;
}
}  // namespace

std::string DieSceneLayout(const std::string& layoutFile) {
  auto doc = ReadLayout(layoutFile);
  EXPECT_TRUE(doc) << "cannot read " << layoutFile;
  if (!doc) return "{}";
  for (auto& n : (*doc)["nodes"]) {
    if (n.value("name", "") == "DiceWorld") return nlohmann::json{{"nodes", {n}}}.dump();
    // The die world of a game usually comes from a shared part: keep the
    // include, overrides and all.
    if (n.contains("include")) {
      auto part = ReadLayout("layouts/" + n.value("include", ""));
      if (part && HasDiceWorld(*part)) return nlohmann::json{{"nodes", {n}}}.dump();
    }
  }
  ADD_FAILURE() << layoutFile << " has no DiceWorld node";
  return "{}";
}

}  // namespace dicetest
