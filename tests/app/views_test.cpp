/*
 * Checks how views built from JSON templates follow the entities they are linked to. A test shows
 * a template through the fixture, changes flags on the entity or the context, lets frames pass,
 * and then reads the log or what is on screen. Little is visible before frames have run, so the
 * steps between a change and its check matter. The later fixtures add the logics for pop-ups and
 * for the screen that blocks input during ads, and check when these appear, close and are used
 * again.
 */
#include "app/features/features.h"
#include "app/screens/context_extensions.h"
#include "app/screens/screen_states.h"
#include "app/shell_fixture.h"
#include "app/util/coroutines.h"

namespace tessera {
namespace {

using namespace testing;

// Logs to which entity it is linked.
class WitnessView final : public HostView {
  // The line names the object first and the entity second, so "+B:A" means that the view on object
  // B was linked to the entity named A.
  void Set() override { Log::Info("+{}:{}", object().name(), _linkedEntity->name()); }
  void Remove() override { Log::Info("-{}", object().name()); }
};
REGISTER_SCRIPT(WitnessView);

using ViewBindingTest = ShellFixture;

TEST_F(ViewBindingTest, AnEntityLinksEveryViewInOrderAndTakesThemWithIt) {
  // B has no proxy of its own, so its view is linked to A's entity. Both objects start inactive,
  // which must not keep their views from being linked.
  Entity& entity = Show("A", R"({"active": false, "UiHostViewProxy": {}, "WitnessView": {},
      "children": [{"name": "B", "active": false, "WitnessView": {}}]})");
  EXPECT_TRUE(IsShown("Stage/A"));
  entity.isDestroyed(true);
  Step();
  EXPECT_THAT(log.lines(), ElementsAre("+A:A", "+B:A", "-A", "-B"));
  EXPECT_FALSE(Scene::Current().root().Find("A"));
}

TEST_F(ViewBindingTest, AMissingTemplateOrProxyLeavesTheEntityAsItWas) {
  // The first of the three errors comes from this call, the other two from the SetPrefab calls
  // below.
  Entity& entity = Show("Bare", "{}");
  EntityExtensions::SetPrefab(entity, context(), "Bare");
  EntityExtensions::SetPrefab(entity, context(), "None");
  EXPECT_FALSE(entity.hasPrefabId());
  EXPECT_THAT(log.errors(), ElementsAre("SetUiPrefab: prefab Bare not found!",
                                        "SetPrefab: view proxy not found in prefab Bare!",
                                        "SetPrefab: prefab None not found!"));
}

TEST_F(ViewBindingTest, AConvertedChildIsLinkedOnceAndItsEntityGoesWithTheParent) {
  // Counted before Show, so the numbers match at the end only if the entity made for B has gone as
  // well as its parent's.
  const std::size_t entityCount = context().GetEntities().size();
  Show("A", R"({"UiHostViewProxy": {}, "ConvertChildProxiesToUiEntities": {"ChildProxies": ["B"]},
      "children": [{"name": "B", "UiHostViewProxy": {}, "WitnessView": {}}]})")
      .isDestroyed(true);
  Step(2);
  EXPECT_THAT(log.lines(), ElementsAre("+B:Entity", "-B"));
  EXPECT_EQ(context().GetEntities().size(), entityCount);
}

TEST_F(ViewBindingTest, AHiddenSelfViewFollowsItsFlag) {
  Entity& item = Show("Item", R"({"UiHostViewProxy": {}, "HiddenSelfView": {}})");
  for (const bool hidden : {true, false}) {
    item.isHidden(hidden);
    Step();
    EXPECT_EQ(IsShown("Item"), !hidden);
  }
}

Routine LogAfter(double seconds) {
  co_await Seconds(seconds);
  Log::Info("{}", seconds);
}

Routine LogAfterBoth() {
  std::vector<Routine> both;
  // The longer wait goes first. Run one after the other, the two would log 0.2 before 0.1; side by
  // side, 0.1 comes first and "both" follows the longer one.
  both.push_back(LogAfter(0.2));
  both.push_back(LogAfter(0.1));
  co_await Coroutines::WaitAll(std::move(both));
  Log::Info("both");
}

TEST_F(ViewBindingTest, TheRunnerRunsRoutinesSideBySideUntilTheyAreStopped) {
  Coroutines::Execute(LogAfterBoth());
  // Stopped at once, so 0.15 must be missing from the log although the run below lasts well past
  // it.
  Coroutines::Execute(LogAfter(0.15)).Stop();
  RunFor(0.3);
  EXPECT_THAT(log.lines(), ElementsAre("0.1", "0.2", "both"));
}

// Over the scripts that make a template a pop-up.
class PopupTest : public ShellFixture, public WithParamInterface<const char*> {
 protected:
  PopupTest() {
    logics->Add<CleanScreenFeature>(context());
    for (const char* name : {"CheatsView", "SettingsView"}) {
      // Doubled braces are literal ones to fmt. The single pair takes the test parameter, which is
      // a run of JSON members without braces around it.
      Define(name, fmt::format(R"({{"UiHostViewProxy": {{}}, "CanvasGroup": {{}}, {}, "children": [
          {{"name": "Ground", "Image": {{}}, "InvisibleButton": {{}}}},
          {{"name": "X", "RectTransform": {{"size": 200}}, "Image": {{}}, "HostButton": {{}}}}]}})",
                               GetParam()));
    }
  }

  // The wait lets the opening animation end before the test goes on. The returned handle turns
  // empty when the entity is destroyed, which is how the tests tell a closed pop-up from a hidden
  // one.
  Handle<Entity> Open(void (*opener)(Context&), const char* name) {
    opener(context());
    RunFor(0.2);
    return ContextExtensions::GetUniqueView(context(), name);
  }
};

TEST_P(PopupTest, ClosingDestroysItAfterTheAnimation) {
  const Handle<Entity> popup = Open(ContextExtensions::OpenCheatsView, "CheatsView");
  EXPECT_FALSE(context().isCleanScreen());
  // The screen counts as clean as soon as closing begins, while the pop-up itself stays visible
  // until its animation has run.
  Tap("CheatsView/X");
  EXPECT_TRUE(context().isCleanScreen());
  EXPECT_TRUE(IsShown("CheatsView"));
  RunFor(0.2);
  EXPECT_FALSE(popup);
  EXPECT_FALSE(Scene::Current().root().Find("CheatsView"));
}

TEST_P(PopupTest, ALastingOneIsHiddenAndUsedAgain) {
  const Handle<Entity> popup = Open(ContextExtensions::OpenSettingsView, "SettingsView");
  // A point near the corner is away from X, so this closes the pop-up through the button on
  // Ground.
  Tap(Vec2(10, 10));
  RunFor(0.2);
  EXPECT_FALSE(IsShown("SettingsView"));
  // An equal handle shows that the entity outlived the closing, unlike that of the cheats view
  // above.
  EXPECT_EQ(Open(ContextExtensions::OpenSettingsView, "SettingsView"), popup);
  EXPECT_TRUE(IsShown("SettingsView"));
}

TEST_P(PopupTest, OpeningAtAnyMomentOfTheClosingShowsIt) {
  Handle<Entity> popup = Open(ContextExtensions::OpenCheatsView, "CheatsView");
  // Each round closes the pop-up, waits one frame more than the last round did, and opens it
  // again, so the reopening falls at a different moment each time.
  for (int frames = 1; frames <= 12; ++frames) {
    popup->isOpen(false);
    Step(frames);
    const bool wasStillClosing = IsShown("CheatsView");
    const Handle<Entity> reopened = Open(ContextExtensions::OpenCheatsView, "CheatsView");
    ASSERT_TRUE(IsShown("CheatsView")) << frames;
    // A closing animation cut short must not leave the window at a scale between its start and its
    // end.
    EXPECT_EQ(Shown("CheatsView/X").localScale(), Vec2(1));
    // The exchange yields the old handle and keeps the new one for the next round. The two are
    // equal exactly when the closing was interrupted; after a finished closing the view is a new
    // entity.
    EXPECT_EQ(std::exchange(popup, reopened) == reopened, wasStillClosing);
  }
}

// The same pop-up is described twice, once by three scripts that share the work and once by a
// single script with all the fields, so both must pass the same tests.
INSTANTIATE_TEST_SUITE_P(
    Behaviours, PopupTest,
    Values(R"("PopupView": {"CanvasGroup": ".", "Window": "X"},
              "CloseButtonView": {"CloseButton": "X"},
              "PopupBackgroundView": {"BackgroundButton": "Ground"})",
           R"("PopupViewOLD": {"CanvasGroup": ".", "Window": "X", "CloseButton": "X",
                               "BackgroundButton": "Ground"})"));

class BlockScreenTest : public ShellFixture {
 protected:
  BlockScreenTest() {
    logics->Add<BlockScreenFeature>(context()).Add<CleanScreenFeature>(context()).Initialize();
  }

  // Asking also moves time on by 0.15 seconds, so the number and order of calls are part of each
  // test.
  bool BlocksSoon() {
    RunFor(0.15);
    return IsShown("BlockScreenView");
  }
};

TEST_F(BlockScreenTest, AnAdThatStartsDuringTheFadeOutKeepsIt) {
  Show("Badge", R"({"UiHostViewProxy": {}, "HideOnAnyPopupOpenView": {}})");
  EXPECT_FALSE(BlocksSoon());
  context().isRewardedAdPlaying(true);
  EXPECT_TRUE(BlocksSoon());
  context().isRewardedAdPlaying(false);
  // Two frames are enough for the badge to return but leave the fade-out unfinished, so the next
  // ad starts in the middle of it.
  Step(2);
  EXPECT_TRUE(IsShown("Badge"));
  context().isInterstitialAdPlaying(true);
  EXPECT_TRUE(BlocksSoon());
  EXPECT_FALSE(IsShown("Badge"));
}

TEST_F(BlockScreenTest, DelayedInterstitialsDoNotShowItButUnlockingThemCannotStrandIt) {
  context().isInterstitialAdPlaying(true);
  EXPECT_TRUE(BlocksSoon());
  // The feature becomes available while the block screen is already up. The end of this ad must
  // still take the screen down, and only the next ad goes without it.
  FeatureExtensions::CreateFeatureEntity(context(), Features::DelayedInterstitialAd)
      .isAvailable(true);
  context().isInterstitialAdPlaying(false);
  EXPECT_FALSE(BlocksSoon());
  context().isInterstitialAdPlaying(true);
  EXPECT_FALSE(BlocksSoon());
}

TEST_F(BlockScreenTest, TheInvisibleOneAlsoCoversScreensThatAreNewerThanIt) {
  // Created before the screen it has to cover, so an order by age alone would let the tap through
  // to the button.
  ContextExtensions::GetOrCreateUniqueView(context(), "InvisibleBlockScreenView");
  Entity& screen = Show("Screen", R"({"UiHostViewProxy": {}, "Image": {}, "HostButton": {},
                                      "CloseButtonView": {"CloseButton": "."}})");
  screen.isOpen(true);
  ContextExtensions::ShowInvisibleBlockScreen(context());
  Step();
  Tap("Screen");
  EXPECT_TRUE(screen.isOpen());
  ContextExtensions::HideInvisibleBlockScreen(context());
  Step();
  Tap("Screen");
  EXPECT_FALSE(screen.isOpen());
}

}  // namespace
}  // namespace tessera
