#pragma once
// Input: the primary pointer and the Escape key. Mouse, touch, scripts and tests
// all feed it the same way, so there is one code path.
//
// Positions that game code reads are in screen pixels of the 1920 x 1080 design
// space with the origin at the bottom left and y up. Feeders give positions
// with the origin at the top left and y down (as windows, touch screens and
// screenshots do); the flip happens here, once.
#include <glm/glm.hpp>

namespace engine {

class Input {
 public:
  static bool PointerPressed() { return pressed_; }  // went down this frame
  static bool PointerHeld() { return held_; }
  static bool PointerReleased() { return released_; }  // went up this frame
  static glm::vec2 PointerPosition() { return pos_; }
  static bool EscapePressed() { return escape_; }
  // Where the pointer went down, for the press that is held or just ended.
  static glm::vec2 PressPosition() { return pressPos_; }
  // Farthest the pointer has been from PressPosition() during this press.
  static float PressTravel() { return travel_; }
  // The press that is held or just ended began on a button of the screen
  // (the buttons mark it before anything else reads the frame).
  static bool PressOnButton() { return pressOnButton_; }
  static void MarkPressOnButton() { pressOnButton_ = true; }

  // Inside the 1920 x 1080 design area (top-left coordinates). A press that
  // begins outside it (a letterbox bar, a point off the screen) is dropped
  // whole: no press, no hold, no release.
  static bool InDesignArea(glm::vec2 topLeft);

  static void FeedPointerDown(glm::vec2 topLeft);
  static void FeedPointerMove(glm::vec2 topLeft);
  static void FeedPointerUp(glm::vec2 topLeft);
  static void FeedEscape() { escape_ = true; }
  // Clears the this-frame flags; the frame loop calls it after each frame.
  static void EndFrame();
  static void Reset();

  static glm::vec2 FromTopLeft(glm::vec2 p);
  static glm::vec2 ToTopLeft(glm::vec2 p);

 private:
  static inline bool pressed_ = false, held_ = false, released_ = false, escape_ = false;
  static inline bool pressOnButton_ = false;
  static inline glm::vec2 pos_{0.0f}, pressPos_{0.0f};
  static inline float travel_ = 0.0f;
};

}  // namespace engine
