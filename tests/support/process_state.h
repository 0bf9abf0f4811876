#pragma once
// Every test starts from the state a new run of the game starts with: the
// test main resets it before each test, so no test depends on the order in
// which tests run (check with --gtest_shuffle).
#include <cstdint>

namespace testsupport {

// The seed of the shared random source at the start of every test.
constexpr uint64_t kTestSeed = 20240601;

// Resets the process-wide state of every library (engine, core, content,
// shell), as before a test. The resources and data folders are not touched.
void ResetProcessState();

}  // namespace testsupport
