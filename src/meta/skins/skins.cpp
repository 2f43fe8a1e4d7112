/*
 * Creates an entity for each configured card skin from the saved state and moves it on through
 * reactions. The lock and availability are separate: a level lifts the lock, while a claim or
 * having no ads left to watch makes the skin available, even under a lock. Ownership is saved once
 * a skin is both available and unlocked, and the badges follow from the same two flags. Selecting
 * or claiming an available skin replaces the current record and then the saved choice.
 */
#include "meta/skins/skins.h"

#include <algorithm>

#include "app/config/skins_config.h"
#include "app/economy/item_types.h"
#include "app/features/features.h"
#include "app/savedata/savedata.h"
#include "app/util/debug.h"
#include "meta/screen_setup_logic.h"
#include "meta/unlocks/unlocks.h"
#include "meta/view_interfaces.h"
#include "services/ads/ad_requests.h"

namespace tessera {
namespace {

// Returns a reference, so changes made through it go straight into the saved data held by the
// context.
CardSkinsSavedata& SavedSkins(Context& context) { return context.skinsSavedata().Value->cardSkins; }

bool IsSavedAsOwned(Context& context, const std::string& name) {
  return std::ranges::count(SavedSkins(context).availableSkins, name) > 0;
}

bool IsSkin(const Entity& entity) { return entity.isCardSkinItem() && entity.hasSkinName(); }

class CardSkinFeatureInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    // SavedSkins reads from this component, so it has to be set before the skin entities are
    // created.
    _context.SetSkinsSavedata(_context.gameSavedata().Value->skins);
    MakeFeatureLockedUntil(_context.CreateEntity("CardSkins Feature"), Features::CardSkins,
                           kFirstLevelAfterTutorial);
  }
};

class CardSkinItemsInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    const auto& skins = OrEmpty(_context.skinsConfig().Value).CardSkins;
    Debug::Log("[CardSkinItemsInitializeLogic] CardSkins count: {}", skins.size());
    for (const CardSkinData& data : skins) CreateSkin(data);
  }

 private:
  void CreateSkin(const CardSkinData& data) {
    // Ownership and the saved choice are matched by name. Renaming a skin in the configuration
    // would make it count as not owned.
    const bool isOwned = IsSavedAsOwned(_context, data.Name);
    Entity& skin = _context.CreateEntity("Card Skin Item " + data.Name);
    skin.SetSkinName(data.Name);
    skin.isCardSkinItem(true);
    skin.isAvailable(isOwned);
    skin.isLocked(!isOwned);
    skin.isSkinReward(true);
    skin.SetSkinType(SkinType::CardBackside);
    skin.isSelect(data.Name == SavedSkins(_context).selectedSkinName);
    // A skin that is off sale still gets an entity, so a saved choice of it still applies, but the
    // screen shows no view for it, even to an owner.
    skin.isInvisible(data.RemovedFromSale);

    // An owned skin carries no level or ad condition, so raising its level in the configuration
    // does not lock it again.
    if (isOwned || data.RemovedFromSale) return;
    // A level of 1 or less means no condition. A skin set to 1 is unlocked as soon as it is
    // created, while one set to 5 waits for UnlockedByLevel.
    if (data.LevelToUnlock > 1) skin.SetLevelToUnlock(data.LevelToUnlock);
    if (data.AdsWatchCountToUnlock > 0) {
      skin.SetAdPlacement(data.AdPlacement);
      skin.SetAdWatchCountRequired(data.AdsWatchCountToUnlock);
    }
  }
};

// A skin that is saved as owned starts unlocked, so it is not saved while it waits for its level.
class CardSkinAvailableSavedataLogic final : public ReactiveLogic {
 public:
  explicit CardSkinAvailableSavedataLogic(Context& context)
      : ReactiveLogic(context, {Query::Available, Query::Locked.Removed()}) {}

 private:
  bool Accept(const Entity& skin) override {
    return IsSkin(skin) && skin.isAvailable() && !skin.isLocked();
  }

  void Handle(std::span<Entity* const> skins) override {
    for (const Entity* skin : skins) {
      const std::string& name = skin->skinName().Value;
      // Skins loaded as owned pass Accept too, and this keeps them from being added a second time.
      if (IsSavedAsOwned(_context, name)) continue;
      SavedSkins(_context).availableSkins.push_back(name);
      // The choice of this skin was stored a frame ago, and is void without its ownership.
      if (skin->isSelected()) _context.isSavedataWrite(true);
    }
  }
};

class CardSkinsViewSetupLogic final : public ScreenSetupLogic<ISkinsView> {
 public:
  explicit CardSkinsViewSetupLogic(Context& context) : ScreenSetupLogic(context, "SkinsView") {}

 private:
  void SetView(const ISkinsView& screen) override {
    for (Entity* skin : _skins.GetEntities()) {
      if (skin->isInvisible()) continue;
      AddItemView(*skin, "CardSkinView", screen.cardSkinsParentTransform());
    }
  }

  const Selection& _skins = _context.Select(Query::CardSkinItem);
};

class CardSkinUnlockLogic final : public ReactiveLogic {
 public:
  explicit CardSkinUnlockLogic(Context& context)
      : ReactiveLogic(context, {Query::UnlockedByLevel, Query::CardSkinItem}) {}

 private:
  bool Accept(const Entity& skin) override {
    // The second trigger, CardSkinItem, is for skins without a level, which would otherwise wait
    // for an UnlockedByLevel that they do not need.
    return IsSkin(skin) && (skin.isUnlockedByLevel() || !skin.hasLevelToUnlock());
  }

  void Handle(std::span<Entity* const> skins) override {
    for (Entity* skin : skins) skin->isLocked(false);
  }
};

class CardSkinAvailableLogic final : public ReactiveLogic {
 public:
  explicit CardSkinAvailableLogic(Context& context)
      : ReactiveLogic(context, {Query::Claim, Query::CardSkinItem}) {}

 private:
  // A skin that is already available is not examined again, so this logic cannot take availability
  // away.
  bool Accept(const Entity& skin) override { return IsSkin(skin) && !skin.isAvailable(); }

  void Handle(std::span<Entity* const> skins) override {
    // A claim is enough whatever the ad count says. Without a claim the skin has just been
    // created, and it becomes available if no ads are left to watch.
    for (Entity* skin : skins) skin->isAvailable(skin->isClaim() || !NeedsAds(*skin));
  }

  // Ads from an earlier run count, in case that run ended before the ownership was stored.
  bool NeedsAds(const Entity& skin) const {
    if (!skin.hasAdWatchCountRequired() || !skin.hasAdPlacement()) return false;
    const AdPlacementSavedata* watched =
        FindWatchedAds(_context.adsSavedata().Value->adPlacements, skin.adPlacement().Value);
    // With 3 ads required, 2 watched still leaves the skin in need and 3 does not. A placement
    // without a saved record counts as no ads watched.
    return !watched || watched->watchedAdsCount < skin.adWatchCountRequired().Value;
  }
};

class CardSkinSelectOrClaimLogic final : public ReactiveLogic {
 public:
  explicit CardSkinSelectOrClaimLogic(Context& context)
      : ReactiveLogic(context, {Query::Select, Query::Claim}) {}

 private:
  // A claimed skin must be available before it can be selected, which is why
  // CardSkinAvailableLogic is added ahead of this logic.
  bool Accept(const Entity& skin) override { return IsSkin(skin) && skin.isAvailable(); }

  void Handle(std::span<Entity* const> skins) override {
    // One card back is in use at a time, so only the first skin of a batch is taken.
    Entity& skin = *skins.front();
    Debug::BrightLog("try to select: {}", skin.skinName().Value);
    const Shared<const CardSkinData> record = RecordOrFirst(skin.skinName().Value);
    Debug::BrightLog("selected: {}", record->Name);

    // The old selection is cleared before the new one is set. In the reverse order the new skin
    // would be in the selection too and would lose its flag again.
    for (Entity* previous : _selected.GetEntities()) previous->isSelected(false);
    skin.isSelected(true);
    _context.SetCardSkin(record);
  }

  // A name that is not in the configuration gives the first record. The result shares ownership of
  // the whole configuration and points into it, so the record stays valid for as long as the
  // pointer is held.
  Shared<const CardSkinData> RecordOrFirst(const std::string& name) const {
    const Shared<const ISkinsConfig>& config = _context.skinsConfig().Value;
    const auto& records = OrEmpty(config).CardSkins;
    const auto record = std::ranges::find(records, name, &CardSkinData::Name);
    return {config, record != records.end() ? &*record : &records.at(0)};
  }

  const Selection& _selected = _context.Select(Query::AllOf(Query::CardSkinItem, Query::Selected));
};

class CardSkinSelectedSavedataLogic final : public ReactiveLogic {
 public:
  explicit CardSkinSelectedSavedataLogic(Context& context)
      : ReactiveLogic(context, Query::Selected) {}

 private:
  bool Accept(const Entity& skin) override { return IsSkin(skin) && skin.isSelected(); }

  void Handle(std::span<Entity* const> skins) override {
    const std::string& name = skins.front()->skinName().Value;
    // CreateSkin compares this name at the next start to select the skin again.
    SavedSkins(_context).selectedSkinName = name;
    Debug::BrightLog("[CardSkinSelectedSavedataLogic] Skin saved:{}", name);
    _context.isSavedataWrite(true);
  }
};

// A badge marks each skin that an ad would give the player now.
class CardSkinItemNotificationLogic final : public ReactiveLogic {
 public:
  explicit CardSkinItemNotificationLogic(Context& context)
      : ReactiveLogic(context, {Query::Locked.SetOrRemoved(), Query::Available.SetOrRemoved()}) {}

 private:
  bool Accept(const Entity& skin) override { return IsSkin(skin); }

  void Handle(std::span<Entity* const> skins) override {
    for (Entity* skin : skins) skin->isNotification(!skin->isLocked() && !skin->isAvailable());
  }
};

class CardSkinFeatureNotificationLogic final : public ReactiveLogic {
 public:
  explicit CardSkinFeatureNotificationLogic(Context& context)
      : ReactiveLogic(context, Query::Notification.SetOrRemoved()) {}

 private:
  // The feature's entity receives a Notification below as well. The check keeps that change from
  // setting off this logic again.
  bool Accept(const Entity& skin) override { return IsSkin(skin); }

  void Handle(std::span<Entity* const>) override {
    Entity* feature = FeatureExtensions::GetFeatureEntity(_context, Features::CardSkins);
    if (!feature) {
      return Debug::Error("[CardSkinFeatureNotificationLogic] CardSkins feature is not found!");
    }
    // The answer comes from all badged skins and not from the changed ones: losing one badge of
    // two keeps the feature's badge, and losing the last removes it.
    feature->isNotification(!_badged.entities().empty());
  }

  const Selection& _badged =
      _context.Select(Query::AllOf(Query::CardSkinItem, Query::Notification));
};

}  // namespace

SkinFeature::SkinFeature(Context& context) {
  Add<CardSkinFeatureInitializeLogic>(context);
  Add<CardSkinItemsInitializeLogic>(context);
  Add<CardSkinAvailableSavedataLogic>(context);
  Add<FeatureUnlockLogic>(context, Features::CardSkins);
  Add<CardSkinsViewSetupLogic>(context);
  Add<CardSkinUnlockLogic>(context);
  Add<CardSkinAvailableLogic>(context);
  Add<CardSkinSelectOrClaimLogic>(context);
  Add<CardSkinSelectedSavedataLogic>(context);
  Add<CardSkinItemNotificationLogic>(context);
  Add<CardSkinFeatureNotificationLogic>(context);
}

}  // namespace tessera
