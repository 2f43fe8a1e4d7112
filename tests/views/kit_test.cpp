/*
 * Builds small widgets from pieces of JSON and checks the reusable view components on them one at
 * a time. Show writes a template with a single "Widget", links it to a new entity and returns the
 * widget; a test then changes the entity, the context or the input, steps frames and looks at the
 * result. What is drawn is compared by shader and colour, and stepped motion by the number of
 * different poses. The game is launched with level 5 saved and left in the menu, from where the
 * visibility test moves on.
 */
#include <cmath>

#include "app/features/features.h"
#include "app/text/sprite_in_text.h"
#include "app/view/entity_extensions.h"
#include "app/view/host_button.h"
#include "engine/render/particle_system.h"
#include "support/engine/drawn.h"
#include "support/game/game.h"
#include "views/kit/currency_animation_view.h"
#include "views/kit/ui_desaturator.h"

namespace tessera {
namespace {

class KitTest : public GameFixture {
 protected:
  KitTest() {
    savedata().data.game->level->id = 5;
    Launch();
  }

  // Shows a "Widget" with these keys, linked to an entity of its own.
  SceneObject& Show(const std::string& keys) {
    // A new number for each call keeps templates and entities apart, so one test can show many
    // widgets side by side. The keys are pasted in after the name, so they have to be JSON members
    // without outer braces.
    const std::string path = fmt::format("Test{}", ++_count);
    resources.Override("templates/" + path + ".json",
                       R"({"UiHostViewProxy": {}, "RectTransform": {},
                           "children": [{"name": "Widget", )" +
                           keys + "}]}");
    entity = &context().CreateEntity(path);
    EntityExtensions::SetUiPrefab(*entity, context(), path);
    return *EntityExtensions::FindViewObject(*entity)->Find("Widget");
  }

  // Belongs to the latest widget shown and is null before the first Show. Another call replaces
  // it.
  Entity* entity = nullptr;

 private:
  int _count = 0;
};

TEST_F(KitTest, AButtonSinksWhilePressedAndGreysOutWhileDisabled) {
  SceneObject& widget = Show(R"("include": "Kit/Button",
      "UiDesaturator": {"desaturateMaterial": "Grey", "alsoTintColor": true, "tintColor": "#C4D2D2"},
      "NonInteractableDesature": {"uiDesaturator": ".", "Button": "."})");
  Image& image = widget.Require<Image>();
  const auto height = [&] { return widget.Find("Content")->localPosition().y; };
  const auto drawn = [&] { return LooksOf(DrawnBy(image)); };
  Step();
  const std::set<VertexLook> usable = drawn();
  ASSERT_EQ(usable.size(), 1);

  // Pressing swaps the sprite and lowers the content from 6 to -6.
  Press(CenterOf(widget));
  EXPECT_EQ(image.sprite(), resources.Load<Sprite>("UI/Buttons/GreenPressed"));
  EXPECT_EQ(height(), -6);

  // The button is disabled while the finger is still on it. It must come up at once and turn grey,
  // without waiting for the release.
  widget.Require<HostButton>().interactable(false);
  EXPECT_EQ(image.sprite(), resources.Load<Sprite>("UI/Buttons/Green"));
  EXPECT_EQ(height(), 6);
  const std::set<VertexLook> grey = drawn();
  ASSERT_EQ(grey.size(), 1);
  EXPECT_EQ(grey.begin()->shader, resources.Load<Material>("Grey")->shader.get());

  // Collecting the images again must not take grey for their own look.
  Scene::Current().Create("Late", &widget);
  Release();
  // After the release and enabling, the look has to equal the one recorded at the start, shader
  // and colour alike.
  widget.Require<HostButton>().interactable(true);
  EXPECT_EQ(height(), 6);
  EXPECT_EQ(drawn(), usable);
}

TEST_F(KitTest, GreyingOutWithoutAMaterialOnlyWarns) {
  // The image has a material of its own, so the test can tell "left alone" from "reset to none".
  // The tint is asked for as well, but without a grey material it is not applied either.
  SceneObject& widget =
      Show(R"("Image": {"material": "Blur"}, "UiDesaturator": {"alsoTintColor": true})");
  const auto drawn = [&] { return LooksOf(DrawnBy(widget.Require<Image>())); };
  const std::set<VertexLook> own = drawn();
  ASSERT_EQ(own.size(), 1);
  ASSERT_EQ(own.begin()->shader, resources.Load<Material>("Blur")->shader.get());
  widget.Require<UiDesaturator>().Desaturate();
  EXPECT_TRUE(log.Contains("UiDesaturator: desaturateMaterial is not assigned."));
  EXPECT_EQ(drawn(), own);
}

TEST_F(KitTest, VisibilityRulesTellTheMenuFromALevelAndFromTheTutorial) {
  // What shows in the menu, in level 5, in the tutorial and back in the menu.
  const std::vector<std::pair<std::string, std::string>> rules{
      {R"("HideView": {"types": ["InGame"]})", "x---"},
      {R"("HideView": {"types": ["InTutorial"]})", "xx--"},
      {R"("active": false, "ShowView": {"types": ["InGame"]})", "-xxx"},
      {R"("ShowView": {"types": ["InMainMenu"], "onlyIn": true})", "x--x"},
      {R"("ShowView": {"types": ["InDeveloperMode"], "onlyIn": true})", "----"},
      {R"("ShowOnlyInView": {"showCases": ["Everywhere"], "excludeCases": ["InTutorial"]})",
       "xx-x"},
      {R"("ShowOnlyInView": {"showCases": ["InGame"], "excludeCases": ["Everywhere"]})", "----"},
      {R"("ShowInGameOnlyView": {})", "-xxx"},
      {R"("ShowInMenuOnlyView": {})", "x---"},
      {R"("ShowInDeveloperModeOnlyView": {})", "----"},
      {R"("TutorialStepsDependentView": {"ShowOnSteps": [2]})", "--x-"}};
  // All widgets exist together and go through the same changes, so each rule also has to react to
  // a change that comes after its creation.
  std::vector<SceneObject*> widgets;
  widgets.reserve(rules.size());
  for (const auto& rule : rules) widgets.push_back(&Show(rule.first));
  std::vector<std::string> seen(rules.size());
  // Adds one character per rule for each look, x for shown and - for hidden, so four looks give
  // strings like those in the table. A rule may be one-way: HideView for InGame gives "x---" and
  // stays hidden back in the menu, while ShowView with onlyIn gives "x--x".
  const auto look = [&] {
    Step();
    for (std::size_t i = 0; i < rules.size(); ++i) seen[i] += widgets[i]->activeSelf() ? 'x' : '-';
  };

  look();
  // Entering level 5 sets both the level and the world. For the tutorial both become 1 and a step
  // is added, and removing the world and the step leads back to the menu.
  context().SetCurrentLevelId(5);
  context().SetWorldId(5);
  look();
  context().SetCurrentLevelId(1);
  context().SetWorldId(1);
  context().SetTutorialStep(2);
  look();
  context().SetCurrentLevelId(5);
  context().worldIdEntity()->RemoveWorldId();
  context().tutorialStepEntity()->RemoveTutorialStep();
  look();
  for (std::size_t i = 0; i < rules.size(); ++i)
    EXPECT_EQ(seen[i], rules[i].second) << rules[i].first;
}

TEST_F(KitTest, AFeatureShowsOnlyWhileUnlockedAndAvailable) {
  Entity& feature = FeatureExtensions::CreateFeatureEntity(context(), Features::Upgrade);
  const SceneObject& widget = Show(R"("FeatureDependentView": {"FeatureType": "Upgrade"})");
  // A feature that is neither available nor locked stays hidden. A lock outweighs availability,
  // which is still set when the widget disappears again.
  EXPECT_FALSE(widget.activeSelf());
  feature.isAvailable(true);
  Step();
  EXPECT_TRUE(widget.activeSelf());
  feature.isLocked(true);
  Step();
  EXPECT_FALSE(widget.activeSelf());

  // A name that matches no feature leaves the widget visible.
  EXPECT_TRUE(Show(R"("FeatureDependentView": {"FeatureType": "Unknown"})").activeSelf());
}

TEST_F(KitTest, ACountShowsOnceItHasAMaximum) {
  Show(R"("Text": {"text": "?"}, "CountMaxCountSelfView": {"Lable": "."})");
  // The count alone must not touch the text, so the placeholder remains until the maximum arrives.
  entity->SetCount(2);
  Step();
  EXPECT_EQ(TextOf("Widget"), "?");
  entity->SetMaxCount(9);
  Step();
  EXPECT_EQ(TextOf("Widget"), "2/9");
}

TEST_F(KitTest, SteppersMoveInWholeStepsAndSurviveRatesOfZero) {
  // X rises with time during the whole run, so each new step gives a pose not seen before. The
  // doubled braces are how fmt writes a single one.
  const auto animator = [](bool automatic) {
    return fmt::format(R"("Animator": {{"automatic": {},
        "tracks": [{{"property": "X", "curve": [[0, 0], [100, 100]]}}]}}, )",
                       automatic);
  };
  // The number is how often the pose changes in 66 frames. Four steps a second give 4 and one step
  // every 0.3 seconds gives 3, which fits a run of a little over a second. Negative rates must
  // still give a finite pace, and zero seconds per revolution stands still.
  const std::vector<std::pair<std::string, std::size_t>> cases{
      {animator(false) + R"("AnimatorStepFps": {"animFps": 4})", 4},
      {animator(true) + R"("AnimatorHoldPoseFps": {"animFps": 4})", 4},
      {animator(false) + R"("AnimatorStepFps": {"animFps": -1})", 1},
      {R"("StepRotatorView": {"Interval": 0.3})", 3},
      {R"("StepRotatorView": {"Interval": -1})", 11},
      {R"("SmoothRotatorView": {"SecondsPerRevolution": 0})", 0}};
  for (const auto& [keys, expectedMoves] : cases) {
    const SceneObject& widget = Show(keys);
    std::set<float> poses;
    for (int frame = 0; frame < 66; ++frame) {
      // A pose that is no number would pass for any other in the set.
      const float pose = widget.localPosition().x + widget.localRotation();
      ASSERT_TRUE(std::isfinite(pose)) << keys;
      poses.insert(pose);
      Step();
    }
    // The set also holds the starting pose, which is not a move, hence the one taken off.
    EXPECT_EQ(poses.size() - 1, expectedMoves) << keys;
  }
}

TEST_F(KitTest, SteppedParticlesDropTheRestOfALongFrame) {
  const SceneObject& widget = Show(R"("ParticleStepFps": {"simFps": 25},
      "ParticleSystem": {"rate": 100, "duration": 9, "lifetime": 9})");
  Step();
  const int before = widget.Require<ParticleSystem>().particleCount();
  // At 25 steps a second a step lasts 0.04 seconds and emits 4 particles at a rate of 100. Each
  // frame of 0.1 seconds runs one step and drops the remaining 0.06, so five frames add 20, where
  // catching up would add about 50. The lifetime of 9 seconds keeps any from dying meanwhile.
  Step(5, 0.1f);
  EXPECT_NEAR(widget.Require<ParticleSystem>().particleCount() - before, 5 * 4, 1);
}

TEST_F(KitTest, FlyingCoinsAreCountedAsTheyLandAndThenGo) {
  SceneObject& widget =
      Show(R"("RectTransform": {}, "CurrencyAnimationView": {"TargetPlate": "."})");
  // Both ways of flying must report each coin once and in order, counted from 0, and leave no
  // particles behind.
  for (const bool scatter : {false, true}) {
    std::vector<int> arrivals;
    widget.Require<CurrencyAnimationView>().Spawn(3, scatter, {10, 10}, true,
                                                  [&](int n) { arrivals.push_back(n); });
    EXPECT_TRUE(IsShown("CurrencyParticleView"));
    RunFor(1.5);
    EXPECT_THAT(arrivals, testing::ElementsAre(0, 1, 2));
    EXPECT_FALSE(IsShown("CurrencyParticleView"));
  }
}

TEST_F(KitTest, ALinkInATextOpensOnAClick) {
  // The text has to be a raycast target, or the tap would not reach it.
  Tap(Show(R"("GlyphLinkOpener": {},
      "Text": {"text": "<link=https://example.org>Terms</link>", "raycastTarget": true})"));
  EXPECT_THAT(application.openedUrls, testing::ElementsAre("https://example.org"));
}

TEST(SpriteInTextTest, WritesTheColourOfACoinInHex) {
  // Each channel is scaled to 255 and written as two digits: 0.04 gives 10.2, so 0A. The alpha of
  // 0.5 is left out.
  EXPECT_EQ(SpriteInText::GetCoinColorized({1, 0, 0.04f, 0.5f}),
            R"(<sprite="Coin" name="Coin" color=#FF000A>)");
}

}  // namespace
}  // namespace tessera
