#pragma once
// The process-wide state of the shell a test can change: the help page's game
// and mode and the loading screens' destination. ResetProcessState puts it
// back as a new run begins; the test main calls it before every test.
namespace shell {

void ResetProcessState();

}  // namespace shell
