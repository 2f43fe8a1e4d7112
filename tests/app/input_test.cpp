/*
 * Simulated touches go through a shell whose sole feature is InputFeature, and the tests check
 * which pointer components each frame leaves in the context. A trace logic added behind that
 * feature turns the components into letters, which a test takes and compares. The last test calls
 * a drag handler directly and measures how far its object moves.
 */
#include "engine/ui/input.h"

#include "app/input/drag_handler.h"
#include "app/input/input_feature.h"
#include "app/shell_fixture.h"

namespace tessera {
namespace {

// Notes the pointer components of each frame: Down, Held, Up and Click.
class PointerTrace final : public RunLogic {
 public:
  using RunLogic::RunLogic;

  // A run of held frames gives a single H, because H is skipped while it is still the last letter.
  // A press and release therefore reads "DHUC" however many frames it lasts.
  void Run() override {
    if (_context.hasPointerDown()) text += 'D';
    if (_context.isPointerHeld() && !text.ends_with('H')) text += 'H';
    if (_context.hasPointerUp()) text += 'U';
    if (_context.hasPointerClick()) text += 'C';
  }

  std::string text;
};

class InputTest : public ShellFixture {
 protected:
  // The trace is added after InputFeature so that it sees the components of the same frame.
  // Members are built before this body, so `trace` already exists here.
  InputTest() { logics->Add<InputFeature>(context()).Add(trace); }

  std::string Take() { return std::exchange(trace->text, {}); }

  const Shared<PointerTrace> trace = std::make_shared<PointerTrace>(context());
  const Vec2 start{100, 100};
};

TEST_F(InputTest, OnlyABriefTouchThatStaysCloseIsAClick) {
  const struct {
    float stray;
    float seconds;
    // The limit lies between 19 and 20 px. The finger is back at the start before the release, so
    // the farthest distance counts and not the last one.
    const char* trace;
  } cases[] = {{0, 0.3f, "DHUC"}, {19, 0, "DHUC"}, {20, 0, "DHU"}, {0, 1.2f, "DHU"}};
  for (const auto& touch : cases) {
    Press(start);
    MoveTo(start + Vec2(touch.stray, 0));
    MoveTo(start);
    RunFor(touch.seconds);
    Release();
    EXPECT_EQ(Take(), touch.trace) << touch.stray << " px, " << touch.seconds << " s";
  }
}

TEST_F(InputTest, TheDragPositionsFollowTheFingerAndStayAfterIt) {
  Press(start);
  MoveTo({150, 120});
  EXPECT_EQ(context().lastPointerDrag().ScreenPos, start);
  Release();
  Step();
  EXPECT_EQ(context().pointerDrag().ScreenPos, Vec2(150, 120));
  EXPECT_FALSE(context().isPointerHeld());
}

TEST_F(InputTest, ASecondFingerIsIgnoredForItsWholeLife) {
  Press(start);
  // This finger outlives the first, yet its release adds no letter and its position never becomes
  // the drag position.
  Input::Current().Press(1, {300, 300});
  Step();
  Release();
  Step();
  Input::Current().Release(1, {300, 300});
  Step();
  EXPECT_EQ(Take(), "DHUC");
  EXPECT_EQ(context().pointerDrag().ScreenPos, start);
}

TEST_F(InputTest, ATouchThatBeginsOverUiReportsNothing) {
  Show("Panel", R"({"UiHostViewProxy": {}, "RectTransform": {"size": 200}, "Image": {}})");
  Tap(start);
  Take();
  Tap("Panel");
  // The drag starts on the panel and leaves it, which still reports nothing: where a touch begins
  // decides.
  Drag(CenterOf(Shown("Panel")), {50, 50});
  EXPECT_EQ(Take(), "");
  EXPECT_EQ(context().pointerDrag().ScreenPos, start);
  Tap(start);
  EXPECT_EQ(Take(), "DHUC");
}

TEST_F(InputTest, ATouchThatVanishesIsAReleaseWithoutAClick) {
  Press(start);
  Input::Current().Release(0, start);
  Input::Current().BeginFrame();  // No logic pass sees this frame.
  Step(2);
  EXPECT_EQ(Take(), "DHU");
  Input::Current().Press(1, start);
  Step();
  EXPECT_EQ(Take(), "DH");
}

TEST_F(InputTest, APointerHandlerPassesOnTheTouchesThatItBlocks) {
  Show("Pad", R"({"UiHostViewProxy": {}, "Image": {}, "PointerHandlerView": {}})");
  Tap(start);
  // Unlike a plain tap, a passed-on one shows no H between D and U.
  EXPECT_EQ(Take(), "DUC");
}

struct Dragged final : Script, IDragListener {
  void OnDragBegin(Vec3, Vec3) override {}
  void OnDrag(Vec3, Vec3, Vec3) override {}
  void OnDragEnd(Vec3 endPosition, Vec3, Vec3) override { end = endPosition; }

  Vec3 end{0};
};
REGISTER_SCRIPT(Dragged);

TEST_F(InputTest, ADragHandlerMovesItsListenerAsFarAsTheFinger) {
  Define("Box", R"({"position": [1, 2, 3], "Dragged": {},
                    "DragHandler": {"_listenerBehaviour": "."}})");
  SceneObject& box = *Scene::Current().Instantiate("Box");
  const auto at = [](Vec2 world) { return PointerEvent{0, Camera::Main()->WorldToScreen(world)}; };
  auto& handler = box.Require<DragHandler>();
  handler.OnPointerDown(at({0, 0}));
  handler.OnDrag(at({1, 1}));
  EXPECT_LT(glm::distance(box.position(), Vec3(2, 3, 3)), 1e-3);
  // No OnDrag reports this point, so the end comes from the release itself: (1, 2, 3) plus a
  // finger path of (2, 0) gives (3, 2, 3).
  handler.OnPointerUp(at({2, 0}));
  EXPECT_LT(glm::distance(box.Require<Dragged>().end, Vec3(3, 2, 3)), 1e-3);
  EXPECT_FALSE(handler.isDragging());
}

}  // namespace
}  // namespace tessera
