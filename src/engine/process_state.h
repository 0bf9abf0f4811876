#pragma once
// What the engine keeps for the whole process and a test can change: the
// clock, input, the display size and keep-awake flag, the sound backend, the
// browser opener, the settings (overrides and what was read from the file),
// the picture listings and the random source.
//
// ResetProcessState puts all of it back as a new run begins (with the given
// seed), so no test sees what an earlier one left behind; each game library
// has one of its own for its singletons. The resources and data folders are
// the caller's to set.
#include <cstdint>

namespace engine {

void ResetProcessState(uint64_t seed);

}  // namespace engine
