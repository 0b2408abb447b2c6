#pragma once
// Resumable routines as C++20 coroutines. A routine is a function returning
// Routine that a component starts with startRoutine(); it runs at once up to
// its first co_await and is then resumed by the engine:
//
//   Routine Fader::fade() {
//     co_await waitSeconds(0.5f);   // game time: slows with the time scale
//     co_await nextFrame();          // after the next frame's updates
//     co_await nextFixedStep();      // after the next physics step
//     co_await otherRoutine();       // runs a nested routine to its end
//   }
//
// A routine stops when its component's object is deactivated or destroyed,
// or when the component stops it; its frame is destroyed then, so locals
// must not own anything that outlives the component.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/RoutineFrames.h"

namespace sky {

enum class WaitKind { None, Frame, FixedStep, Seconds, RealSeconds, Until };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0;        // Seconds / RealSeconds: resume when the clock reaches it
  long long after = 0;     // Frame / FixedStep: resume once the counter exceeds it
  std::function<bool()> predicate;  // Until
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    std::coroutine_handle<promise_type> child;  // set while awaiting a nested routine
    std::exception_ptr error;

    static void* operator new(std::size_t size) { return RoutineFrames::take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { RoutineFrames::give(frame, size); }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  Handle release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !handle_; }
  void await_suspend(Handle parent) noexcept { parent.promise().child = release(); }
  void await_resume() const noexcept {}

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaitables. They read the clocks of the engine that runs the routine when
// they suspend, so they may be created anywhere.
struct WaitAwaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

WaitAwaiter waitSeconds(float seconds);
WaitAwaiter waitSecondsRealtime(float seconds);
WaitAwaiter nextFrame();
WaitAwaiter nextFixedStep();
WaitAwaiter waitUntil(std::function<bool()> predicate);

}  // namespace sky
