// Test entry point: quiet log, the built resources, and a fresh data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/log.h"
#include "engine/storage.h"
#include "support/engine_fixture.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::Log::SetEchoToStdout(false);
  setenv("PG_SOURCE_DIR", PG_SOURCE_DIR, 0);
  if (const char* assets = std::getenv("PG_ASSETS_DIR")) engine::Storage::SetResourcesDir(assets);
  engine::Storage::SetDataDir(testsupport::FreshTempDir("data"));
  return RUN_ALL_TESTS();
}
