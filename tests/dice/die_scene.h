#pragma once
// The die scene of a game layout on its own: the node named "DiceWorld" with
// everything under it (written in the layout or included from a part), as a
// screen of its own for the tests.
#include <string>

namespace dicetest {

// The layout text of a screen that holds only the die scene of layoutFile
// (a path under the resources folder, e.g. "layouts/beach.json").
std::string DieSceneLayout(const std::string& layoutFile);

}  // namespace dicetest
