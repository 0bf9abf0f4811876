#pragma once
// The one seeded random source. --seed N makes every run repeatable; without it
// the seed comes from the clock at start-up.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  static uint64_t SeedUsed();
  // Uniform integer in [low, highExclusive); low when the range is empty.
  static int Range(int low, int highExclusive);
  // A new generator seeded from the shared source, for code that wants its own.
  static std::mt19937 NewGenerator();
  static std::mt19937_64& Source();
};

}  // namespace engine
