#pragma once
// Behaviours of the screens that exist only for the tests (--test-screens).
void RegisterTestBehaviours();
