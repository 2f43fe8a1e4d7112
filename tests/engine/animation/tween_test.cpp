/*
 * Tests tweens, sequences and animators by stepping a scene and comparing where the box goes and
 * which callbacks ran. ExpectPath drives the frames and compares x after each of them, while Note
 * makes callbacks that append to a shared list, which shows their order. Expected places follow
 * from the step of 0.05 s: a linear slide to 2 in 0.1 s passes 1 and then 2.
 */
#include "engine/animation/animate.h"
#include "engine/animation/animator.h"
#include "support/engine/scene_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// Some expected values below are rounded, and times summed in floats drift a little, so places are
// compared within this distance.
constexpr float kNear = 1e-4f;

class TweenTest : public SceneFixture {
 protected:
  float x() const { return box->localPosition().x; }

  Tween Slide(float to, float seconds) {
    return Animate::LocalMoveX(*box, to, seconds).Ease(Ease::Linear);
  }

  std::function<void()> Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }

  // Steps 0.05 s for each expected place.
  void ExpectPath(const std::vector<float>& expected) {
    std::vector<float> path;
    // The step in the body comes before the push_back in the loop header, so the path begins with
    // the place after the first step, not with the starting place.
    for (; path.size() < expected.size(); path.push_back(x())) Step();
    EXPECT_THAT(path, Pointwise(FloatNear(kNear), expected));
  }

  // A test may point this handle at another object, and x() and ExpectPath then follow that one.
  Handle<SceneObject> box = &scene.Create("Box");
  std::vector<std::string> notes;
};

TEST(EaseTest, FollowsTheStandardCurves) {
  // Most points can be worked out by hand: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutQuint
  // at 0.75 is 1 - 16 * 0.25^5 = 0.984375. OutBack and OutElastic pass 1 before they settle.
  const std::tuple<Ease, float, float> kCases[] = {
      {Ease::OutQuad, 0.5f, 0.75f},           {Ease::InCubic, 0.5f, 0.125f},
      {Ease::InOutSine, 0.25f, 0.14645f},     {Ease::InOutQuint, 0.75f, 0.984375f},
      {Ease::OutBack, 0.5f, 1.0877f},         {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutElastic, 0.15f, 1.35355f},    {Ease::OutBounce, 1 / 2.75f, 1},
      {Ease::OutBounce, 1.5f / 2.75f, 0.75f}, {Ease::OutBounce, 2.625f / 2.75f, 0.984375f}};
  for (const auto& [ease, time, value] : kCases) {
    EXPECT_NEAR(Eased(ease, time), value, kNear) << static_cast<int>(ease) << " at " << time;
  }
}

TEST_F(TweenTest, StartsFromTheValueItFindsAfterItsDelayAndLeavesOtherAxesAlone) {
  const Tween tween = Animate::LocalMoveX(*box, 6, 0.1f).Delay(0.1f).OnComplete(*box, Note("done"));
  Step();
  // The box moves during the delay, so the tween must start from 2 and not from the 0 it had when
  // created. Halfway through, the default ease has covered 0.75 of the distance: 2 + 4 * 0.75 = 5.
  box->localPosition({2, 7, -3});
  ExpectPath({2, 5, 6});
  EXPECT_EQ(box->localPosition(), Vec3(6, 7, -3));
  EXPECT_FALSE(tween.isActive());
  // Completing a finished tween and configuring an empty one do nothing, so "done" is noted once.
  tween.Complete();
  Tween().Loops(2).Kill();
  Step();
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, AZeroDurationTweenSetsTheStartOfTheNext) {
  Slide(4, 0);
  Slide(0, 0.2f);
  // Both tweens run in the first step, in order of creation. The first puts x at 4, and the second
  // reads that and covers a quarter of its 0.2 s: 4 - 1 = 3.
  ExpectPath({3, 2});
}

TEST_F(TweenTest, Loops) {
  const std::pair<LoopType, std::vector<float>> kCases[] = {
      {LoopType::Restart, {1, 2, 0.5f, 1.5f, 2.5f, 2.5f}},
      {LoopType::Yoyo, {1, 2, 2, 1, 0, 0}},
      {LoopType::Incremental, {1, 2, 3, 4, 5, 5}}};
  for (const auto& [type, path] : kCases) {
    box->localPosition(Vec3(0));
    // A loop of 0.125 s ends between two steps, and the rest of the step counts towards the next
    // loop. At 0.15 s the second loop is 0.025 s old, which is a way of 0.5: Restart gives 0.5,
    // Yoyo 2.5 - 0.5 = 2 and Incremental 2.5 + 0.5 = 3.
    Slide(2.5f, 0.125f).Loops(2, type);
    ExpectPath(path);
  }
}

TEST_F(TweenTest, ASequenceKeepsItsOrderThroughALongFrame) {
  Animate::Sequence(*box)
      .Append(Slide(1, 0.02f).OnComplete(*box, Note("first")))
      .AppendCallback(*box, [this] { notes.push_back(fmt::format("at {:g}", x())); })
      .AppendInterval(0.03f)
      .Append(Slide(3, 0.1f))
      .Join(Animate::Scale(*box, 2, 0.05f).OnComplete(*box, Note("joined")))
      .Insert(0.01f, Animate::Delay(*box, 0, Note("inserted")))
      .OnComplete(*box, Note("done"));
  // One step covers the steps that start at 0, 0.01, 0.02 and 0.05 s. They run in order of their
  // starts, so "first" precedes "inserted" although it ends later. The callback sees x at exactly
  // 1, while the frame ends halfway through the second slide, at 2.
  Step(0.1f);
  EXPECT_NEAR(x(), 2, kNear);
  EXPECT_EQ(box->localScale(), Vec2(2));
  Step();
  EXPECT_THAT(notes, ElementsAre("first", "inserted", "at 1", "joined", "done"));
}

TEST_F(TweenTest, ALoopingSequenceJumpsBackAndCallsBackOncePerLoop) {
  Animate::Sequence(*box)
      .AppendInterval(0.06f)
      .Append(Slide(6, 0.06f))
      .Append(Slide(12, 0.06f))
      .AppendCallback(*box, Note("lap"))
      .Loops(Tween::kForever);
  // A lap takes 0.18 s. The step to 0.2 s is 0.02 s into the second lap, where the interval holds
  // x at 0 again; at 0.25 s the first slide has run 0.01 s of its 0.06 s, so x is 1.
  ExpectPath({0, 4, 9, 0, 1, 6, 11, 0});
  EXPECT_THAT(notes, ElementsAre("lap", "lap"));
}

TEST_F(TweenTest, PlaysBothWaysWithAutoKillOff) {
  const Tween tween = Animate::Sequence(*box)
                          .Append(Slide(2, 0.1f))
                          .AutoKill(false)
                          .OnComplete(*box, Note("open"))
                          .OnRewind(*box, Note("closed"))
                          .Pause();
  ExpectPath({0});
  for (int round = 0; round < 2; ++round) {
    tween.PlayForwards();
    // The additional step at either end shows that a tween at rest does not call back again.
    ExpectPath({1, 2, 2});
    tween.PlayBackwards();
    ExpectPath({1, 0, 0});
  }
  EXPECT_THAT(notes, ElementsAre("open", "closed", "open", "closed"));
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
  clock.timeScale(0);
  Animate::Delay(*box, 0.05f, Note("scaled"));
  Animate::Delay(*box, 0.05f, Note("unscaled")).Unscaled();
  Step();
  EXPECT_THAT(notes, ElementsAre("unscaled"));
}

TEST_F(TweenTest, KillsOrCompletesByTarget) {
  SceneObject& other = scene.Create("Other");
  Slide(1, 1).OnComplete(other, Note("killed"));
  Animate::Sequence(other).Append(Slide(1, 1)).OnComplete(other, Note("killed with its step"));
  Animate::Scale(other, 3, 1).OnComplete(other, Note("completed"));
  // Kill goes by the object a tween moves, not by the owner of its callback. The sequence belongs
  // to the other object but dies with the slide inside it, so Complete finds only the scaling
  // left.
  Animate::Kill(*box);
  Animate::Complete(other);
  EXPECT_EQ(other.localScale(), Vec2(3));
  ExpectPath({0});
  EXPECT_THAT(notes, ElementsAre("completed"));
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOrOwner) {
  SceneObject& doomed = scene.Create("Doomed");
  const Tween bound[] = {Animate::Scale(doomed, 2, 0.1f).OnComplete(*box, Note("target")),
                         Slide(2, 0.1f).OnComplete(doomed, Note("owner")),
                         Animate::Delay(doomed, 0.1f, Note("delay")),
                         Animate::Sequence(*box)
                             .Append(Animate::Rotate(doomed, 9, 0.1f))
                             .OnComplete(*box, Note("step"))};
  Animate::Sequence(*box)
      .Append(Animate::Rotate(doomed, 9, 0.01f))
      .AppendInterval(0.1f)
      .OnComplete(*box, Note("outlived a finished step"));
  doomed.Destroy();
  // The destruction takes effect after the tweens of the first step have run. The slide therefore
  // reaches 1 and stays there, and the last sequence has already finished its rotation of 0.01 s,
  // so it lives on to its end at 0.11 s.
  ExpectPath({1, 1, 1});
  for (const Tween& tween : bound) EXPECT_FALSE(tween.isActive());
  EXPECT_THAT(notes, ElementsAre("outlived a finished step"));
}

TEST_F(TweenTest, CallbacksMayKillStartAndThrow) {
  const TweenSequence sequence = Animate::Sequence(*box);
  const Tween later = Animate::Delay(*box, 0, Note("killed by an earlier tween"));
  // The exception is logged and does not keep the next callback from running.
  sequence.AppendCallback(*box, [] { throw std::runtime_error("oops"); })
      .AppendCallback(*box,
                      [&] {
                        sequence.Kill();
                        later.Kill();
                        // Tweens started by a callback wait for the next step, so x is still 0
                        // after this one. A hundred of them make the list of tweens grow while it
                        // is being walked.
                        for (int i = 0; i < 100; ++i) Slide(5, 0);
                      })
      .AppendCallback(*box, Note("killed by its own step"));
  ExpectPath({0, 5});
  EXPECT_THAT(notes, ElementsAre());
  EXPECT_TRUE(log.Contains("oops"));
}

TEST_F(TweenTest, AnAnimatorLoopsItsCurvesOrHoldsTheLastPose) {
  SceneObject& root = InstantiateJson(R"({"name": "Root", "children": [{"name": "Dot"}],
    "Animator": {"tracks": [{"target": "Dot", "property": "X", "curve": [[0, 0], [0.2, 32]]},
                            {"property": "Rotation", "curve": [[0, 0, 100], [0.1, 10, 100]]}]}})");
  box = root.Find("Dot");
  // Keys without a slope are flat, which gives 32 * (3t^2 - 2t^3): a quarter of the way is 5, half
  // is 16.
  ExpectPath({5, 16, 27});
  Animator& animator = root.Require<Animator>();
  // The time becomes 0.225 s, which wraps at the longest curve, 0.2 s, to 0.025 s. At a slope of
  // 100 the rotation is 2.5.
  animator.Advance(0.075f);
  EXPECT_NEAR(root.localRotation(), 2.5f, kNear);

  animator.loop = false;
  // This leads to 0.15 s, so the next step lands on the end of the curve and the one after it must
  // stay there.
  animator.Advance(0.125f);
  ExpectPath({32, 32});
}

}  // namespace
}  // namespace engine
