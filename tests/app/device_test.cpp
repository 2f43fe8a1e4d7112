#include "app/config/app_config.h"
#include "app/config/audio_config.h"
#include "app/device/build_info.h"
#include "app/device/internet.h"
#include "app/device/screen_size.h"
#include "app/device/support.h"
#include "app/features/features.h"
#include "app/feedback/audio_extensions.h"
#include "app/feedback/feedback_features.h"
#include "app/feedback/haptic_extensions.h"
#include "app/shell_fixture.h"
#include "services/ads/ad_service.h"
#include "services/ads/safe_area.h"
#include "support/engine/loopback_server.h"

namespace tessera {
namespace {

using namespace testing;
using Sound = RecordingAudio::Sound;

class FeedbackTest : public ShellFixture {
 protected:
  // Adds the features but does not initialize them, so that a test can still change the saved game
  // or the configuration first.
  FeedbackTest() {
    context().SetSavedata(std::make_shared<Savedata>());
    context().SetAudioConfig(resources.Load<ScriptableAudioConfig>("AudioConfig"));
    logics->Add<AudioFeature>(context()).Add<HapticFeature>(context());
  }

  // Makes one request of either kind, then takes the single step in which both should be carried
  // out.
  void AskForBoth() {
    AudioExtensions::PlayWrongMove(context());
    HapticExtensions::HapticFeedback(context(), HapticType::HeavyImpact);
    Step();
  }
};

TEST_F(FeedbackTest, RequestsArePlayedInOrderAndLeaveNothingBehind) {
  logics->Initialize();
  AudioExtensions::Play(context(), context().audioConfig().Value->Reward, 0.5f);
  AskForBoth();
  // Both sounds are asked for before the one step, and have to come out in the order of asking,
  // with their own volumes.
  EXPECT_THAT(audio.played, ElementsAre(Sound{"Reward", 0.5f}, Sound{"WrongMove", 1}));
  EXPECT_THAT(application.pulses, SizeIs(1));

  // Counted after one full round: if the entities of a request were not removed, the second round
  // would raise the number.
  const std::size_t entityCount = context().GetEntities().size();
  AskForBoth();
  EXPECT_EQ(context().GetEntities().size(), entityCount);
}

TEST_F(FeedbackTest, TheSwitchesComeFromTheSavedGameAndGoBackIntoIt) {
  SettingsSavedata& settings = savedata().data.settings;
  // Set before Initialize, because the features are expected to take their switches from the saved
  // game when they start.
  settings.soundsEnabled = settings.hapticEnabled = false;
  logics->Initialize();
  AskForBoth();
  EXPECT_THAT(audio.played, IsEmpty());
  EXPECT_THAT(application.pulses, IsEmpty());

  context().isSoundsEnabled(true);
  context().isHapticEnabled(true);
  // Music goes the opposite way from the other two, so the saved settings show that the switches
  // are written back separately.
  context().isMusicEnabled(false);
  AskForBoth();
  // Exactly one sound: the request made while sounds were off must not be played late.
  EXPECT_THAT(audio.played, SizeIs(1));
  EXPECT_THAT(settings, FieldsAre(false, true, true));
}

TEST_F(FeedbackTest, WithoutItsConfigurationNoSoundIsAskedFor) {
  // Takes away the configuration that the fixture has set. Haptics do not depend on it, so the one
  // pulse is still expected.
  context().SetAudioConfig(nullptr);
  logics->Initialize();
  AskForBoth();
  AudioExtensions::PlayButtonClickSound(context());
  Step();
  EXPECT_THAT(audio.played, IsEmpty());
  EXPECT_THAT(application.pulses, SizeIs(1));
}

// An ad service of which only the banner height matters. Its other methods do nothing, and the
// callbacks handed to them are not called.
struct BannerOf150 final : IAdService {
  float bottomBannerHeight() const override { return 150; }
  void ShowRewarded(const std::string&, std::function<void(bool)>) override {}
  void ShowInterstitial(const std::string&, std::function<void()>) override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void Initialize(const IAdvertisingConfig&) override {}
};

using DeviceTest = ShellFixture;

TEST_F(DeviceTest, TheSafeAreaFollowsTheScreenAndMakesRoomForABanner) {
  logics->Add<ScreenSizeFeature>(context()).Add<SafeAreaFeature>(context()).Initialize();
  Step();
  EXPECT_FALSE(context().hasScreenSize());

  context().SetAdService(std::make_shared<BannerOf150>());
  FeatureExtensions::CreateFeatureEntity(context(), Features::Banner).isAvailable(true);
  screen.safeInsets({0, 100, 0, 100});
  // The insets leave 100 to 2300 of the 2400 height, and the banner raises the bottom to 100 + 150
  // = 250. The second size, 0 by 0, must leave these values as they are, which also rules out a
  // division by zero in the anchors.
  for (const Vec2i size : {Vec2i(1080, 2400), Vec2i(0)}) {
    screen.Resize(size);
    Step();
    EXPECT_EQ(context().safeArea().safeArea, (Rect{{0, 250}, {1080, 2300}}));
    EXPECT_EQ(context().safeArea().anchorMin, Vec2(0, 250.f / 2400));
    EXPECT_EQ(context().safeArea().anchorMax, Vec2(1, 2300.f / 2400));
  }

  // On a height of 300 the bottom would be at 250 and the top at 200. The height has to stop at 0
  // instead of becoming -50.
  screen.Resize({150, 300});
  Step();
  EXPECT_EQ(context().safeArea().safeArea.height(), 0);

  // Once the feature without ads is active, no room is kept for the banner, and the area is the
  // screen's own again.
  context().isNoAdsFeature(true);
  context().noAdsFeatureEntity()->isActive(true);
  Step();
  EXPECT_EQ(context().safeArea().safeArea, screen.safeArea());
}

TEST_F(DeviceTest, TheConnectionIsCheckedAtTheStartAndOnResume) {
  // The replies are meant for two checks in turn: 204 counts as connected, 502 as not connected,
  // though a server did answer.
  const LoopbackServer server({LoopbackServer::Reply("", 204), LoopbackServer::Reply("", 502)});
  Configure("InternetCheck", fmt::format(R"({{"Host": "{}"}})", server.url("")));
  logics->Add<InternetFeature>(context()).Initialize();
  EXPECT_TRUE(RunUntil([&] { return context().isInternetAvailable(); }));
  // A pause followed by its end makes the resume that should start the second check.
  context().isAppPaused(true);
  context().isAppPaused(false);
  EXPECT_TRUE(RunUntil([&] { return !context().isInternetAvailable(); }));
  // Two requests in all, so the pause itself must not have sent one.
  EXPECT_THAT(server.requests(), ElementsAre("HEAD /generate_204", "HEAD /generate_204"));
}

TEST_F(DeviceTest, TheSupportButtonOpensAnEscapedMailIfThereIsAnAddress) {
  Show("Mail", R"({"UiHostViewProxy": {}, "Image": {}, "HostButton": {},
                   "SupportButtonView": {"Button": "."}})");
  // Taps three times: with no configuration, with one that has no address, and with a complete
  // one. The first two should only log an error.
  context().SetSupportConfig(nullptr);
  Tap("Mail");
  context().SetSupportConfig(std::make_shared<ISupportConfig>());
  Tap("Mail");
  EXPECT_THAT(log.errors(),
              IsSupersetOf({"[Support] Config is not found!", "[Support] Email is not set!"}));

  context().SetSupportConfig(std::make_shared<ISupportConfig>("help@example.org"));
  Tap("Mail");
  // The list holds a single address, which also proves that the two earlier taps opened nothing.
  EXPECT_THAT(
      application.openedUrls,
      ElementsAre(AllOf(StartsWith("mailto:help@example.org?subject=Tessera&body=Please%20"),
                        HasSubstr("-%0ADevice%20Type%3A%20Headless%0A"))));
  // A plus sign is escaped as well as a space, and the ü becomes its two UTF-8 bytes, C3 and BC.
  EXPECT_EQ(SupportExtensions::FixedUrl("a+b &ü"), "a%2Bb%20%26%C3%BC");
}

TEST_F(DeviceTest, BuildResourcesThatCannotBeReadGiveNothing) {
  // A number with a decimal point is not taken as a build number, and the result is empty rather
  // than "4.2".
  resources.Override("text/BuildNumber", "4.2");
  EXPECT_EQ(BuildInfoExtensions::GetBuildNumberAsString(), "");

  // Keeps the real content, so that the last read can show that the same call succeeds once the
  // file is good again.
  const std::optional<std::string> shipped = resources.ReadFile("text/BuildInfo");
  // An array is well-formed JSON, but it holds no build information, so there must be no result.
  resources.Override("text/BuildInfo", "[]");
  EXPECT_FALSE(BuildInfoExtensions::GetBuildInfoDocket());
  resources.Override("text/BuildInfo", shipped);
  EXPECT_TRUE(BuildInfoExtensions::GetBuildInfoDocket());
  // Of the three reads, two of which fail, just one logs an error.
  EXPECT_THAT(log.errors(), ElementsAre("[BuildInfo] File not found!"));
}

}  // namespace
}  // namespace tessera
