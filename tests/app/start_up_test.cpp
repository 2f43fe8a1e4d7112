/*
 * The whole game is launched and its start observed, through the order of its gates, the log and
 * the session count. BeginLaunch returns early so that a test can step, pause or wait on the way,
 * while Launch goes through to the end. Configurations are overridden before the launch, since
 * they are read during it.
 */
#include "support/game/game.h"

namespace tessera {
namespace {

using namespace testing;
using StartUpTest = GameFixture;

TEST_F(StartUpTest, PassesTheThreeGatesInOrderAndFadesTheLoadingScreen) {
  // The surrounding space and line break must be trimmed, since the label shows "(42)".
  resources.Override("text/BuildNumber", " 42\n");
  BeginLaunch();
  Step();
  EXPECT_EQ(TextOf("LoadingScreen/BuildInfo"), "Version " + Application::version() + " (42)");
  Screenshot("loading");

  ASSERT_TRUE(RunUntil([&] { return context().isBootstrapComplete(); }, 0.5));
  // The first gate must be seen open while the second is still closed, so they may not open in one
  // frame.
  EXPECT_FALSE(context().isAppLogicInitialized());
  ASSERT_TRUE(RunUntil([&] { return context().isAppLogicInitialized(); }, 0.5));
  EXPECT_TRUE(context().isGameLogicInitialized());
  EXPECT_TRUE(context().hasPointerDrag()) << "The game runs in the pass that built it";

  // The screen is still there after 0.1 s and gone after 0.25 s, so the fade has to end in
  // between.
  RunFor(0.1);
  EXPECT_TRUE(IsShown("LoadingScreen"));
  RunFor(0.15);
  EXPECT_FALSE(IsShown("LoadingScreen"));
  EXPECT_THAT(log.errors(), Not(Contains(StartsWith("[Configs]"))));
}

TEST_F(StartUpTest, PausesAtAnyPointOfItAndASecondAdServiceStillBuildOneGame) {
  BeginLaunch();
  for (int frame = 0; frame < 10; ++frame) {
    SetPaused(true);
    SetPaused(false);
    Step();
  }
  FinishLaunch();
  // Setting the same service again repeats the signal that the start waits for. The log line must
  // still appear exactly once.
  context().SetAdService(context().adService().Value);
  Step(2);
  EXPECT_THAT(log.lines(), Contains("Game logic initialized").Times(1));
}

TEST_F(StartUpTest, MissingConfigurationsAreLoggedByNameAndCrashNothing) {
  // Without "AdvertisingConfig" the last gate never opens.
  const std::vector<std::string> names{
      "SkinsConfig",    "LayoutConfig",     "ShopConfig",           "PuzzleConfig",
      "RateUsConfig",   "AudioConfig",      "ThemeListConfig",      "AdjustConfig",
      "SavedataConfig", "GdprConfig",       "RemoteConfigSettings", "SupportConfig",
      "IapsConfig",     "ServerTimeConfig", "RewardViewsConfig"};
  for (const auto& name : names) resources.Override("config/" + name + ".json", std::nullopt);
  Launch();
  RunFor(3);
  for (const auto& name : names) EXPECT_TRUE(log.Contains("[Configs] " + name)) << name;
}

TEST_F(StartUpTest, WithoutTheAdConfigurationTheStartWaitsAndSaysWhy) {
  resources.Override("config/AdvertisingConfig.json", std::nullopt);
  BeginLaunch();
  RunFor(3);
  EXPECT_TRUE(log.Contains("[Configs] AdvertisingConfig is not found!"));
  EXPECT_TRUE(
      log.Contains("[Advertising] AdvertisingConfig lists no ad unit: the game cannot start"));
  // The start does not fail here, it stays before the last gate.
  EXPECT_FALSE(context().isGameLogicInitialized());
}

TEST_F(StartUpTest, CountsEachStart) {
  Launch();
  EXPECT_EQ(savedata().data.stats.session.currentSession, 1);
  // The count goes on from the stored savedata, so the second run reads 1 and makes it 2.
  Relaunch();
  EXPECT_EQ(savedata().data.stats.session.currentSession, 2);
}

}  // namespace
}  // namespace tessera
