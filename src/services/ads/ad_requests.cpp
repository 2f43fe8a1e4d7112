/*
 * Carries an ad request through flags on the entity that asked for it. The request logic either
 * raises the playing flag or drops the request; the show logic sees that flag and calls the ad
 * service, whose callback lowers it and leaves a result. The result logic then closes the request,
 * and the savedata logic counts the ad under its placement. Rewarded and interstitial ads follow
 * the same path with separate components, but only a rewarded result says whether the ad was
 * watched.
 */
#include "services/ads/ad_requests.h"

#include "app/savedata/savedata.h"
#include "app/util/debug.h"
#include "services/ads/ad_service.h"

namespace tessera {
namespace {

// An ad can be shown for an entity without AdPlacement, but both savedata logics refuse to count
// it.
std::string PlacementOf(const Entity& requester) {
  return requester.hasAdPlacement() ? requester.adPlacement().Value : "";
}

// The ads savedata is read without a check and has to be in place before the first result arrives.
void CountWatchedAds(Context& context, std::span<Entity* const> requesters) {
  for (const Entity* requester : requesters) {
    CountWatchedAd(context.adsSavedata().Value->adPlacements, PlacementOf(*requester));
  }
}

class RewardedAdRequestLogic final : public ReactiveLogic {
 public:
  explicit RewardedAdRequestLogic(Context& context)
      : ReactiveLogic(context, Query::RequestReward) {}

 private:
  bool Accept(const Entity& entity) override {
    return entity.isRequestReward() && !entity.isRewardedAdPlaying();
  }

  void Handle(std::span<Entity* const> requesters) override {
    for (Entity* requester : requesters) {
      // The context flag is read anew for each requester. When two ask in the same frame, the
      // first starts playing and so turns the second away.
      if (_context.isMaxSdkInitialized() && !_context.isRewardedAdPlaying()) {
        requester->isRewardedAdPlaying(true);
      } else {
        // A refused requester loses its request and gets no RewardedAdResult, so whoever waits for
        // the outcome has to watch the request too.
        requester->isRequestReward(false);
      }
    }
  }
};

class RewardedAdResultLogic final : public ReactiveLogic {
 public:
  explicit RewardedAdResultLogic(Context& context)
      : ReactiveLogic(context, Query::RewardedAdResult) {}

 private:
  bool Accept(const Entity& entity) override {
    return entity.isRequestReward() && entity.hasRewardedAdResult();
  }

  void Handle(std::span<Entity* const> requesters) override {
    for (Entity* requester : requesters) {
      // The request is closed whether or not the ad was watched. Claim follows only for a watched
      // one.
      requester->isRequestReward(false);
      if (!requester->rewardedAdResult().Value) continue;
      Debug::BrightLog("[RewardedAdResultLogic] Watched AdPlacement: {}", PlacementOf(*requester));
      requester->isClaim(true);
    }
  }
};

class RewardedAdShowLogic final : public ReactiveLogic {
 public:
  explicit RewardedAdShowLogic(Context& context)
      : ReactiveLogic(context, Query::RewardedAdPlaying) {}

 private:
  bool Accept(const Entity& entity) override { return entity.isRewardedAdPlaying(); }

  void Handle(std::span<Entity* const> playing) override {
    // The ad outlasts this call, so the callback keeps a handle that it can test, not a bare
    // pointer to an entity that may be gone by then.
    const engine::Handle requester = playing.front();
    _context.adService().Value->ShowRewarded(PlacementOf(*requester), [requester](bool watched) {
      // Also ignores a repeated callback: the first one has lowered the playing flag, so a second
      // cannot leave another result.
      if (!requester || !requester->isRewardedAdPlaying()) return;
      requester->isRewardedAdPlaying(false);
      requester->SetRewardedAdResult(watched);
    });
  }
};

class RewardedAdSavedataLogic final : public ReactiveLogic {
 public:
  explicit RewardedAdSavedataLogic(Context& context)
      : ReactiveLogic(context, Query::RewardedAdResult) {}

 private:
  bool Accept(const Entity& entity) override {
    // Claim is what tells a watched ad from one broken off, so the latter is not counted.
    return entity.isClaim() && entity.hasRewardedAdResult() && entity.hasAdPlacement();
  }

  void Handle(std::span<Entity* const> requesters) override {
    CountWatchedAds(_context, requesters);
  }
};

class InterstitialAdRequestLogic final : public ReactiveLogic {
 public:
  explicit InterstitialAdRequestLogic(Context& context)
      : ReactiveLogic(context, Query::RequestInterstitial) {}

 private:
  bool Accept(const Entity& entity) override {
    return entity.isRequestInterstitial() && !_context.isInterstitialAdPlaying();
  }

  void Handle(std::span<Entity* const> requesters) override {
    for (Entity* requester : requesters) {
      // Accept tested the playing flag before this batch raised it, so the batch itself must be
      // held to one ad. Of three requests in a frame the first plays and two are dropped; before
      // the SDK is initialized, all three are.
      if (_context.isMaxSdkInitialized() && requester == requesters.front()) {
        requester->isInterstitialAdPlaying(true);
      } else {
        requester->isRequestInterstitial(false);
      }
    }
  }
};

class InterstitialAdResultLogic final : public ReactiveLogic {
 public:
  explicit InterstitialAdResultLogic(Context& context)
      : ReactiveLogic(context, Query::InterstitialAdResult) {}

 private:
  bool Accept(const Entity& entity) override { return entity.isInterstitialAdResult(); }

  void Handle(std::span<Entity* const> requesters) override {
    for (Entity* requester : requesters) requester->isRequestInterstitial(false);
  }
};

class InterstitialAdShowLogic final : public ReactiveLogic {
 public:
  explicit InterstitialAdShowLogic(Context& context)
      : ReactiveLogic(context, Query::InterstitialAdPlaying) {}

 private:
  bool Accept(const Entity& entity) override { return entity.isInterstitialAdPlaying(); }

  void Handle(std::span<Entity* const> playing) override {
    const engine::Handle requester = playing.front();
    Debug::BrightLog("[ShowInterstitial] placement: {}", PlacementOf(*requester));
    _context.adService().Value->ShowInterstitial(PlacementOf(*requester), [requester] {
      // The same guard as for rewarded ads: a vanished entity or a second callback changes
      // nothing.
      if (!requester || !requester->isInterstitialAdPlaying()) return;
      requester->isInterstitialAdPlaying(false);
      requester->isInterstitialAdResult(true);
    });
  }
};

class InterstitialAdSavedataLogic final : public ReactiveLogic {
 public:
  explicit InterstitialAdSavedataLogic(Context& context)
      : ReactiveLogic(context, Query::InterstitialAdResult) {}

 private:
  bool Accept(const Entity& entity) override {
    // The result is a plain flag with no outcome to tell apart, so no Claim is asked for here.
    return entity.isInterstitialAdResult() && entity.hasAdPlacement();
  }

  void Handle(std::span<Entity* const> requesters) override {
    CountWatchedAds(_context, requesters);
  }
};

}  // namespace

AdPlacementSavedata* FindWatchedAds(std::vector<AdPlacementSavedata>& counts,
                                    const std::string& placement) {
  // Names are optional, so the placement is wrapped to compare like with like; a record without a
  // name does not match. The returned pointer leads into the vector and is lost when the vector
  // grows.
  const auto record =
      std::ranges::find(counts, std::optional(placement), &AdPlacementSavedata::name);
  return record == counts.end() ? nullptr : &*record;
}

void CountWatchedAd(std::vector<AdPlacementSavedata>& counts, const std::string& placement) {
  AdPlacementSavedata* record = FindWatchedAds(counts, placement);
  // The pointer is taken from the appended record itself, after any reallocation, and so is good
  // for the increment below.
  if (!record) record = &counts.emplace_back(AdPlacementSavedata{.name = placement});
  // Stops at the largest int, since going past it would be undefined behaviour.
  if (record->watchedAdsCount < std::numeric_limits<int>::max()) ++record->watchedAdsCount;
}

RewardedAdFeature::RewardedAdFeature(Context& context) {
  Add<RewardedAdRequestLogic>(context);
  Add<RewardedAdResultLogic>(context);
  Add<RewardedAdShowLogic>(context);
  // Has to come after RewardedAdResultLogic: both answer the same result, and this one looks for
  // the Claim that the other sets.
  Add<RewardedAdSavedataLogic>(context);
}

InterstitialAdFeature::InterstitialAdFeature(Context& context) {
  Add<InterstitialAdRequestLogic>(context);
  Add<InterstitialAdResultLogic>(context);
  Add<InterstitialAdShowLogic>(context);
  Add<InterstitialAdSavedataLogic>(context);
}

}  // namespace tessera
