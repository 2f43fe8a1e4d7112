/*
 * Checks the consent steps at launch: a notice in the game's own interface, then the form with its
 * accept and refuse buttons, and at last the flags that are shared in the reports. Tests begin a
 * launch, pass or break one step and then let the launch go on, since the game waits while a step
 * is open. Settings and overridden resources are put in place before the launch starts. The last
 * test reads the flags straight from stored purpose consents.
 */
#include "engine/text/text.h"
#include "services/consent/gdpr_extensions.h"
#include "services/scripted_mediation.h"
#include "services/services_fixture.h"

namespace tessera {
namespace {

using testing::Contains;
using testing::HasSubstr;

class ConsentTest : public ServicesFixture {
 protected:
  // Returns with the launch still open, two seconds in, when the notice is up unless a test has
  // removed it.
  void LaunchUntilNotice(std::string services = R"({"consentRequired": true})") {
    SetServices(std::move(services));
    BeginLaunch();
    RunFor(2);
  }

  void PassNotice() {
    Tap("ContinueButton");
    RunFor(0.5);
  }

  void ExpectShared(int eea, int personalization, int userData) {
    EXPECT_THAT(TakeReports(),
                Contains(HasSubstr(fmt::format("eea={} ad_personalization={} ad_user_data={}", eea,
                                               personalization, userData))));
  }
};

TEST_F(ConsentTest, IsNotAskedForByDefault) {
  Launch();
  ExpectShared(0, 1, 1);
}

TEST_F(ConsentTest, TheGameWaitsForTheNoticeAndTheForm) {
  LaunchUntilNotice();
  Screenshot("consent-notice");
  EXPECT_FALSE(IsShown("ConsentForm"));
  PassNotice();
  // Passing the notice is no consent yet; the form has to be answered first.
  EXPECT_FALSE(context().hasGdprConsent());
  Tap("AcceptButton");
  FinishLaunch();
  ExpectShared(1, 1, 1);
  EXPECT_EQ(context().GetEntityWithPrefabId("GdprPopup"), nullptr);
}

TEST_F(ConsentTest, BothLinksOfTheNoticeOpen) {
  LaunchUntilNotice();
  const Text& message = Shown("GdprPopup/Message").Require<Text>();
  std::map<std::string, Vec2> links;
  // Probes the screen on a grid, every 30 across and 10 down, and keeps the last point found on
  // each link, so the test needs no knowledge of the text layout.
  for (int y = 0; y < screen.height(); y += 10) {
    for (int x = 0; x < screen.width(); x += 30) {
      if (const auto link = message.FindLink({x, y})) links[*link] = {x, y};
    }
  }
  // The map is walked in sorted key order, which fixes the order of the opened addresses.
  for (const auto& [link, position] : links) Tap(position);
  EXPECT_THAT(application.openedUrls,
              testing::ElementsAre("https://example.org/privacy", "https://example.org/terms"));
}

// The button, and whether it grants both purposes of the advertising flags.
class ConsentAnswerTest : public ConsentTest,
                          public testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(ConsentAnswerTest, HoldsOnLaterLaunchesWithoutAskingAgain) {
  const auto [button, granted] = GetParam();
  LaunchUntilNotice();
  PassNotice();
  Tap(button);
  FinishLaunch();
  ExpectShared(1, granted, granted);

  // Drops the first launch's lines, so that the check below sees only the second launch.
  log.Clear();
  Relaunch();
  EXPECT_FALSE(log.Contains("[Gdpr] Showing terms..."));
  ExpectShared(1, granted, granted);
}

INSTANTIATE_TEST_SUITE_P(AcceptedOrRefused, ConsentAnswerTest,
                         testing::Values(std::tuple("AcceptButton", 1),
                                         std::tuple("RefuseButton", 0)));

TEST_F(ConsentTest, AFailedUpdateCountsAsNotRequired) {
  SetServices(R"({"consentRequired": true, "consentUpdateFails": true})");
  Launch();
  EXPECT_THAT(log.errors(), Contains("[Gdpr] Update error: The update is set to fail code=1"));
  ExpectShared(0, 1, 1);
}

TEST_F(ConsentTest, AFailedFormGrantsNothing) {
  LaunchUntilNotice(R"({"consentRequired": true, "consentFormFails": true})");
  PassNotice();
  FinishLaunch();
  // The opposite of a failed update: consent is known to be required here, so without an answer
  // nothing is granted.
  ExpectShared(1, 0, 0);
}

// A notice that is missing or cannot be built would leave nothing to close.
class ConsentWithoutNoticeTest : public ConsentTest,
                                 public testing::WithParamInterface<std::optional<std::string>> {};

TEST_P(ConsentWithoutNoticeTest, GoesOnToTheForm) {
  resources.Override("templates/GdprPopup.json", GetParam());
  // Only the damaged template holds the name Gone, so this message belongs to that case alone.
  ExpectException("nothing of the right kind is named \"Gone\"");
  LaunchUntilNotice();
  Tap("AcceptButton");
  FinishLaunch();
  ExpectShared(1, 1, 1);
}

INSTANTIATE_TEST_SUITE_P(
    MissingOrDamaged, ConsentWithoutNoticeTest,
    testing::Values(std::nullopt, R"({"UiHostViewProxy": {}, "GdprPopup": {"Message": "Gone"}})"));

TEST_F(ConsentTest, WithoutItsConfigurationTheNoticeStillShowsAndPasses) {
  resources.Override("config/GdprConfig.json", std::nullopt);
  LaunchUntilNotice();
  EXPECT_TRUE(IsShown("GdprPopup/Message"));
  PassNotice();
  Tap("AcceptButton");
  FinishLaunch();
  ExpectShared(1, 1, 1);
}

// The notice hangs from the loading screen; a notice nobody can see would hold the start for good.
class ConsentWithoutLoadingScreenTest : public ConsentTest,
                                        public testing::WithParamInterface<void (*)(SceneObject&)> {
};

TEST_P(ConsentWithoutLoadingScreenTest, GoesOnToTheForm) {
  SetServices(R"({"consentRequired": true})");
  BeginLaunch();
  GetParam()(Shown("LoadingScreen"));
  RunFor(1);
  EXPECT_THAT(log.errors(), Contains("[Gdpr] loadingScreenObject is null!"));
  EXPECT_TRUE(IsShown("ConsentForm"));
}

// The unary plus turns each captureless lambda into a plain function pointer, the fixture's
// parameter type.
INSTANTIATE_TEST_SUITE_P(RenamedOrHidden, ConsentWithoutLoadingScreenTest,
                         testing::Values(
                             +[](SceneObject& screen) { screen.name("Other"); },
                             +[](SceneObject& screen) { screen.SetActive(false); }));

// The ad SDK hears consent whatever the player chose; only attribution hears the answer.
TEST_F(ConsentTest, TheAdSdkIsToldOfConsentAndOfTheTestDevicesEvenAfterARefusal) {
  LaunchUntilNotice();
  // Made before the notice is passed, so that it is in place when the ads are set up.
  const ScriptedMediation ads;
  PassNotice();
  Tap("RefuseButton");
  // The scripted SDK never calls back that it is initialized, so the test waits for the setup
  // instead of using FinishLaunch().
  ASSERT_TRUE(RunUntil([&] { return ads.setup.has_value(); }));
  EXPECT_TRUE(ads.setup->hasUserConsent);
  EXPECT_FALSE(ads.setup->doNotSell);
  EXPECT_THAT(ads.setup->testDeviceIds,
              testing::ElementsAre("7D1E2B40-A6C3-4F18-8B5D-9E2F61C07A3B",
                                   "B06F3E21-5C7A-4D92-A1E8-C4B7D2091F6E"));
  ExpectShared(1, 0, 0);
}

TEST(DmaParametersTest, FollowFromTheFirstFourPurposes) {
  PreferenceStore preferences;
  // Personalization needs the first, second and fourth purpose, user data the first and third. So
  // 1101 gives true and false, and in 11 the absent characters count as refused.
  const std::tuple<const char*, bool, bool> kCases[] = {
      {"1111", true, true},   {"1011", false, true}, {"1101", true, false}, {"1110", false, true},
      {"0111", false, false}, {"11", false, false},  {"", false, false}};
  for (const auto& [purposes, personalization, userData] : kCases) {
    preferences.SetString("IABTCF_PurposeConsents", purposes);
    const DmaParameters dma = GdprExtensions::GetDmaParametersFromGoogleUmp();
    EXPECT_EQ(dma.adPersonalization, personalization) << purposes;
    EXPECT_EQ(dma.adUserData, userData) << purposes;
  }
}

}  // namespace
}  // namespace tessera
