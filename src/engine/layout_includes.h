#pragma once
// Shared layout parts: every include entry of a layout is replaced by the
// nodes of its part file before the tree is built (the format is described in
// layout.h).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/layout.h"

namespace engine {

// Set on each node spliced in from a part: the part file (and who included
// it) that errors inside the node's subtree name.
inline constexpr const char* kFromPartKey = "(part)";

// Splices the part of every include entry in nodes (a "nodes" or "children"
// array) and in the children below it, applying each entry's overrides. file
// is the layout that holds nodes; each problem goes to errors, naming the file
// it is in.
void ExpandIncludes(nlohmann::json& nodes, const std::string& file, const Layout::PartReader& read,
                    std::vector<std::string>& errors);

}  // namespace engine
