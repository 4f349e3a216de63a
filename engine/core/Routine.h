// Routines: frame-driven coroutines (never threads). A routine is a function
// returning Routine that waits with co_await:
//   co_await NextFrame();        resumes in the next frame's routine pass
//   co_await Seconds(s);         game time (follows Time::TimeScale)
//   co_await RealSeconds(s);     real time
//   co_await EndOfFrame();       after all updates, late updates and drawing of this frame
//   co_await Until(pred);        first routine pass in which pred() is true
//   co_await OtherRoutine();     runs a sub-routine and resumes when it ends
//   co_await WaitFor(handle);    resumes when another routine has ended
// A routine belongs to an owner object: it stops when its handle is stopped, when the
// owner is destroyed or deactivated. A wait never resumes in the frame it began.
// An exception escaping a routine is logged and ends only that routine.
// The scheduler owns the coroutine frames; a RoutineHandle is a weak, generation-
// checked id (stale handles are harmless).
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/Object.h"

namespace Engine {

struct RoutineHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  explicit operator bool() const { return index != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

enum class RoutineWait : std::uint8_t { None, NextFrame, GameTime, RealTime, EndOfFrame, Predicate, Routine };

class Routine {
 public:
  struct promise_type {
    RoutineWait wait = RoutineWait::None;
    std::int64_t waitFrame = 0;
    bool waitSetAtEndOfFrame = false;
    double until = 0.0;
    bool (*predicate)(void*) = nullptr;
    void* predicateContext = nullptr;
    RoutineHandle waitFor;
    // Sub-routine handed over by `co_await Child()`; the scheduler starts it.
    std::coroutine_handle<promise_type> pendingChild;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : m_handle(h) {}
  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (m_handle) m_handle.destroy();
      m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (m_handle) m_handle.destroy();
  }
  // Hands the coroutine frame to the scheduler.
  Handle Release() { return std::exchange(m_handle, {}); }
  explicit operator bool() const { return static_cast<bool>(m_handle); }

  // co_await Child(): the child is started by the scheduler as the current routine's
  // sub-routine, with the same owner.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

 private:
  Handle m_handle;
};

// Awaitables ---------------------------------------------------------------------

namespace RoutineDetail {
void SetWait(Routine::promise_type& p, RoutineWait wait);
}

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { RoutineDetail::SetWait(h.promise(), RoutineWait::NextFrame); }
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { RoutineDetail::SetWait(h.promise(), RoutineWait::EndOfFrame); }
  void await_resume() const noexcept {}
};

struct Seconds {
  explicit Seconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct RealSeconds {
  explicit RealSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// The predicate lives in the awaiter, which lives in the coroutine frame while the
// routine waits, so waiting allocates nothing.
template <class F>
struct UntilAwaiter {
  F predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    RoutineDetail::SetWait(p, RoutineWait::Predicate);
    p.predicate = [](void* ctx) { return static_cast<bool>((*static_cast<F*>(ctx))()); };
    p.predicateContext = &predicate;
  }
  void await_resume() const noexcept {}
};
template <class F>
UntilAwaiter<F> Until(F predicate) {
  return UntilAwaiter<F>{std::move(predicate)};
}

struct WaitFor {
  explicit WaitFor(RoutineHandle h) : handle(h) {}
  RoutineHandle handle;
  bool await_ready() const noexcept;
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Scheduler ----------------------------------------------------------------------

class RoutineScheduler {
 public:
  // Starts a routine owned by owner: it runs at once up to its first wait.
  static RoutineHandle Start(ObjectId owner, Routine routine);
  // Stops a routine (and its sub-routines); safe from inside the routine itself.
  static void Stop(RoutineHandle handle);
  static void StopAllOf(ObjectId owner);
  static bool IsRunning(RoutineHandle handle);

  // The app loop's two routine passes.
  static void RunUpdatePass();
  static void RunEndOfFramePass();

  static std::size_t Count();
  // Stops everything (tests, shutdown).
  static void Reset();
};

}  // namespace Engine
