#include "engine/text/text.h"
#include "services/consent/gdpr_extensions.h"
#include "services/services_fixture.h"

namespace tessera {
namespace {

using testing::Contains;
using testing::HasSubstr;

class ConsentTest : public ServicesFixture {
 protected:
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
  for (int y = 0; y < screen.height(); y += 10) {
    for (int x = 0; x < screen.width(); x += 30) {
      if (const auto link = message.FindLink({x, y})) links[*link] = {x, y};
    }
  }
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
  ExpectShared(1, 0, 0);
}

TEST_F(ConsentTest, WithoutItsNoticeTheFlowGoesOnToTheForm) {
  resources.Override("templates/GdprPopup.json", std::nullopt);
  LaunchUntilNotice();
  Tap("AcceptButton");
  FinishLaunch();
  ExpectShared(1, 1, 1);
}

TEST_F(ConsentTest, WithoutALoadingScreenTheFlowGoesOnToTheForm) {
  SetServices(R"({"consentRequired": true})");
  BeginLaunch();
  Shown("LoadingScreen").name("Other");
  RunFor(1);
  EXPECT_THAT(log.errors(), Contains("[Gdpr] loadingScreenObject is null!"));
  EXPECT_TRUE(IsShown("ConsentForm"));
}

TEST(DmaParametersTest, FollowFromTheFirstFourPurposes) {
  PreferenceStore preferences;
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
