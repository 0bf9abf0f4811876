// Test entry point: quiet log, the built resources, and before every test a
// fresh data folder and the state a new run starts with.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/log.h"
#include "engine/storage.h"
#include "support/engine_fixture.h"
#include "support/process_state.h"

namespace {

class FreshProcessState : public ::testing::EmptyTestEventListener {
 public:
  explicit FreshProcessState(std::filesystem::path resources) : resources_(std::move(resources)) {}

  void OnTestStart(const ::testing::TestInfo&) override {
    engine::Storage::SetResourcesDir(resources_);
    data_ = testsupport::FreshTempDir("data");
    engine::Storage::SetDataDir(data_);
    testsupport::ResetProcessState();
  }
  // Runs once the test's fixture is gone.
  void OnTestEnd(const ::testing::TestInfo&) override {
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
  }

 private:
  std::filesystem::path resources_;
  std::filesystem::path data_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::Log::SetEchoToStdout(false);
  setenv("PG_SOURCE_DIR", PG_SOURCE_DIR, 0);
  if (const char* assets = std::getenv("PG_ASSETS_DIR")) engine::Storage::SetResourcesDir(assets);
  // Each test gets its own data folder; this one serves what runs outside a test.
  auto data = testsupport::FreshTempDir("data");
  engine::Storage::SetDataDir(data);
  ::testing::UnitTest::GetInstance()->listeners().Append(
      new FreshProcessState(engine::Storage::ResourcesDir()));
  int result = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  return result;
}
