#pragma once
// Routines: timed continuations written as C++20 coroutines.
//
//   engine::Routine Blink(Node& n) {
//     co_await engine::WaitSeconds(1.0);
//     n.SetActive(false);
//   }
//
// A screen owns its routines (RoutineRunner); ending the screen destroys them,
// so no continuation outlives its screen. All coroutine plumbing lives in this
// header so that a port without <coroutine> has one place to shim.
#include <exception>
#include <memory>
#include <vector>

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::co {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::co
#else
// libc++ 13 (the browser build's toolchain) has them only as experimental.
#include <experimental/coroutine>
namespace engine::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::co
#endif

namespace engine {

class Routine {
 public:
  struct promise_type {
    double wakeAt = 0;   // resume on the first frame at or after this time...
    long wakeFrame = 0;  // ...and not before this frame
    Routine get_return_object() {
      return Routine(co::coroutine_handle<promise_type>::from_promise(*this));
    }
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = co::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = o.h_;
      o.h_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return bool(h_); }
  bool Done() const { return !h_ || h_.done(); }
  Handle handle() const { return h_; }

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// co_await WaitSeconds(s): go on at the first frame at least s seconds later.
struct WaitSeconds {
  // Spelled out: clang before 16 cannot build an aggregate from parentheses.
  constexpr explicit WaitSeconds(double s) noexcept : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// co_await NextFrame(): go on in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

class RoutineRunner {
 public:
  RoutineRunner() = default;
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Runs the routine at once up to its first wait, then once per due frame.
  // Returns an id for Stop.
  int Start(Routine r);
  void Stop(int id);
  void StopAll();
  // Resumes every routine that is due in the current frame.
  void Step();
  // Every wait ends that much later (the screen was paused).
  void Shift(double seconds);
  size_t Count() const;

 private:
  struct Entry {
    int id;
    Routine routine;
  };
  std::vector<std::unique_ptr<Entry>> entries_;
  int next_ = 1;
  bool stepping_ = false;
};

}  // namespace engine
