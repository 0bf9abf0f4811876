#pragma once
// The one seeded random source. --seed N makes every run repeatable; without it
// the seed comes from the clock at start-up.
#include <cstdint>
#include <random>

namespace engine {

// A uniform whole number in [low, high] drawn from gen (a 32- or 64-bit
// Mersenne Twister, or any generator whose range is all of 32 or 64 bits).
// Computed as GCC's standard library computes uniform_int_distribution (by
// Lemire's multiply-and-reject), but the same on every standard library: the
// distributions are each library's own, and a seed must play the same game
// on the desktop and in the browser.
template <class Gen>
int UniformInt(Gen& gen, int low, int high) {
  if (high < low) return low;  // one value still takes a draw, as in GCC's
  constexpr auto kSpan = Gen::max() - Gen::min();
  static_assert(Gen::min() == 0 && (kSpan == 0xFFFFFFFFu || kSpan == ~uint64_t(0)),
                "UniformInt needs a generator of all 32 or all 64 bits");
  const uint64_t range = uint64_t(int64_t(high) - int64_t(low)) + 1;  // at most 2^32
  uint64_t offset;
  if constexpr (kSpan == 0xFFFFFFFFu) {
    const uint32_t r = uint32_t(range);
    uint64_t product = uint64_t(uint32_t(gen())) * r;
    if (uint32_t(product) < r) {
      const uint32_t threshold = uint32_t(-r) % r;
      while (uint32_t(product) < threshold) product = uint64_t(uint32_t(gen())) * r;
    }
    offset = product >> 32;
  } else {
    __extension__ using Wide = unsigned __int128;
    Wide product = Wide(uint64_t(gen())) * range;
    if (uint64_t(product) < range) {
      const uint64_t threshold = uint64_t(-range) % range;
      while (uint64_t(product) < threshold) product = Wide(uint64_t(gen())) * range;
    }
    offset = uint64_t(product >> 64);
  }
  return int(int64_t(low) + int64_t(offset));
}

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
