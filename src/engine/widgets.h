#pragma once
// The 2D attachments every screen uses: sprites, text labels and buttons.
// They hold what to draw; the renderer draws them in tree order.
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/event.h"
#include "engine/node.h"

namespace engine {

// A picture from a named picture collection, reporting its current name.
class Sprite : public Component {
 public:
  std::string collection;
  glm::vec2 size{0.0f};  // drawn size in local units; 0 means the picture's own size
  glm::vec4 color{1.0f};
  bool enabled = true;  // the renderer switch: a disabled sprite is not drawn

  const std::string& CurrentName() const { return name_; }
  // Shows the named picture of this sprite's collection. An unknown name leaves
  // the picture unchanged and returns false.
  bool SetSprite(std::string_view name);
  // For layouts and tests: set without checking the collection.
  void SetNameUnchecked(std::string name) { name_ = std::move(name); }

 private:
  std::string name_;
};

enum class TextAlign { Left, Center, Right };

// A text label with a maximum character count and an explicit commit: only
// committed text is drawn.
class TextLabel : public Component {
 public:
  std::string text;     // pending text
  int maxChars = 0;     // characters (not bytes) that the label can show
  glm::vec2 box{0.0f};  // wrap box in local units; 0 width means one line
  float fontSize = 48.0f;
  std::string font = "bold";
  glm::vec4 color{1.0f};
  TextAlign align = TextAlign::Center;

  void Commit();
  const std::string& Committed() const { return committed_; }
  // Sets the text, raises the maximum to fit it and commits, in one go.
  void SetAndCommit(std::string value);

 private:
  std::string committed_;
};

// A button: press and release events. The release event fires only when the
// pointer goes up over the button that took the press.
class Button : public Component {
 public:
  glm::vec2 size{0.0f};  // hit area in local units; 0 means the node's sprite size
  glm::vec4 pressedTint{0.8f, 0.8f, 0.8f, 1.0f};  // drawn while held
  // When set (>= 0), a press whose pointer travelled farther than this many
  // pixels is a swipe, and its release does not count as a tap on the button.
  float tapSlop = -1.0f;
  Event<Button&> Pressed;
  Event<Button&> Released;

  bool IsDown() const { return down_; }
  void SetDown(bool d) { down_ = d; }
  // A button that has just appeared under a finger takes no press that
  // begins before `until` (seconds since launch): it swallows it, so the
  // second tap of a double tap on the button before it acts on neither.
  void IgnorePressesUntil(double until) { ignoreUntil_ = until; }
  bool IgnoresPresses(double now) const { return now < ignoreUntil_; }

 private:
  bool down_ = false;
  double ignoreUntil_ = -1.0;
};

// Number of UTF-8 characters in s.
size_t Utf8Length(std::string_view s);
// The first n UTF-8 characters of s.
std::string Utf8Prefix(std::string_view s, size_t n);

}  // namespace engine
