#pragma once
// The process-wide state of core a test can change: the roster (with its mode,
// maximum and last game) and the sound switch. ResetProcessState puts it back
// as a new run begins; the test main calls it before every test.
namespace core {

void ResetProcessState();

}  // namespace core
