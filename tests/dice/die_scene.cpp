#include "die_scene.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/storage.h"

namespace dicetest {

std::string DieSceneLayout(const std::string& layoutFile) {
  auto text = engine::Storage::ReadFile(engine::Storage::ResourcesDir() / layoutFile);
  EXPECT_TRUE(text) << "cannot read " << layoutFile;
  if (!text) return "{}";
  auto doc = nlohmann::json::parse(*text);
  for (auto& n : doc["nodes"])
    if (n.value("name", "") == "DiceWorld") return nlohmann::json{{"nodes", {n}}}.dump();
  ADD_FAILURE() << layoutFile << " has no DiceWorld node";
  return "{}";
}

}  // namespace dicetest
