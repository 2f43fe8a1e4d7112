/*
 * Timers are advanced in frames of 0.1 s and recorded as one character a frame, so a whole course
 * of repeats can be compared as a string.
 */
#include "app/time/timers.h"

#include <gmock/gmock.h>

#include "engine/core/frame_clock.h"

namespace tessera {
namespace {

class TimersTest : public testing::Test {
 protected:
  // The remaining seconds are updated before the timer counts down, so they show its value from
  // the frame before.
  TimersTest() { logics.Add<RemainingSecondsFeature>(context).Add<TimerFeature>(context); }

  // One character a frame: 'x' where the timer has just run out or is gone.
  std::string Run(int frames) {
    std::string trace;
    while (std::ssize(trace) < frames) {
      clock.Advance(0.1f);
      logics.Run();
      trace += timer.hasTimer() ? '.' : 'x';
    }
    return trace;
  }

  FrameClock clock;
  Context context;
  LogicGroup logics;
  Entity& timer = context.CreateEntity("Timer");
};

TEST_F(TimersTest, ARepeatCountOfTwoRunsThreeTimes) {
  timer.SetTimer(0.25);
  timer.SetRepeatCount(2);
  // 0.25 s end in the third frame. Each repeat takes three frames again, as the overshoot is not
  // carried over.
  EXPECT_EQ(Run(12), "..x..x..xxxx");
  EXPECT_FALSE(timer.hasCooldown());
}

TEST_F(TimersTest, AnEndlessTimerKeepsItsFirstValueAsItsPeriod) {
  timer.SetTimer(0.15);
  timer.isEndless(true);
  Run(1);
  timer.SetTimer(0.35);
  // The new 0.35 s last four frames, then the first value, 0.15 s, returns as a period of two.
  EXPECT_EQ(Run(8), "...x.x.x");
}

TEST_F(TimersTest, RemainingSecondsRoundUpAndGoWithTheTimer) {
  timer.SetTimer(1.15);
  timer.isRemainingSecondsEnabled(true);
  // After two frames 0.95 s are left, but the text still stems from 1.05 s and rounds up to 2.
  Run(2);
  EXPECT_EQ(timer.remainingSeconds().Value, 2);
  Run(1);
  EXPECT_EQ(timer.remainingSeconds().Value, 1);
  Run(10);
  EXPECT_FALSE(timer.hasRemainingSeconds());
}

}  // namespace
}  // namespace tessera
