/*
 * Lets a Drag on a node named in the layout move a text up and down between two limits. Bind finds
 * the label and the limits, Start subscribes to the drag and sizes a collider from an estimate of
 * the text, and each drag is then checked against the limits before the node moves.
 */
#include "shell/scroll_mesh.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/display.h"
#include "engine/log.h"
#include "engine/physics.h"

namespace {
std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", v);
  return buf;
}

constexpr float kCharWidth = 0.5f;   // of the font size
constexpr float kLineHeight = 1.2f;  // of the font size
}  // namespace

// Works from character counts alone. At font size 10 a character is 5 wide, so 45 characters in a
// box 100 wide come to 225, which makes three lines and a size of 100 by 3 * 10 * 1.2 = 36. A wrap
// width of 0 or less means no wrapping.
glm::vec2 EstimateTextSize(const engine::TextLabel& label) {
  const std::string& text = label.Committed();
  if (text.empty()) return glm::vec2(0.0f);
  const float charW = label.fontSize * kCharWidth;
  const float wrap = label.box.x;
  float widest = 0.0f;
  int lines = 0;
  size_t start = 0;
  // With <= a text that ends in a line break gets one more, empty line.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    float w = float(engine::Utf8Length(std::string_view(text).substr(start, end - start))) * charW;
    if (wrap > 0 && w > wrap) {
      lines += int(std::ceil(w / wrap));
      widest = wrap;
    } else {
      lines += 1;
      widest = std::max(widest, w);
    }
    start = end + 1;
  }
  return {widest, float(lines) * label.fontSize * kLineHeight};
}

void ScrollMesh::Bind(engine::FieldBinder& b) {
  b.Object("drag", dragNode_);
  b.Float("maxScroll", maxScroll);
  b.Float("minScroll", minScroll);
  label_ = node().Get<engine::TextLabel>();
  if (!label_) b.Error("node '" + node().name + "' has no text label for ScrollMesh");
}

void ScrollMesh::Start() {
  drag = screen().BehaviourOn<Drag>(dragNode_);
  if (!drag) {
    engine::Log::Write("No Drag on node '" + dragNode_->name + "' of " + screen().LayoutFile());
  } else {
    drag->Dragged.Add([this](glm::vec2 d) { drag_Dragged(d); });
  }
  // A hit volume over the text, so rays from the pointer find it.
  glm::vec2 size = EstimateTextSize(*label_);
  // A collider already on the node is resized; one is added only if there is none.
  auto* box = node().Get<engine::BoxCollider>();
  if (!box) box = &node().Add<engine::BoxCollider>(engine::PhysicsWorld::Of(screen()));
  box->size = glm::vec3(size, 0.4f);
}

void ScrollMesh::drag_Dragged(glm::vec2 delta) {
  const float dy = delta.y;
  glm::vec2 size = EstimateTextSize(*label_) * glm::abs(glm::vec2(node().scale));
  engine::Log::Write("Height :" + Num(size.y));
  const double screenHeight = engine::Display::Height();
  const double height = size.y * 1080.0 / screenHeight;
  engine::Log::Write("height:" + Num(height) + ",screenHeight:" + Num(screenHeight) +
                     ",difference:" + Num(height - screenHeight) + ",maxScroll:" + Num(maxScroll));
  const float y = node().position.y;
  bool allowed;
  if (dy < 0) {
    engine::Log::Write("localposition:" + Num(y) + " maxScroll:" + Num(maxScroll) +
                       " deltay:" + Num(dy));
    // The position after the move must also stay strictly inside: at y 95 with maxScroll 100, a dy
    // of -3 gives 98 and passes, while -5 gives 100 and is refused.
    allowed = y < maxScroll && y - dy < maxScroll;
  } else {
    engine::Log::Write("else localposition:" + Num(y) + " maxScroll:" + Num(maxScroll) +
                       " deltay:" + Num(dy));
    allowed = y > minScroll && y - dy > minScroll;
  }
  if (!allowed) return;
  glm::vec3 world = node().WorldPosition();
  world.y -= dy;
  node().SetWorldPosition(world);
}
