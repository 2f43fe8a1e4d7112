/*
 * Drives coroutines from frame to frame. Each RunningRoutine owns the outermost routine and
 * remembers the innermost frame that is waiting, so Step resumes a nested routine directly, and
 * its end passes control back to the caller.
 */
#include "engine/scene/routine.h"

#include "engine/core/frame_clock.h"
#include "engine/core/log.h"

namespace engine {

struct RunningRoutine {
  bool isRunning() const { return !ended && owner.isAlive(); }

  Routine outermost;
  Lifetime owner;
  Routine::Frame waiting;
  std::function<bool()> isWaitOver;
  std::uint64_t waitingSinceFrame = 0;
  bool ended = false;
};

Routine::Frame Routine::await_suspend(Frame caller) const {
  // The nested routine's waits must register with the same runner entry.
  _frame.promise().running = caller.promise().running;
  _frame.promise().caller = caller;
  return _frame;
}

void Routine::await_resume() const {
  if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
}

void SuspendRoutine(Routine::Frame frame, std::function<bool()> isOver) {
  RunningRoutine& running = *frame.promise().running;
  running.waiting = frame;
  running.isWaitOver = std::move(isOver);
  running.waitingSinceFrame = FrameClock::Current().frame();
}

void Seconds::await_suspend(Routine::Frame frame) const {
  // At 0.2 s a frame, Seconds(0.5) counts 0.3, 0.1, -0.1 and ends on the third.
  SuspendRoutine(frame, [left = _seconds]() mutable {
    left -= FrameClock::Current().deltaTime();
    return left <= 0;
  });
}

bool RoutineHandle::isRunning() const {
  const auto running = _running.lock();
  return running && running->isRunning();
}

void RoutineHandle::Stop() const {
  // Only sets a flag, because a routine may stop itself and its frame must not be destroyed while
  // it runs.
  if (const auto running = _running.lock()) running->ended = true;
}

RoutineHandle Routines::Start(Lifetime owner, Routine routine) {
  // Taken before the move below, which empties `routine`.
  const Routine::Frame frame = routine._frame;
  const auto running =
      std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), owner, frame});
  frame.promise().running = running.get();
  _running.push_back(running);
  Resume(*running);
  return RoutineHandle(running);
}

void Routines::Step() {
  const std::uint64_t frame = FrameClock::Current().frame();
  // A resumed routine may start others or call StopAll; the copy keeps the loop valid and the
  // entries alive.
  for (const auto& running : std::vector(_running)) {
    if (running->waitingSinceFrame != frame) Resume(*running);
  }
  std::erase_if(_running, [](const auto& running) { return !running->isRunning(); });
}

void Routines::Resume(RunningRoutine& running) {
  if (!running.isRunning()) return;
  const bool survived = Guarded("a routine", [&] {
    if (running.isWaitOver && !running.isWaitOver()) return;
    running.waiting.resume();
    // Rethrows what escaped the outermost routine, so that Guarded sees it and the routine ends.
    running.outermost.await_resume();
  });
  if (!survived || running.outermost._frame.done()) running.ended = true;
}

}  // namespace engine
