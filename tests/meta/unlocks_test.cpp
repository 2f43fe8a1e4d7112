/*
 * Checks which features are open at a given level, reading the flags only after frames have been
 * stepped, since a new level or threshold takes effect in a later frame.
 */
#include "app/features/features.h"
#include "economy_fixture.h"

namespace tessera {
namespace {

using testing::ElementsAre;

class UnlocksTest : public EconomyFixture {
 protected:
  Names Unlocked() const {
    Names names{Features::TutorialSnackbar, Features::Snackbar,     Features::BottomButtons,
                Features::CoinsCurrency,    Features::JokerBooster, Features::CardSkins};
    // Erasing keeps the order of the list above, so the expectations can name the features in that
    // order.
    std::erase_if(names, [&](const std::string& name) {
      return !FeatureExtensions::IsFeatureUnlockedAndAvailable(context(), name);
    });
    return names;
  }

  void ReachLevel(int level) {
    context().SetCurrentLevelId(level);
    Step(2);
  }
};

TEST_F(UnlocksTest, FeaturesOpenAfterTheTutorialAndStayOpen) {
  Launch();
  EXPECT_THAT(Unlocked(), ElementsAre("TutorialSnackbar"));

  ReachLevel(2);
  EXPECT_THAT(Unlocked(), ElementsAre("Snackbar", "BottomButtons", "CoinsCurrency", "JokerBooster",
                                      "CardSkins"));

  // Going back clears the level flag, but the five opened features stay open and the tutorial's
  // own joins them again: 5 + 1 = 6.
  ReachLevel(1);
  EXPECT_FALSE(FeatureEntity(Features::Snackbar).isUnlockedByLevel());
  EXPECT_EQ(Unlocked().size(), 6u);
}

TEST_F(UnlocksTest, ALateThresholdIsComparedWithTheCurrentLevel) {
  LaunchAtLevel(4);
  Entity& late = context().CreateEntity("Late");
  // The level is 4, so a threshold equal to it opens and 5 does not. One entity serves all three,
  // so the flag must also fall and rise again.
  for (const auto& [threshold, isUnlocked] : {std::pair{4, true}, {5, false}, {0, true}}) {
    late.SetLevelToUnlock(threshold);
    Step();
    EXPECT_EQ(late.isUnlockedByLevel(), isUnlocked) << threshold;
  }
}

}  // namespace
}  // namespace tessera
