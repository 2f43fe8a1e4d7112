/*
 * Checks how raw presses, moves and releases become touches that advance by one phase a frame.
 * Events queue up between frames; BeginFrame plays out the next step for each pointer, and
 * BeginExtraPass lets the same frame be processed again without repeating its input.
 */
#include "engine/ui/input.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public testing::Test {
 protected:
  // A copy, so the result still holds after a later frame changes the input's own touches.
  std::vector<Touch> Touches() const { return {input.touches().begin(), input.touches().end()}; }
  std::vector<Touch> NextFrame() {
    input.BeginFrame();
    return Touches();
  }

  Input input;
};

TEST_F(InputTest, AFlickAndATapWithinOneFrameArePlayedOutOneStepAFrame) {
  input.Press(0, {1, 1});
  input.Move(0, {2, 2});
  input.Release(0, {3, 3});
  input.Press(0, {9, 9});
  input.Release(0, {9, 9});

  // The move to (2, 2) and the release at (3, 3) merge into one Moved with the last position. The
  // tap never moves, so it has no Moved, and the five steps take five frames.
  for (const Touch& expected :
       {Touch{0, Began, {1, 1}}, Touch{0, Moved, {3, 3}}, Touch{0, Ended, {3, 3}},
        Touch{0, Began, {9, 9}}, Touch{0, Ended, {9, 9}}}) {
    EXPECT_THAT(NextFrame(), ElementsAre(expected));
  }
  EXPECT_THAT(NextFrame(), IsEmpty());
}

TEST_F(InputTest, CancellingEndsEveryTouchAndTheirLateEventsAreNoTouches) {
  input.Press(0, {1, 1});
  NextFrame();
  input.Press(1, {5, 5});
  EXPECT_THAT(NextFrame(), ElementsAre(Touch{0, Stationary, {1, 1}}, Touch{1, Began, {5, 5}}));

  input.CancelTouches();
  input.Move(0, {2, 2});
  input.Release(0, {3, 3});
  // The touches end where they last were: the late move and release change only the mouse
  // position.
  EXPECT_THAT(NextFrame(), ElementsAre(Touch{0, Canceled, {1, 1}}, Touch{1, Canceled, {5, 5}}));
  EXPECT_THAT(NextFrame(), IsEmpty());
  EXPECT_EQ(input.mousePosition(), Vec2(3, 3));
}

TEST_F(InputTest, AnExtraPassRepeatsNothingAndLosesNothing) {
  input.Press(1, {5, 5});
  NextFrame();
  input.Release(1, {5, 5});
  input.Press(0, {1, 1});
  input.Release(0, {1, 1});
  input.TurnWheel({0, 1});
  input.Type("a");
  // Ends touch 1 and begins touch 0, whose release has to wait for a later frame.
  NextFrame();
  EXPECT_EQ(input.wheel(), Vec2(0, 1));
  EXPECT_EQ(input.typedText(), "a");

  input.BeginExtraPass();
  // The ended touch is gone and the new one is held still; its waiting release comes with the next
  // real frame.
  EXPECT_THAT(Touches(), ElementsAre(Touch{0, Stationary, {1, 1}}));
  EXPECT_EQ(input.wheel(), Vec2(0));
  EXPECT_EQ(input.typedText(), "");
  EXPECT_THAT(NextFrame(), ElementsAre(Touch{0, Ended, {1, 1}}));
}

}  // namespace
}  // namespace engine
