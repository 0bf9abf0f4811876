/*
 * Keeps one process-wide generator and the seed it started from, both made on first use. Range and
 * NewGenerator draw from the same sequence, so the order of calls matters to a repeatable run.
 */
#include "engine/random.h"

#include <chrono>

namespace engine {
namespace {
uint64_t& SeedValue() {
  static uint64_t seed =
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return seed;
}
}  // namespace

std::mt19937_64& Random::Source() {
  static std::mt19937_64 gen(SeedValue());
  return gen;
}

void Random::Seed(uint64_t seed) {
  SeedValue() = seed;
  Source().seed(seed);
}

uint64_t Random::SeedUsed() {
  return SeedValue();
}

int Random::Range(int low, int highExclusive) {
  // A range of one value or none takes no draw: Range(3, 4) gives 3 and leaves the sequence where
  // it was.
  if (highExclusive <= low + 1) return low;
  return UniformInt(Source(), low, highExclusive - 1);
}

std::mt19937 Random::NewGenerator() {
  return std::mt19937(static_cast<std::mt19937::result_type>(Source()()));
}

}  // namespace engine
