#pragma once
// Screen layouts: JSON files under assets/layouts that build a screen's node
// tree and set each behaviour's fields by name.
//
//   { "view2d": { "origin": [0, 0] },
//     "nodes": [ { "name": "truthCard", "position": [2900, 540, 0],
//                  "sprite": { "collection": "cards", "name": "truth", "size": [520, 760] },
//                  "behaviours": [ { "type": "TextBox", "fields": { "which": 10 } } ],
//                  "children": [ ... ] } ] }
//
// Object fields bind to the node of the field's own name (so the Snitch card's
// truth button node is "truthButton"), unless the layout names another node.
// A missing node, picture or sound named by a layout is an error naming the
// file and the name.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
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
  // A sound clip by name (assets/sounds/<name>.wav).
  void Clip(std::string_view field, std::string& out);
  // A picture as "collection/name".
  void Picture(std::string_view field, std::string& out);

  void Error(std::string message);
  const std::vector<std::string>& Errors() const { return errors_; }
  // Runs the behaviour lookups; the layout calls it once all behaviours exist.
  void ResolveDeferred();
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
};

class Layout {
 public:
  using AttachmentParser = std::function<void(Node&, const nlohmann::json&, LayoutContext&)>;
  using BehaviourFactory = std::function<std::unique_ptr<Behaviour>()>;

  // Attachment keys ("sprite", "text", ...) beyond the built-in ones.
  static void RegisterAttachment(std::string key, AttachmentParser parser);
  static void RegisterBehaviour(std::string type, BehaviourFactory factory);
  static bool HasBehaviour(std::string_view type);

  // Builds a screen from resources/<file>. On failure returns null and fills
  // error with every problem found, each naming the file.
  static std::unique_ptr<Screen> Load(const std::string& sceneName, const std::string& file,
                                      std::string* error);
  // The same from JSON text (tests).
  static std::unique_ptr<Screen> FromText(const std::string& sceneName, const std::string& text,
                                          const std::string& file, std::string* error);
};

glm::vec3 JsonVec3(const nlohmann::json& j, glm::vec3 fallback);
glm::vec2 JsonVec2(const nlohmann::json& j, glm::vec2 fallback);
glm::vec4 JsonColor(const nlohmann::json& j, glm::vec4 fallback);

}  // namespace engine
