#include "engine/routine.h"

#include "engine/clock.h"

namespace engine {

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wakeAt = Time::Now() + seconds;
  h.promise().wakeFrame = Time::Frame() + 1;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wakeAt = Time::Now();
  h.promise().wakeFrame = Time::Frame() + 1;
}

RoutineRunner::~RoutineRunner() {
  StopAll();
}

int RoutineRunner::Start(Routine r) {
  if (!r.Valid()) return 0;
  auto e = std::make_unique<Entry>(Entry{next_++, std::move(r)});
  int id = e->id;
  auto h = e->routine.handle();
  entries_.push_back(std::move(e));
  h.resume();  // may start more routines; entries_ may grow meanwhile
  return id;
}

void RoutineRunner::Stop(int id) {
  for (auto& e : entries_)
    if (e && e->id == id) {
      if (stepping_)
        e->routine = Routine();  // destroyed now, entry swept after the step
      else
        e.reset();
    }
  std::erase_if(entries_, [this](auto& e) { return !stepping_ && !e; });
}

void RoutineRunner::StopAll() {
  // Destroy in reverse start order; a frame's destructor must not start new ones.
  while (!entries_.empty()) entries_.pop_back();
}

void RoutineRunner::Shift(double seconds) {
  for (auto& e : entries_)
    if (e && !e->routine.Done()) e->routine.handle().promise().wakeAt += seconds;
}

void RoutineRunner::Step() {
  stepping_ = true;
  const double now = Time::Now();
  const long frame = Time::Frame();
  // Index loop: routines started during the step are appended and wait for their
  // own first due frame.
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry* e = entries_[i].get();
    if (!e || e->routine.Done()) continue;
    auto& p = e->routine.handle().promise();
    if (frame < p.wakeFrame || now + kTimeEpsilon < p.wakeAt) continue;
    e->routine.handle().resume();
  }
  stepping_ = false;
  std::erase_if(entries_, [](auto& e) { return !e || e->routine.Done(); });
}

size_t RoutineRunner::Count() const {
  size_t n = 0;
  for (auto& e : entries_)
    if (e && !e->routine.Done()) ++n;
  return n;
}

}  // namespace engine
