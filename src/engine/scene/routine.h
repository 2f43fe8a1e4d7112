// Timed sequences, written as coroutines and stepped once a frame:
//
//   Routine Blink(Handle<SceneObject> lamp) {
//     lamp->SetActive(true);
//     co_await Seconds(0.5f);
//     lamp->SetActive(false);
//   }
//
// A routine takes what it needs by value or handle. It is never a capturing lambda, whose captures
// would be gone after the first step. The runner owns every started routine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/service.h"

namespace engine {

struct RunningRoutine;

// A routine that has not started. Awaiting one runs it, at once, to its end.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend class Routines;
  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

// Suspends a routine, at least to the next frame and then until `isOver` says so.
void SuspendRoutine(Routine::Frame frame, std::function<bool()> isOver);

struct NextFrame : std::suspend_always {
  void await_suspend(Routine::Frame frame) const { SuspendRoutine(frame, nullptr); }
};

// Waits for an amount of scaled frame time.
class Seconds : public std::suspend_always {
 public:
  explicit Seconds(double seconds) : _seconds(seconds) {}
  void await_suspend(Routine::Frame frame) const;

 private:
  double _seconds;
};

// Tests the condition now and then once a frame.
template <class Condition>
class Until : public std::suspend_always {
  // GCC 12 destroys a lambda that is written inside `co_await` twice.
  static_assert(std::is_trivially_destructible_v<Condition>, "Capture by reference: [&]");

 public:
  explicit Until(Condition condition) : _condition(condition) {}
  bool await_ready() const { return _condition(); }
  void await_suspend(Routine::Frame frame) const { SuspendRoutine(frame, _condition); }

 private:
  Condition _condition;
};

template <class Condition>
auto While(Condition condition) {
  return Until([condition] { return !condition(); });
}

// Refers to a started routine. Harmless when empty or after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : _running(std::move(running)) {}

  bool isRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> _running;
};

class Routines : public Service<Routines> {
 public:
  // Runs the routine up to its first wait. It ends silently once `owner` is gone; an exception ends
  // it with a line in the log.
  RoutineHandle Start(Lifetime owner, Routine routine);

  void Step();
  void StopAll() { _running.clear(); }

 private:
  static void Resume(RunningRoutine& running);

  std::vector<std::shared_ptr<RunningRoutine>> _running;
};

}  // namespace engine
