/*
 * Holds a screen's behaviours, routines and tweens together and answers where a node lies on
 * screen. Behaviours are attached first and started at the next update, which then runs their
 * per-frame work. A pause stops that work for every behaviour but one keeper, and the end of the
 * pause moves tween and routine times forward by its length. Button dispatch uses the same screen
 * rectangles as the geometry queries, so hits follow a node's camera or the 2D view.
 */
#include "engine/screen.h"

#include <cxxabi.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/widgets.h"

namespace engine {

// The routine runs up to its first wait before this returns. It needs screen_, which AddBehaviour
// sets, so a behaviour's constructor is too early to call it.
int Behaviour::StartRoutine(Routine r) {
  return screen_->Routines().Start(std::move(r));
}
TweenRunner& Behaviour::Tweens() const {
  return screen_->Tweens();
}
std::string DemangledName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> nice(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && nice ? std::string(nice.get()) : std::string(type.name());
}

std::string Behaviour::TypeName() const {
  return typeName_.empty() ? DemangledName(typeid(*this)) : typeName_;
}

namespace {
uint64_t NextSerial() {
  static uint64_t next = 0;
  return ++next;
}
}  // namespace

Screen::Screen(std::string sceneName, std::string layoutFile)
    : sceneName_(std::move(sceneName)),
      layoutFile_(std::move(layoutFile)),
      serial_(NextSerial()),
      root_("root") {}

Screen::~Screen() {
  // Explicit order for the parts that may call into each other while dying.
  routines_.StopAll();
  tweens_.StopAllTweens();
  behaviours_.clear();
}

// Start is left to StartPending. The returned reference outlives growth of behaviours_, since the
// vector holds pointers.
Behaviour& Screen::AddBehaviour(Node& n, std::unique_ptr<Behaviour> b) {
  b->node_ = &n;
  b->screen_ = this;
  behaviours_.push_back(std::move(b));
  return *behaviours_.back();
}

void Screen::StartPending() {
  // Behaviours added during a Start are started in the same pass.
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i].get();
    if (b->started_) continue;
    // Set before Start, so a nested StartPending cannot start it twice.
    b->started_ = true;
    b->Start();
  }
}

void Screen::Pause(const Behaviour& keeper) {
  // A second Pause changes the keeper and cancels a waiting Resume, but keeps the first start time
  // so the whole pause is counted.
  if (!keeper_) pausedAt_ = Time::Now();
  keeper_ = &keeper;
  resume_ = false;
}

// Only a request: the pause ends in the next UpdateAll.
void Screen::Resume() {
  if (keeper_) resume_ = true;
}

void Screen::UpdateAll() {
  StartPending();
  if (resume_) {
    // Paused at 10 s and resumed at 14 s gives 4, so a routine due at 12 wakes at 16.
    const double paused = Time::Now() - pausedAt_;
    keeper_ = nullptr;
    resume_ = false;
    tweens_.Shift(paused);
    routines_.Shift(paused);
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->Resumed(paused);
  }
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i].get();
    // A behaviour added during this loop is reached but not yet started, so it waits for the next
    // update.
    if (b->started_ && (!keeper_ || b == keeper_)) b->Update();
  }
}

void Screen::FixedStep(float dt) {
  for (auto& s : fixedSteps_) s(dt);
}

// Finds the nearest World3D at or above the node; w is written only when there is one.
static const Node* World3DRoot(const Node& n, const World3D** w) {
  for (const Node* at = &n; at; at = at->parent())
    if (auto* c = at->Get<World3D>()) {
      *w = c;
      return at;
    }
  return nullptr;
}

glm::vec2 Screen::ScreenPointOf(const Node& n) const {
  const World3D* w = nullptr;
  if (const Node* root3d = World3DRoot(n, &w)) {
    if (Node* camNode = const_cast<Node*>(root3d)->Find(w->cameraNode))
      if (auto* cam = camNode->Get<Camera>())
        return glm::vec2(cam->WorldToScreenPoint(n.WorldPosition()));
  }
  return view2d.WorldToScreen(n.WorldPosition());
}

bool Screen::ButtonRect(const Node& n, glm::vec2& lo, glm::vec2& hi) const {
  auto* b = n.Get<Button>();
  if (!b) return false;
  glm::vec2 size = b->size;
  if (size.x <= 0 || size.y <= 0)
    if (auto* s = n.Get<Sprite>()) size = s->size;
  // The lengths of the matrix columns give the world scale, so rotation does not turn the
  // rectangle. Size 200 x 100 at world scale 0.5 and view scale 1 gives half extents 50 x 25.
  glm::mat4 m = n.WorldMatrix();
  glm::vec2 worldScale(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])));
  glm::vec2 half = size * worldScale * view2d.scale * 0.5f;
  glm::vec2 c = ScreenPointOf(n);
  lo = c - half;
  hi = c + half;
  return half.x > 0 && half.y > 0;
}

void Screen::ScreenRectOf(const Node& n, glm::vec2& lo, glm::vec2& hi) const {
  if (ButtonRect(n, lo, hi)) return;
  glm::vec2 size(0.0f);
  if (auto* s = n.Get<Sprite>()) size = s->size;
  if (auto* t = n.Get<TextLabel>(); t && size.x <= 0) size = t->box;
  glm::mat4 m = n.WorldMatrix();
  glm::vec2 worldScale(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])));
  glm::vec2 half = glm::max(size, glm::vec2(0.0f)) * worldScale * view2d.scale * 0.5f;
  glm::vec2 c = ScreenPointOf(n);
  lo = c - half;
  hi = c + half;
}

bool Screen::OnScreen(const Node& n) const {
  if (!n.ActiveInHierarchy()) return false;
  glm::vec2 c = ScreenPointOf(n);
  return std::isfinite(c.x) && std::isfinite(c.y) && c.x >= 0.0f && c.y >= 0.0f &&
         c.x <= float(Display::Width()) && c.y <= float(Display::Height());
}

Node* Screen::FindOnScreen(std::string_view name) {
  Node* found = nullptr;
  root_.Walk([&](Node& n) {
    if (!found && n.name == name && OnScreen(n)) found = &n;
  });
  return found;
}

std::vector<const Behaviour*> Screen::BehavioursOn(const Node& n) const {
  std::vector<const Behaviour*> out;
  for (auto& b : behaviours_)
    if (b->node_ == &n) out.push_back(b.get());
  return out;
}

void Screen::DispatchButtons() {
  if (!Input::PointerPressed() && !Input::PointerReleased()) return;
  auto hit = [this](glm::vec2 p) -> Button* {
    Button* top = nullptr;
    // Later nodes are drawn on top, so the last hit in tree order wins.
    root_.Walk([&](Node& n) {
      if (!n.Get<Button>() || !n.ActiveInHierarchy()) return;
      glm::vec2 lo, hi;
      if (ButtonRect(n, lo, hi) && p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y)
        top = n.Get<Button>();
    });
    return top;
  };
  if (Input::PointerPressed()) {
    // The press is handled before the release, so a tap that begins and ends in one frame still
    // raises both events.
    pressedButton_ = hit(Input::PressPosition());
    if (pressedButton_ && pressedButton_->IgnoresPresses(Time::Now())) {
      Input::MarkPressOnButton();
      pressedButton_ = nullptr;
    }
    if (pressedButton_) {
      Input::MarkPressOnButton();
      pressedButton_->SetDown(true);
      pressedButton_->Pressed.Raise(*pressedButton_);
    }
  }
  if (Input::PointerReleased() && pressedButton_) {
    Button* b = pressedButton_;
    pressedButton_ = nullptr;
    b->SetDown(false);
    // A negative tapSlop turns the swipe test off. With 20, a travel of 25 lifts the button
    // without raising Released.
    bool swiped = b->tapSlop >= 0 && Input::PressTravel() > b->tapSlop;
    if (!swiped && b->node().ActiveInHierarchy() && hit(Input::PointerPosition()) == b)
      b->Released.Raise(*b);
  }
}

}  // namespace engine
