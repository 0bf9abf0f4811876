/*
 * Turns JSON layout text into a Screen: a tree of nodes with attachments, plus behaviours whose
 * fields are bound to it. FromText splices in the included parts, builds the tree, tries its
 * templates on scratch screens and creates the behaviours last. Problems are collected in
 * LayoutContext::errors rather than stopping at the first, and FromText returns no screen if there
 * are any. Instantiate and AddToScreen send nodes through the same BuildNode and CreateBehaviours
 * steps into a screen that already exists. Attachment parsers and behaviour factories sit in two
 * static tables, which have to be filled before a layout that uses them is loaded.
 */
#include "engine/layout.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/attachment_parsers.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/fonts.h"
#include "engine/layout_includes.h"
#include "engine/log.h"
#include "engine/node_template.h"
#include "engine/physics.h"
#include "engine/pictures.h"
#include "engine/storage.h"
#include "engine/widgets.h"

using nlohmann::json;

namespace engine {
namespace {
struct AttachmentKind {
  std::vector<std::string> keys;  // what the parser reads from the attachment's object
  Layout::AttachmentParser parse;
};
// A static inside the function exists from the first call on, so other files can register from
// their own static initialisers in any order. std::less<> allows lookup by string_view without
// making a string.
std::map<std::string, AttachmentKind, std::less<>>& Attachments() {
  static std::map<std::string, AttachmentKind, std::less<>> m;
  return m;
}
std::map<std::string, Layout::BehaviourFactory, std::less<>>& Behaviours() {
  static std::map<std::string, Layout::BehaviourFactory, std::less<>> m;
  return m;
}

// Any other word, a misspelt one included, is centred without an error.
TextAlign ParseAlign(const std::string& s) {
  if (s == "left") return TextAlign::Left;
  if (s == "right") return TextAlign::Right;
  return TextAlign::Center;
}

// The parsers here read with j.value, which gives the default for a missing key and throws for a
// value of the wrong type; ParseAttachment turns that exception into an error.
void ParseSprite(Node& n, const json& j, LayoutContext& ctx) {
  auto& s = n.Add<Sprite>();
  s.collection = j.value("collection", "");
  s.size = JsonVec2(j.value("size", json()), glm::vec2(0.0f));
  s.color = JsonColor(j.value("color", json()), glm::vec4(1.0f));
  s.enabled = j.value("enabled", true);
  // The picture is set by name alone, so the collection is filled in before. A sprite without a
  // name is allowed and gets no picture here.
  std::string name = j.value("name", "");
  if (!name.empty() && !s.SetSprite(name))
    ctx.Error("no picture '" + s.collection + "/" + name + "' for node '" + n.name + "'");
}

void ParseText(Node& n, const json& j, LayoutContext& ctx) {
  auto& t = n.Add<TextLabel>();
  t.box = JsonVec2(j.value("box", json()), glm::vec2(0.0f));
  t.fontSize = j.value("size", 48.0f);
  t.font = j.value("font", "bold");
  if (!Fonts::Has(t.font)) ctx.Error("no font '" + t.font + "' for node '" + n.name + "'");
  t.color = JsonColor(j.value("color", json()), glm::vec4(1.0f));
  t.align = ParseAlign(j.value("align", "center"));
  t.text = j.value("text", "");
  // Left out, the limit is the length of the text just read, so text has to be read before it.
  t.maxChars = j.value("maxChars", int(Utf8Length(t.text)));
  t.Commit();
}

void ParseButton(Node& n, const json& j, LayoutContext&) {
  auto& b = n.Add<Button>();
  b.size = JsonVec2(j.value("size", json()), glm::vec2(0.0f));
  b.tapSlop = j.value("tapSlop", -1.0f);
  b.pressedTint = JsonColor(j.value("pressedTint", json()), b.pressedTint);
}

void ParseCamera(Node& n, const json& j, LayoutContext&) {
  auto& c = n.Add<Camera>();
  // Keys that are left out keep the values the Camera starts with.
  c.fovY = j.value("fov", c.fovY);
  c.nearPlane = j.value("near", c.nearPlane);
  c.farPlane = j.value("far", c.farPlane);
}

void ParseWorld3D(Node& n, const json& j, LayoutContext& ctx) {
  auto& w = n.Add<World3D>();
  // Only the name is kept, as the camera's node may stand later in the layout and not exist yet.
  w.cameraNode = j.value("camera", "");
  if (w.cameraNode.empty()) ctx.Error("world3d on '" + n.name + "' names no camera");
}

void RegisterBuiltins() {
  static bool done = false;
  if (done) return;
  // Set before the work, so a registration that comes back here through Layout::RegisterAttachment
  // returns at once instead of recursing.
  done = true;
  auto add = [](const char* key, std::vector<std::string> keys, Layout::AttachmentParser p) {
    Attachments().emplace(key, AttachmentKind{std::move(keys), std::move(p)});
  };
  add("sprite", {"collection", "name", "size", "color", "enabled"}, ParseSprite);
  add("text", {"box", "size", "font", "color", "align", "text", "maxChars"}, ParseText);
  add("button", {"size", "tapSlop", "pressedTint"}, ParseButton);
  add("camera", {"fov", "near", "far"}, ParseCamera);
  add("world3d", {"camera"}, ParseWorld3D);
  RegisterSceneAttachments();
  RegisterPhysicsAttachments();
}

// A behaviour that BuildNode has found but not created. fields is null when the entry has none;
// otherwise it points into the parsed JSON, which must stay alive and unchanged until
// CreateBehaviours is done. file is a copy because ctx.file changes back when the node's FileScope
// ends.
struct PendingBehaviour {
  Node* node;
  std::string type;
  const json* fields;
  std::string file;  // the layout or part it is written in
};

// The keys BuildNode reads; every other key of a node names an attachment.
const std::set<std::string, std::less<>> kNodeKeys = {"name",       "position", "rotation",
                                                      "scale",      "active",   "children",
                                                      "behaviours", "template", kFromPartKey};
const std::vector<std::string> kBehaviourKeys = {"type", "fields"};

// A node spliced from a part reports its errors, and its subtree's, as the part's.
class FileScope {
 public:
  FileScope(LayoutContext& ctx, const json& node) : ctx_(ctx), outer_(ctx.file) {
    if (auto p = node.find(kFromPartKey); p != node.end() && p->is_string())
      ctx.file = p->get<std::string>();
  }
  // Runs on each way out of BuildNode, so the siblings after a spliced node are reported under the
  // outer file again.
  ~FileScope() { ctx_.file = std::move(outer_); }
  FileScope(const FileScope&) = delete;
  FileScope& operator=(const FileScope&) = delete;

 private:
  LayoutContext& ctx_;
  std::string outer_;
};

void ParseAttachment(Node& n, const std::string& key, const AttachmentKind& kind, const json& value,
                     LayoutContext& ctx) {
  std::string what = key + " on node '" + n.name + "'";
  if (!value.is_object()) {
    ctx.Error(what + " is not an object");
    return;
  }
  // An unknown key is reported but does not stop the parser, so one load shows as many mistakes as
  // possible.
  ctx.CheckKeys(value, kind.keys, what);
  try {
    // If the parser throws, the attachment it added stays on the node with the values read so far;
    // the recorded error makes FromText drop the whole screen.
    kind.parse(n, value, ctx);
  } catch (const json::exception& e) {
    // A value of the wrong type ("size": "big").
    ctx.Error(what + ": " + e.what());
  }
}

// Adds one child to parent and then goes down into its children. Behaviours are only noted in
// pending, a node's own before those of its children, and that order decides the order in which
// they are created.
void BuildNode(Node& parent, const json& j, LayoutContext& ctx,
               std::vector<PendingBehaviour>& pending) {
  if (!j.is_object()) {
    ctx.Error("a node entry under '" + parent.name + "' is not an object");
    return;
  }
  FileScope scope(ctx, j);
  auto name = j.find("name");
  // A node without a name is still created, so that mistakes in its subtree are found in the same
  // load.
  Node& n =
      parent.CreateChild(name != j.end() && name->is_string() ? name->get<std::string>() : "");
  if (n.name.empty()) ctx.Error("a node under '" + parent.name + "' has no name");
  // A value that is not an array silently gives the default, as in JsonVec3.
  n.position = JsonVec3(j.value("position", json()), glm::vec3(0.0f));
  n.rotation = JsonVec3(j.value("rotation", json()), glm::vec3(0.0f));
  n.scale = JsonVec3(j.value("scale", json()), glm::vec3(1.0f));
  auto active = j.find("active");
  if (active != j.end() && !active->is_boolean())
    ctx.Error("node '" + n.name + "': active is not true or false");
  // A missing or wrongly typed active counts as true.
  n.SetActive(active == j.end() || !active->is_boolean() || active->get<bool>());
  if (auto t = j.find("template"); t != j.end() && t->is_boolean() && t->get<bool>()) {
    // Kept as text for copies; the scene holds only an inactive stand-in.
    json copy = j;
    copy.erase("template");
    auto& tpl = n.Add<NodeTemplate>();
    tpl.source = copy.dump();
    // Remembers the part the template was written in, so that errors in later copies name it.
    tpl.file = ctx.file;
    n.SetActive(false);
    return;
  }
  // nlohmann::json keeps object keys sorted, so attachments are parsed in alphabetical order,
  // "button" before "sprite", whatever order the file has.
  for (auto& [key, value] : j.items()) {
    if (kNodeKeys.count(key)) continue;
    auto it = Attachments().find(key);
    if (it == Attachments().end()) {
      ctx.Error("node '" + n.name + "' has unknown key '" + key + "'");
      continue;
    }
    ParseAttachment(n, key, it->second, value, ctx);
  }
  // The fields stay in the document: pending behaviours point into it.
  if (auto b = j.find("behaviours"); b != j.end() && !b->is_array())
    ctx.Error("the behaviours of node '" + n.name + "' are not a list");
  else if (b != j.end())
    for (auto& e : *b) {
      if (!e.is_object()) {
        ctx.Error("a behaviour of node '" + n.name + "' is not an object");
        continue;
      }
      // A missing type becomes an empty name, which CreateBehaviours looks up and reports like any
      // unknown one.
      auto type = e.find("type");
      std::string typeName = type != e.end() && type->is_string() ? type->get<std::string>() : "";
      ctx.CheckKeys(e, kBehaviourKeys, "behaviour '" + typeName + "' on node '" + n.name + "'");
      auto f = e.find("fields");
      pending.push_back({&n, typeName, f == e.end() ? nullptr : &*f, ctx.file});
    }
  if (auto c = j.find("children"); c != j.end() && !c->is_array())
    ctx.Error("the children of node '" + n.name + "' are not a list");
  else if (c != j.end())
    for (auto& child : *c) BuildNode(n, child, ctx, pending);
}

// Creates and binds the behaviours of built nodes, in layout order.
void CreateBehaviours(Screen& screen, const std::vector<PendingBehaviour>& pending,
                      LayoutContext& ctx) {
  // The binders are kept past the first loop, because the lookups they put off run in the second.
  std::vector<std::unique_ptr<FieldBinder>> binders;
  for (auto& p : pending) {
    auto it = Behaviours().find(p.type);
    if (it == Behaviours().end()) {
      // Uses the file noted with the behaviour, since ctx.file no longer names the part it came
      // from.
      ctx.errors.push_back(p.file + ": unknown behaviour '" + p.type + "' on node '" +
                           p.node->name + "'");
      continue;
    }
    auto& b = screen.AddBehaviour(*p.node, it->second());
    b.SetTypeName(p.type);
    binders.push_back(std::make_unique<FieldBinder>(
        screen, *p.node, p.fields, p.file + " (" + p.type + " on " + p.node->name + ")"));
    b.Bind(*binders.back());
  }
  // Fields that name another behaviour bind once all of them exist.
  for (auto& binder : binders) {
    binder->ResolveDeferred();
    // Comes after ResolveDeferred, because a deferred lookup may still ask for fields. The errors
    // are gathered last, so they include what both calls found.
    binder->CheckUnaskedFields();
    for (auto& e : binder->Errors()) ctx.errors.push_back(e);
  }
}

// Builds a copy of a template under parent; false with ctx.errors filled.
Node* BuildFromTemplate(Screen& screen, const NodeTemplate& tpl, Node& parent, LayoutContext& ctx) {
  // With exceptions turned off, bad text gives a discarded value, which is not an object and so
  // ends in the error below.
  json j = json::parse(tpl.source, nullptr, false);
  if (!j.is_object()) {
    ctx.Error("a template's text is not a JSON object");
    return nullptr;
  }
  std::vector<PendingBehaviour> pending;
  // Comparing the child count before and after shows whether BuildNode added a node; it appends,
  // so the copy is the last child.
  size_t before = parent.children().size();
  BuildNode(parent, j, ctx, pending);
  CreateBehaviours(screen, pending, ctx);
  if (parent.children().size() == before) return nullptr;
  return parent.children().back().get();
}

// Every template of the tree must build: a trial copy on a scratch screen.
void CheckTemplates(Node& root, LayoutContext& ctx) {
  root.Walk([&](Node& n) {
    auto* tpl = n.Get<NodeTemplate>();
    if (!tpl) return;
    // The trial copy and its behaviours vanish with this screen, and the tree that Walk is going
    // through stays unchanged.
    Screen scratch(ctx.screen.SceneName() + " (template check)");
    LayoutContext trial{ctx.file + " (template '" + n.name + "')", scratch, {}};
    BuildFromTemplate(scratch, *tpl, scratch.Root(), trial);
    CheckAttachmentsAfterBuild(trial);
    for (auto& e : trial.errors) ctx.errors.push_back(e);
  });
}
}  // namespace

// Copies a template node under parent. When error is given, it is emptied on success and otherwise
// holds one problem a line. Any problem makes the result null.
Node* Instantiate(Screen& screen, const Node& templ, Node& parent, std::string* error) {
  RegisterBuiltins();
  auto* tpl = templ.Get<NodeTemplate>();
  if (!tpl) {
    if (error) *error = "node '" + templ.name + "' is no template";
    return nullptr;
  }
  LayoutContext ctx{tpl->file, screen, {}};
  Node* copy = BuildFromTemplate(screen, *tpl, parent, ctx);
  if (error) {
    error->clear();
    for (auto& e : ctx.errors) *error += (error->empty() ? "" : "\n") + e;
  }
  return ctx.errors.empty() ? copy : nullptr;
}

// ------------------------------------------------------------------ binder
FieldBinder::FieldBinder(Screen& screen, Node& owner, const json* fields, std::string where)
    : screen_(screen), owner_(owner), fields_(fields), where_(std::move(where)) {}

// The typed getters come through here. The field is noted as asked for even when it is absent,
// which is how CheckUnaskedFields knows the names a behaviour understands. Null means there is no
// such field, and a getter then leaves its default alone.
const json* FieldBinder::Value(std::string_view field) const {
  if (!asked_.count(field)) asked_.emplace(field);
  if (!fields_ || !fields_->is_object()) return nullptr;
  auto it = fields_->find(std::string(field));
  return it == fields_->end() ? nullptr : &*it;
}

// A field that is left out, or is not a string, stands for a node of the field's own name: without
// an entry, "title" looks for a node called "title".
std::string FieldBinder::NodeNameFor(std::string_view field) const {
  const json* v = Value(field);
  return v && v->is_string() ? v->get<std::string>() : std::string(field);
}

void FieldBinder::Error(std::string m) {
  errors_.push_back(where_ + ": " + std::move(m));
}

// Records the error and still returns null, so the calling Bind has to cope with a null pointer
// until the load is given up.
Button* OwnButton(FieldBinder& b, Node& n, const char* who) {
  auto* button = n.Get<Button>();
  if (!button) b.Error("node '" + n.name + "' has no button for " + who);
  return button;
}

TextLabel* OwnLabel(FieldBinder& b, Node& n, const char* who) {
  auto* label = n.Get<TextLabel>();
  if (!label) b.Error("node '" + n.name + "' has no text label for " + who);
  return label;
}

// Finds misspelt fields: "sped" is reported when the behaviour has asked for "speed". It has to
// run after Bind, or every field would look unknown.
void FieldBinder::CheckUnaskedFields() {
  if (!fields_) return;
  if (!fields_->is_object()) {
    Error("the fields are not an object");
    return;
  }
  for (auto& [key, value] : fields_->items())
    if (!asked_.count(key)) Error("unknown field '" + key + "'");
}

void FieldBinder::ResolveDeferred() {
  // Moved out before the loop, so a lookup that defers another one does not change the list being
  // walked. The one it adds waits for the next call.
  auto lookups = std::move(deferred_);
  deferred_.clear();
  for (auto& f : lookups) f();
}

// Asks the owner first and the whole screen second, so a node found through the owner wins over
// one of the same name elsewhere. out is overwritten even when nothing is found, and is then null.
void FieldBinder::Object(std::string_view field, Node*& out, bool required) {
  std::string name = NodeNameFor(field);
  out = owner_.Find(name);
  if (!out) out = screen_.FindNode(name);
  if (!out && required)
    Error("no node named '" + name + "' for field '" + std::string(field) + "'");
}

// Takes whole numbers too, so 3 and 3.5 both pass.
void FieldBinder::Float(std::string_view field, float& out) {
  if (const json* v = Value(field)) {
    if (v->is_number())
      out = v->get<float>();
    else
      Error("field '" + std::string(field) + "' is not a number");
  }
}

// The JSON parser reads 3.0 as a floating-point number, so it is refused where 3 passes.
void FieldBinder::Int(std::string_view field, int& out) {
  if (const json* v = Value(field)) {
    if (v->is_number_integer())
      out = v->get<int>();
    else
      Error("field '" + std::string(field) + "' is not a whole number");
  }
}

void FieldBinder::Bool(std::string_view field, bool& out) {
  if (const json* v = Value(field)) {
    if (v->is_boolean())
      out = v->get<bool>();
    else
      Error("field '" + std::string(field) + "' is not true or false");
  }
}

void FieldBinder::String(std::string_view field, std::string& out) {
  if (const json* v = Value(field)) {
    if (v->is_string())
      out = v->get<std::string>();
    else
      Error("field '" + std::string(field) + "' is not a string");
  }
}

// The check also covers a default that the behaviour had put in out. An empty name means no sound
// and is not an error.
void FieldBinder::Clip(std::string_view field, std::string& out) {
  String(field, out);
  if (!out.empty() && !Sounds::Has(out))
    Error("no sound '" + out + "' for field '" + std::string(field) + "'");
}

void FieldBinder::Picture(std::string_view field, std::string& out) {
  String(field, out);
  if (out.empty()) return;
  // Split at the first slash: "ui/icons/star" is the picture "icons/star" of the collection "ui".
  // Without a slash there is no collection, which is an error.
  auto slash = out.find('/');
  if (slash == std::string::npos || !Pictures::Has(out.substr(0, slash), out.substr(slash + 1)))
    Error("no picture '" + out + "' for field '" + std::string(field) + "'");
}

// ------------------------------------------------------------------ layout
void LayoutContext::CheckKeys(const json& object, const std::vector<std::string>& known,
                              const std::string& what) {
  // Reporting a value of the wrong type is left to the caller.
  if (!object.is_object()) return;
  for (auto& [key, value] : object.items())
    if (std::find(known.begin(), known.end(), key) == known.end())
      Error(what + " has unknown key '" + key + "'");
}

void Layout::RegisterAttachment(std::string key, std::vector<std::string> keys,
                                AttachmentParser parser) {
  // The built-ins go in first, so registering "sprite" replaces the built-in parser together with
  // its list of keys.
  RegisterBuiltins();
  Attachments()[std::move(key)] = AttachmentKind{std::move(keys), std::move(parser)};
}

void Layout::RegisterBehaviour(std::string type, BehaviourFactory factory) {
  // A later registration of the same type replaces the earlier one. Screens that are already built
  // keep the behaviours they have.
  Behaviours()[std::move(type)] = std::move(factory);
}

bool Layout::HasBehaviour(std::string_view type) {
  return Behaviours().count(type) > 0;
}

std::unique_ptr<Screen> Layout::Load(const std::string& sceneName, const std::string& file,
                                     std::string* error) {
  auto text = Storage::ReadFile(Storage::ResourcesDir() / file);
  if (!text) {
    if (error) *error = file + ": cannot read the layout file";
    return nullptr;
  }
  return FromText(sceneName, *text, file, error);
}

// Returns a complete screen or null, with the problems joined by newlines in error. The string is
// left as it was on success. parts, when given, supplies the included files in place of the
// resources folder.
std::unique_ptr<Screen> Layout::FromText(const std::string& sceneName, const std::string& text,
                                         const std::string& file, std::string* error,
                                         const PartReader& parts) {
  RegisterBuiltins();
  json doc = json::parse(text, nullptr, false);
  auto screen = std::make_unique<Screen>(sceneName, file);
  LayoutContext ctx{file, *screen, {}};
  if (!doc.is_object()) {
    if (error) *error = file + ": not a JSON object";
    return nullptr;
  }
  ctx.CheckKeys(doc, {"view2d", "nodes"}, "the layout");
  if (auto v = doc.find("view2d"); v != doc.end()) {
    if (v->is_object()) {
      ctx.CheckKeys(*v, {"origin", "scale"}, "view2d");
      screen->view2d.origin = JsonVec2(v->value("origin", json()), glm::vec2(0.0f));
      auto scale = v->find("scale");
      if (scale != v->end() && !scale->is_number()) ctx.Error("view2d's scale is not a number");
      // A scale of the wrong type is reported above and leaves the screen's own default in place.
      if (scale != v->end() && scale->is_number()) screen->view2d.scale = scale->get<float>();
    } else {
      ctx.Error("view2d is not an object");
    }
  }
  std::vector<PendingBehaviour> pending;
  if (auto n = doc.find("nodes"); n != doc.end() && n->is_array()) {
    PartReader read = parts ? parts : [](const std::string& path) {
      return Storage::ReadFile(Storage::ResourcesDir() / path);
    };
    // Changes the nodes inside doc, so it must be finished before BuildNode stores pointers to
    // behaviour fields in there.
    ExpandIncludes(*n, file, read, ctx.errors);
    for (auto& child : *n) BuildNode(screen->Root(), child, ctx, pending);
  } else {
    ctx.Error("has no \"nodes\" array");
  }
  CheckAttachmentsAfterBuild(ctx);
  // Template nodes are skipped over by BuildNode, so mistakes inside them come to light here and
  // not at the first Instantiate.
  CheckTemplates(screen->Root(), ctx);

  // Behaviours are created after the whole tree exists, so fields can bind to
  // any node, and in layout order, which is also their update order.
  CreateBehaviours(*screen, pending, ctx);
  if (!ctx.errors.empty()) {
    if (error) {
      error->clear();
      for (auto& e : ctx.errors) *error += (error->empty() ? "" : "\n") + e;
    }
    return nullptr;
  }
  return screen;
}

namespace {
// Gives an empty string for a missing key and for a value of another type, where j.value would
// throw on the latter.
std::string StringAt(const json& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Layout::PicturesNamed's walk over the expanded nodes.
void NamedPictures(const json& j, std::set<std::string>& out) {
  // Goes through the raw JSON without building anything, so it also sees inside templates and
  // behaviour fields.
  if (j.is_array()) {
    for (auto& e : j) NamedPictures(e, out);
    return;
  }
  if (!j.is_object()) return;
  std::string collection = StringAt(j, "collection"), name = StringAt(j, "name");
  // A collection without a name stands for the whole of it: "ui" alone gives "ui", and with the
  // name "star" it gives "ui/star".
  if (!collection.empty()) out.insert(name.empty() ? collection : collection + "/" + name);
  if (std::string p = StringAt(j, "picture"); p.find('/') != std::string::npos) out.insert(p);
  // Behaviour fields that name a collection (ballCollection) end that way.
  const std::string suffix = "Collection";
  for (auto it = j.begin(); it != j.end(); ++it) {
    // The key must be longer than the suffix: "ballCollection" has 14 characters and the suffix
    // 10, so the comparison starts at 4. A key that is just "Collection" does not count.
    const std::string& key = it.key();
    if (it->is_string() && key.size() > suffix.size() &&
        key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0 &&
        !it->get<std::string>().empty())
      out.insert(it->get<std::string>());
    if (it->is_structured()) NamedPictures(*it, out);
  }
}
}  // namespace

std::set<std::string> Layout::PicturesNamed(const std::string& text, const std::string& file,
                                            const PartReader& parts) {
  std::set<std::string> out;
  json doc = json::parse(text, nullptr, false);
  // Text that can not be parsed or has no node list gives an empty set, without an error.
  if (!doc.is_object() || !doc.contains("nodes") || !doc["nodes"].is_array()) return out;
  json nodes = doc["nodes"];
  std::vector<std::string> errors;  // the build reports them; here they only cut the list short
  ExpandIncludes(nodes, file, parts ? parts : PartReader([](const std::string& path) {
                   return Storage::ReadFile(Storage::ResourcesDir() / path);
                 }),
                 errors);
  NamedPictures(nodes, out);
  return out;
}

// Builds the file twice: first on a scratch screen, and under parent only when that went without
// errors, so a broken file leaves the real screen as it was. Returns the first of the added
// top-level nodes, or null.
Node* Layout::AddToScreen(Screen& screen, Node& parent, const std::string& file,
                          std::string* error) {
  RegisterBuiltins();
  auto report = [&](const std::vector<std::string>& errors) {
    if (!error) return;
    error->clear();
    for (auto& e : errors) *error += (error->empty() ? "" : "\n") + e;
  };
  auto text = Storage::ReadFile(Storage::ResourcesDir() / file);
  json doc = text ? json::parse(*text, nullptr, false) : json();
  if (!doc.is_object() || !doc.contains("nodes") || !doc["nodes"].is_array()) {
    report({file + (text ? ": has no \"nodes\" array" : ": cannot read the layout file")});
    return nullptr;
  }
  auto build = [&](Screen& into, Node& under, LayoutContext& ctx) -> Node* {
    // A fresh copy for each run, because ExpandIncludes changes it. It lives until
    // CreateBehaviours returns, as the pending behaviours point into it.
    json nodes = doc["nodes"];
    ExpandIncludes(
        nodes, file,
        [](const std::string& path) { return Storage::ReadFile(Storage::ResourcesDir() / path); },
        ctx.errors);
    std::vector<PendingBehaviour> pending;
    const size_t before = under.children().size();
    for (auto& child : nodes) BuildNode(under, child, ctx, pending);
    CreateBehaviours(into, pending, ctx);
    // Nodes are appended, so the old child count is the index of the first new one; an empty node
    // list gives null.
    return under.children().size() > before ? under.children()[before].get() : nullptr;
  };
  {
    Screen scratch(screen.SceneName() + " (check of " + file + ")");
    LayoutContext trial{file, scratch, {}};
    build(scratch, scratch.Root(), trial);
    CheckAttachmentsAfterBuild(trial);
    CheckTemplates(scratch.Root(), trial);
    if (!trial.errors.empty()) {
      report(trial.errors);
      return nullptr;
    }
  }
  LayoutContext ctx{file, screen, {}};
  Node* first = build(screen, parent, ctx);
  // The second run binds against the nodes of the real screen, so its errors are passed on as
  // well. With none, the caller's string is emptied.
  report(ctx.errors);
  return first;
}

// Falls back element by element: [5, "x"] over (1, 1, 1) gives (5, 1, 1). Elements past the third
// are ignored.
glm::vec3 JsonVec3(const json& j, glm::vec3 f) {
  if (!j.is_array()) return f;
  for (size_t i = 0; i < 3 && i < j.size(); ++i)
    if (j[i].is_number()) f[int(i)] = j[i].get<float>();
  return f;
}

// Same rules as JsonVec3 for two elements: [3] over (0, 0) gives (3, 0).
glm::vec2 JsonVec2(const json& j, glm::vec2 f) {
  if (!j.is_array()) return f;
  for (size_t i = 0; i < 2 && i < j.size(); ++i)
    if (j[i].is_number()) f[int(i)] = j[i].get<float>();
  return f;
}

glm::vec4 JsonColor(const json& j, glm::vec4 f) {
  if (j.is_string()) {
    // "#rrggbb" or "#rrggbbaa"
    std::string s = j.get<std::string>();
    if (s.size() == 7 || s.size() == 9) {
      if (s[0] != '#') return f;
      // Two hex digits become 0 to 1: "#ff8000" gives 255/255, 128/255 and 0/255, about (1, 0.502,
      // 0), with alpha 1 as there are only seven characters.
      auto hex = [&](size_t at) { return float(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
      try {
        return {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
      } catch (...) {
        // std::stoi throws when a pair does not start with a hex digit; the colour then falls back
        // as a whole.
        return f;
      }
    }
    return f;
  }
  if (j.is_array() && j.size() >= 3) {
    // Starts at 1 throughout, so an array of three numbers is opaque. An element that is not a
    // number throws, which ParseAttachment reports.
    glm::vec4 c(1.0f);
    for (size_t i = 0; i < 4 && i < j.size(); ++i) c[int(i)] = j[i].get<float>();
    return c;
  }
  return f;
}

}  // namespace engine
