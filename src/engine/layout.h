#pragma once
// Screen layouts: JSON files under assets/layouts that build a screen's node
// tree and set each behaviour's fields by name.
//
//   { "view2d": { "origin": [0, 0] },
//     "nodes": [ { "name": "truthCard", "position": [2900, 540, 0],
//                  "sprite": { "collection": "cards", "name": "truth", "size": [520, 760] },
//                  "behaviours": [ { "type": "TextBox", "fields": { "which": "Back" } } ],
//                  "children": [ ... ] },
//                { "include": "parts/cards.json",
//                  "overrides": { "truthCard": { "position": [2900, 500, 0] } } } ] }
//
// A node takes name, position, rotation, scale, active, children, behaviours,
// template and the attachment keys (sprite, text, button, camera, world3d,
// mesh, animation, spritebatch, collider, body, physics, trigger). Any other
// key, a key an attachment does not read, and a behaviour field its Bind never
// asks for are load errors naming the file, the node and the key, so a
// misspelling fails the load instead of leaving a default in place.
//
// Object fields bind to the node of the field's own name (so the Snitch card's
// truth button node is "truthButton"), unless the layout names another node.
// A missing node, picture or sound named by a layout is an error naming the
// file and the name.
//
// Shared parts. An entry of any "nodes" or "children" list may be
//   { "include": "parts/<file>.json", "overrides": { ... } }
// with the path relative to the layouts folder. The part file is an object
// with a "nodes" array; its nodes take the place of the entry, in order, as if
// written there. "overrides" (optional) maps a node of the part, by name or,
// when the name is not unique in the part, by its path from the part's top
// ("truthCard/word"), to keys that are merged into that node before it is
// built: a key given replaces the part's value, objects such as "sprite" merge
// key by key (so {"sprite": {"name": "front_hen"}} keeps the collection and
// size), null removes a key, arrays ("position", "children", "behaviours")
// are replaced whole. An override can not rename a node, and one that names no
// node of the part, or more than one, is an error. Parts may include parts
// (a cycle is an error naming the chain); an override reaches the nodes of
// nested parts too. Errors inside a part name the part file and who included
// it; a part that is missing or unreadable is an error naming both files.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/screen.h"
#include "engine/widgets.h"

namespace engine {

class FieldBinder {
 public:
  FieldBinder(Screen& screen, Node& owner, const nlohmann::json* fields, std::string where);

  // A node: the layout's value names it, else the field's own name (looked up
  // in the owner's subtree first, then the whole screen).
  void Object(std::string_view field, Node*& out, bool required = true);
  // An attachment of such a node.
  template <typename T>
  void Attached(std::string_view field, T*& out, bool required = true) {
    Node* n = nullptr;
    Object(field, n, required);
    out = n ? n->Get<T>() : nullptr;
    if (n && !out && required)
      Error("node '" + NodeNameFor(field) + "' lacks the attachment field '" + std::string(field) +
            "' needs");
  }
  // The behaviour of type T on such a node. It is looked up once every
  // behaviour of the screen exists (before any starts), so the node may come
  // later in the layout; a missing node or behaviour is a load error.
  template <typename T>
  void BehaviourOn(std::string_view field, T*& out, bool required = true) {
    Node* n = nullptr;
    Object(field, n, required);
    out = nullptr;
    if (!n) return;
    std::string what = "field '" + std::string(field) + "' needs a " + TypeLabel<T>() +
                       " on node '" + n->name + "'";
    deferred_.push_back([this, n, &out, required, what] {
      out = screen_.BehaviourOn<T>(n);
      if (!out && required) Error(what);
    });
  }
  // A check that needs every behaviour of the screen (run with the lookups).
  void Later(std::function<void()> check) { deferred_.push_back(std::move(check)); }
  void Float(std::string_view field, float& out);
  void Int(std::string_view field, int& out);
  void Bool(std::string_view field, bool& out);
  void String(std::string_view field, std::string& out);
  // A sound clip by name (assets/sounds/<name>.ogg); a clip that is not
  // there is a load error.
  void Clip(std::string_view field, std::string& out);
  // A picture as "collection/name".
  void Picture(std::string_view field, std::string& out);

  void Error(std::string message);
  const std::vector<std::string>& Errors() const { return errors_; }
  // Runs the behaviour lookups; the layout calls it once all behaviours exist.
  void ResolveDeferred();
  // An error for each layout field that no call above asked for: a field the
  // behaviour does not have, most likely a misspelling.
  void CheckUnaskedFields();
  Screen& screen() const { return screen_; }

 private:
  std::string NodeNameFor(std::string_view field) const;
  template <typename T>
  static std::string TypeLabel() {
    return DemangledName(typeid(T));
  }
  std::vector<std::function<void()>> deferred_;
  const nlohmann::json* Value(std::string_view field) const;
  Screen& screen_;
  Node& owner_;
  const nlohmann::json* fields_;
  mutable std::set<std::string, std::less<>> asked_;
  std::string where_;
  std::vector<std::string> errors_;
};

// The button or label of a widget's own node; a layout error when it has none.
Button* OwnButton(FieldBinder& b, Node& n, const char* who);
TextLabel* OwnLabel(FieldBinder& b, Node& n, const char* who);

struct LayoutContext {
  std::string file;
  Screen& screen;
  std::vector<std::string> errors;
  void Error(std::string m) { errors.push_back(file + ": " + std::move(m)); }
  // An error for each key of object that is not one of known; what says
  // whose keys they are ("sprite on node 'x'").
  void CheckKeys(const nlohmann::json& object, const std::vector<std::string>& known,
                 const std::string& what);
};

class Layout {
 public:
  using AttachmentParser = std::function<void(Node&, const nlohmann::json&, LayoutContext&)>;
  using BehaviourFactory = std::function<std::unique_ptr<Behaviour>()>;
  // The text of a part file by its path under the resources
  // ("layouts/parts/cards.json"); nothing when it can not be read.
  using PartReader = std::function<std::optional<std::string>(const std::string& path)>;

  // Attachment keys ("sprite", "text", ...) beyond the built-in ones, with the
  // keys the parser reads from the attachment's object; the loader refuses any
  // other key, and an attachment value that is not an object, before parsing.
  static void RegisterAttachment(std::string key, std::vector<std::string> keys,
                                 AttachmentParser parser);
  static void RegisterBehaviour(std::string type, BehaviourFactory factory);
  static bool HasBehaviour(std::string_view type);

  // Builds a screen from resources/<file>. On failure returns null and fills
  // error with every problem found, each naming the file.
  static std::unique_ptr<Screen> Load(const std::string& sceneName, const std::string& file,
                                      std::string* error);
  // The same from JSON text (tests); parts are read from the resources
  // unless a reader is given.
  static std::unique_ptr<Screen> FromText(const std::string& sceneName, const std::string& text,
                                          const std::string& file, std::string* error,
                                          const PartReader& parts = {});
  // The pictures a layout names (its parts expanded), so a host that fetches
  // resources can have them before the screen is built: "collection/name" for
  // one picture (a sprite's, a mesh's), "collection" where any picture of it
  // may show (a sprite batch, a die's faces, a sprite without a name, a
  // behaviour field such as ballCollection).
  static std::set<std::string> PicturesNamed(const std::string& text, const std::string& file,
                                             const PartReader& parts = {});
  // Builds the nodes of the layout resources/<file> under parent on a live
  // screen (a dialog a screen puts up at run time), with their behaviours,
  // bound now and started in the screen's next start pass. The layout is
  // built on a scratch screen first, so a broken one adds nothing: null, with
  // every problem in error. Else the first node built.
  static Node* AddToScreen(Screen& screen, Node& parent, const std::string& file,
                           std::string* error);
};

// Makes behaviour type T known to the layouts by its type name.
template <typename T>
void RegisterBehaviourType(std::string type) {
  Layout::RegisterBehaviour(std::move(type), [] { return std::make_unique<T>(); });
}

glm::vec3 JsonVec3(const nlohmann::json& j, glm::vec3 fallback);
glm::vec2 JsonVec2(const nlohmann::json& j, glm::vec2 fallback);
glm::vec4 JsonColor(const nlohmann::json& j, glm::vec4 fallback);

}  // namespace engine
