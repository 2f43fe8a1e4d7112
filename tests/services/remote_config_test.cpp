/*
 * Checks where remote configuration values come from: the defaults, the cache in the preferences,
 * or a fetch. Tests set what the fetch will return or whether it fails, launch, and read the
 * outcome through data(). The activated flag tells whether this launch's fetch went through, while
 * the values may also come from the cache.
 */
#include "engine/sdk/local/local_settings.h"
#include "services/remote_config/remote_config_service.h"
#include "services/services_fixture.h"

namespace tessera {
namespace {

using testing::Contains;
using testing::ElementsAre;

class RemoteConfigTest : public ServicesFixture {
 protected:
  RemoteConfigTest() {
    Configure("RemoteConfigSettings", R"({"DefaultConfig": {"ExperimentName": "shipped"}})");
  }

  IRemoteConfigData& data() { return context().remoteConfigService().Value->configData(); }
};

TEST_F(RemoteConfigTest, FetchedValuesServeAndAreCachedForALaunchWithoutNetwork) {
  SetServices(R"({"remoteValues": {"RateUs": {"LevelsToShow": [5]}, "ForcedAds": "null",
    "EnableBannerLevelV1": "12abc", "IncreaseMovesLimitV2": true, "ExperimentGroup": "b"}})");
  // ForcedAds sent as null keeps the cooldown of 120, 12abc reads as 0, and ExperimentName, which
  // was not sent, stays as configured.
  const auto expectFetched = [this] {
    EXPECT_THAT(data().RateUs.LevelsToShow, ElementsAre(5));
    EXPECT_EQ(data().ForcedAds.Cooldown, 120);
    EXPECT_EQ(data().EnableBannerLevelV1, 0);
    EXPECT_TRUE(data().IncreaseMovesLimitV2);
    EXPECT_EQ(data().ExperimentName, "shipped");
    EXPECT_EQ(data().ExperimentGroup, "b");
  };
  Launch();
  EXPECT_TRUE(context().isRemoteConfigActivated());
  expectFetched();
  EXPECT_EQ(preferences.GetString("RC_RateUs"), R"({"LevelsToShow":[5]})");
  EXPECT_EQ(preferences.GetInt("RC_IncreaseMovesLimitV2"), 1);

  // With the fetch failing, the second launch can only draw on the cache.
  LocalSettings::Current().remoteFetchFails = true;
  Relaunch();
  EXPECT_FALSE(context().isRemoteConfigActivated());
  expectFetched();
}

TEST_F(RemoteConfigTest, AFailingFetchIsGivenUpAfterThreeAttempts) {
  SetServices(R"({"remoteFetchFails": true})");
  BeginLaunch();
  RunFor(9.9);
  // The game starts without waiting for the attempts, which go on for about ten seconds before the
  // error is logged.
  EXPECT_TRUE(context().isGameLogicInitialized());
  EXPECT_FALSE(log.Contains("fetch failed"));
  RunFor(0.6);
  EXPECT_THAT(log.errors(),
              Contains("[Firebase] RemoteConfig fetch failed: The fetch is set to fail"));
  EXPECT_EQ(data().ExperimentName, "shipped");
  EXPECT_FALSE(preferences.Has("RC__HasCache"));
}

TEST_F(RemoteConfigTest, AValueThatDoesNotConvertFailsOnlyThatAttempt) {
  SetServices(R"({"remoteValues": {"RateUs": "{"}})");
  Launch();
  EXPECT_FALSE(context().isRemoteConfigActivated());
  // With the bad value gone, a later attempt within the next 5 seconds succeeds.
  LocalSettings::Current().remoteValues.clear();
  RunFor(5);
  EXPECT_TRUE(context().isRemoteConfigActivated());
}

TEST_F(RemoteConfigTest, ADamagedCacheLeavesTheDefaults) {
  preferences.SetInt("RC__HasCache", 1);
  preferences.SetString("RC_ForcedAds", R"({"Cooldown": )");
  SetServices(R"({"analyticsUnavailable": true})");
  Launch();
  EXPECT_TRUE(log.Contains("The cache is damaged"));
  EXPECT_EQ(data().ExperimentName, "shipped");
}

TEST(ParameterText, ReadsANumberInAnyStyleAndWritesOneThatReadsBack) {
  const std::vector<std::pair<std::string, double>> cases{
      {" +1,234.5 ", 1234.5},
      {"-2e-3", -0.002},
      {"(5)", -5},
      {"5-", -5},
      {"", 0},
      {"1 2", 0},
      {"1.5x", 0},
      {ParameterText::Of(0.1 + 0.2), 0.1 + 0.2}};
  for (const auto& [text, expected] : cases) {
    // Starts at 7 so that an expected 0 proves that Parse() wrote it: text it cannot read gives 0
    // rather than leaving the value alone.
    double value = 7;
    ParameterText::Parse(text, value);
    EXPECT_EQ(value, expected) << text;
  }
}

}  // namespace
}  // namespace tessera
