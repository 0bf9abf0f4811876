#pragma once
// Templates: a layout node marked "template": true is not part of the live
// scene (it is kept inactive, without behaviours) but is remembered as its
// layout text, so code can make copies of it at run time, behaviours and
// attachments included (the die in play is a copy of the die template).
//
// The layout checks every template once at load by building a trial copy on a
// scratch screen, so a broken template fails the load. A template's behaviours
// bind to nodes inside the template.
#include <string>

#include "engine/node.h"
#include "engine/screen.h"

namespace engine {

class NodeTemplate : public Component {
 public:
  std::string source;  // the node's layout JSON text
  std::string file;    // the layout it came from, for messages
};

// Builds a copy of the template node under parent. The copy's behaviours are
// bound now and start in the screen's next start pass (at once, when called
// from a Start). Null, with the reasons in error, when templ is no template or
// the copy fails to build.
Node* Instantiate(Screen& screen, const Node& templ, Node& parent, std::string* error = nullptr);

}  // namespace engine
