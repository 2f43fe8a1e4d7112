/*
 * Follows ad requests made by entities in the launched game, from the request flag to the result,
 * the saved watch count and the reports. A requester entity carries the placement and the flag,
 * and the outcome lands on that same entity. A rewarded requester gets a result with or without a
 * claim, while an interstitial requester is destroyed when its request ends. Time has to be
 * advanced with Step() or RunFor() for this to happen.
 */
#include "services/services_fixture.h"

namespace tessera {
namespace {

using testing::Contains;
using testing::StartsWith;

class AdRequestsTest : public ServicesFixture {
 protected:
  Handle<Entity> Requester() {
    Entity& entity = context().CreateEntity("Requester");
    entity.SetAdPlacement("Test");
    return &entity;
  }

  Handle<Entity> RequestReward(Handle<Entity> requester) {
    requester->isRequestReward(true);
    // Reads the claim flag at the moment the result arrives, so claims gets one entry for each
    // result and none for a request that is dropped.
    requester->OnRewardedAdResult(
        {kForever, [this, requester] { claims.push_back(requester->isClaim()); }});
    return requester;
  }

  Handle<Entity> RequestInterstitial() {
    const Handle<Entity> requester = Requester();
    requester->isRequestInterstitial(true);
    return requester;
  }

  int WatchedCount() {
    for (const AdPlacementSavedata& record : context().adsSavedata().Value->adPlacements) {
      if (record.name == "Test") return record.watchedAdsCount;
    }
    return 0;
  }

  void ExpectRequestsToEndUnwatched() {
    const Handle<Entity> rewarded = RequestReward(Requester());
    const Handle<Entity> interstitial = RequestInterstitial();
    Step(3);
    EXPECT_EQ(claims, std::vector{false});
    EXPECT_FALSE(rewarded->isRequestReward() || context().isRewardedAdPlaying());
    // The handle turns false once the entity it points to is destroyed.
    EXPECT_FALSE(interstitial || context().isInterstitialAdPlaying());
  }

  // For each result, whether it came with a claim.
  std::vector<bool> claims;
};

TEST_F(AdRequestsTest, OnlyAWatchedAdIsClaimedAndCounted) {
  Launch();
  for (const double secondsWatched : {3.5, 1.0, 3.5}) {
    const Handle<Entity> requester = RequestReward(Requester());
    // An ad left after 1 second earns no claim, while 3.5 seconds do, so two of the three rounds
    // count. All three are still reported.
    RunFor(secondsWatched);
    if (IsShown("CloseAdButton")) Tap("CloseAdButton");
    Step(2);
    EXPECT_FALSE(requester->isRequestReward());
  }
  EXPECT_EQ(claims, (std::vector{true, false, true}));
  EXPECT_EQ(WatchedCount(), 2);

  const auto reports = TakeReports();
  EXPECT_THAT(
      reports,
      Contains("analytics advertisement adv_type=Rewarded placement=Test no_ads=0").Times(3));
  EXPECT_THAT(reports, Contains(StartsWith("attribution k2zvm8 ")).Times(3));
  EXPECT_THAT(reports, Contains(StartsWith("attribution ad_revenue")).Times(3));
}

TEST_F(AdRequestsTest, OneRewardedRequestIsServedAtATime) {
  Launch();
  RequestReward(Requester());
  const Handle<Entity> second = RequestReward(Requester());
  Step();
  const Handle<Entity> third = RequestReward(Requester());
  Step();
  EXPECT_FALSE(second->isRequestReward() || third->isRequestReward());
  // Twice the 3.5 seconds that earn a claim, enough for a second ad to show up in claims if a
  // request had been queued.
  RunFor(7);
  EXPECT_EQ(claims, std::vector{true});
}

TEST_F(AdRequestsTest, AResultLandsOnlyOnARequesterThatStillPlays) {
  Launch();
  const Handle<Entity> destroyed = RequestReward(Requester());
  Step();
  destroyed->Destroy();
  // This one reuses the destroyed entity's object, and its own ad ends a second later.
  const Handle<Entity> successor = Requester();
  RunFor(1);
  RequestReward(successor);
  RunFor(2.5);
  // The first ad has now had 3.5 seconds and the second 2.5, so the first one's end must not have
  // been taken for the successor's.
  EXPECT_TRUE(successor->isRewardedAdPlaying());

  successor->isRewardedAdPlaying(false);
  // Brings the second ad to 3.5 seconds, when its result would come if the requester still played.
  RunFor(1);
  EXPECT_TRUE(claims.empty());
  EXPECT_EQ(WatchedCount(), 0);

  // The same holds for an interstitial whose requester stopped playing it.
  const Handle<Entity> stopped = RequestInterstitial();
  RunFor(2);
  ASSERT_TRUE(stopped->isInterstitialAdPlaying());
  stopped->isInterstitialAdPlaying(false);
  Tap("CloseAdButton");
  Step(2);
  EXPECT_EQ(WatchedCount(), 0);
}

TEST_F(AdRequestsTest, TheFirstInterstitialRequestPlaysAndEndsWithItsEntity) {
  Launch();
  const Handle<Entity> first = RequestInterstitial();
  const Handle<Entity> second = RequestInterstitial();
  RunFor(2);
  EXPECT_TRUE(first->isInterstitialAdPlaying());
  EXPECT_FALSE(second->isRequestInterstitial());
  Tap("CloseAdButton");
  Step(2);
  EXPECT_FALSE(first);
  EXPECT_EQ(WatchedCount(), 1);
}

TEST_F(AdRequestsTest, WithNoFillTheGameStartsAndRequestsEnd) {
  SetServices(R"({"adsHaveNoFill": true})");
  Launch();
  EXPECT_FALSE(context().isRewardedAdReady() || context().isInterstitialAdReady() ||
               context().isBannerAdReady());
  ExpectRequestsToEndUnwatched();
}

TEST_F(AdRequestsTest, AnAdThatFailsToDisplayEndsItsRequest) {
  SetServices(R"({"adsFailOnDisplay": true})");
  Launch();
  EXPECT_TRUE(context().isRewardedAdReady() && context().isInterstitialAdReady() &&
              context().isBannerAdReady());
  // The ads did load this time, so a request gets as far as the display.
  ExpectRequestsToEndUnwatched();
}

}  // namespace
}  // namespace tessera
