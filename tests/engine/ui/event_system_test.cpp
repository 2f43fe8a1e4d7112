/*
 * Checks which object receives a press and what it hears until the finger lifts. Presses writes
 * the calls it gets into a string, and Take returns and empties it, so each comparison covers only
 * what happened since the last one. The fixture puts a button, whose only graphic is its child, on
 * a panel that listens too; presses that wrongly reach the panel therefore show up.
 */
#include "engine/ui/event_system.h"

#include "support/engine/ui_fixture.h"

namespace engine {
namespace {

class Presses final : public Script, public PressTarget {
 public:
  std::string Take() { return std::exchange(_heard, {}); }

  std::function<void()> onDown;

 private:
  void OnPointerDown(const PointerEvent& event) override {
    // Recorded before onDown runs, so the press is noted even if the callback throws.
    _heard += fmt::format("down{} ", event.pointerId);
    if (onDown) onDown();
  }
  void OnPointerUp(const PointerEvent&) override { _heard += "up "; }
  void OnPointerClick(const PointerEvent&) override { _heard += "click "; }

  std::string _heard;
};
// Lets the JSON below name Presses as a component.
REGISTER_SCRIPT(Presses);

class EventSystemTest : public UiFixture {
 protected:
  const Vec2 kOnButton{50, 50};
  const Vec2 kBesideButton{500, 500};

  // Must stay above behind and button, which are initialised from it in the order of declaration.
  SceneObject& panel = Show(R"({"Image": {}, "Presses": {}, "children": [
      {"name": "Button", "RectTransform": {"anchor": "BottomLeft", "size": 200}, "Presses": {},
       "CanvasGroup": {}, "children": [{"name": "Face", "Image": {}}]}]})");
  Presses& behind = panel.Require<Presses>();
  Presses& button = panel.Find("Button")->Require<Presses>();
};

TEST_F(EventSystemTest, APressBubblesToTheNearestTargetAndClicksOnlyIfItEndsThere) {
  Swipe(kOnButton, {150, 150});
  EXPECT_EQ(button.Take(), "down0 up click ");
  Swipe(kOnButton, kBesideButton);
  EXPECT_EQ(button.Take(), "down0 up ");

  input.Press(1, kOnButton);
  Frames();
  EXPECT_TRUE(events.IsPointerOverUi(1));
  // A cancelled touch ends with an up but no click, and its pointer no longer counts as over the
  // UI.
  input.CancelTouches();
  Frames();
  EXPECT_EQ(button.Take(), "down1 up ");
  EXPECT_FALSE(events.IsPointerOverUi(1));
  EXPECT_EQ(behind.Take(), "");
}

TEST_F(EventSystemTest, TheFrontmostGraphicTakesTheTouchUnlessItLetsItThrough) {
  // The flag says whether the cover keeps the tap from the button. A fully transparent image still
  // blocks, and a cover that is not interactable swallows the tap without hearing it.
  const std::pair<std::string, bool> kCovers[] = {
      {R"("Image": {"color": "#00000000"})", true},
      {R"("Image": {}, "Presses": {}, "CanvasGroup": {"interactable": false})", true},
      {R"("Image": {"raycastTarget": false})", false},
      {R"("Image": {"enabled": false})", false},
      {R"("Image": {}, "active": false)", false},
      {R"("Image": {}, "scale": 0)", false},
      {R"("CanvasGroup": {"blocksRaycasts": false}, "children": [{"Image": {}}])", false},
      {R"("RectClip": {}, "RectTransform": {"size": 10},
          "children": [{"Image": {}, "RectTransform": {"size": 5000}}])",
       false}};
  for (const auto& [fields, blocks] : kCovers) {
    SceneObject& cover = Show("{" + fields + "}");
    Tap(kOnButton);
    EXPECT_EQ(button.Take().empty(), blocks) << fields;
    if (auto* presses = cover.Get<Presses>()) {
      EXPECT_EQ(presses->Take(), "");
    }
    // Hidden again so that the next cover is tested alone.
    cover.SetActive(false);
  }
}

TEST_F(EventSystemTest, ATargetMayThrowHideOrDestroyItselfUnderTheFinger) {
  button.onDown = [] { throw std::runtime_error("broken"); };
  Tap(kOnButton);
  EXPECT_EQ(button.Take(), "down0 up click ");

  // Hiding the target during the press costs it the click, but it still hears the up.
  button.onDown = [&] { button.object().SetActive(false); };
  Tap(kOnButton);
  EXPECT_EQ(button.Take(), "down0 up ");

  button.object().SetActive(true);
  button.onDown = [&] { button.object().Destroy(); };
  Tap(kOnButton);
  // The press is not handed on to the panel when its target is destroyed.
  EXPECT_EQ(behind.Take(), "");
}

TEST_F(EventSystemTest, ADragOfAScrollViewCancelsTheClickOfAButtonInside) {
  Presses& row = *Show(R"({"ScrollView": {}, "children": [{"Image": {}, "Presses": {}}]})")
                      .GetInChildren<Presses>();
  // Nine pixels of movement still make a click; ten start the scroll view's drag, which takes the
  // click away.
  Swipe({50, 50}, {50, 59});
  EXPECT_EQ(row.Take(), "down0 up click ");
  Swipe({50, 50}, {50, 60});
  EXPECT_EQ(row.Take(), "down0 up ");
}

}  // namespace
}  // namespace engine
