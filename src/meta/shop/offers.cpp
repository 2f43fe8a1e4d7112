/*
 * Turns catalogue products into offers at start-up, gives them views in the shop screen, and
 * decides through the hidden flag which of them the player sees. The two initialize reactions
 * derive that flag from the bought ids and the no-ads state, and later claims change it directly.
 * The products must exist beforehand, because offers are looked up by their id and not created
 * here.
 */
#include "meta/shop/offers.h"

#include <algorithm>
#include <array>

#include "app/config/shop_config.h"
#include "app/savedata/savedata.h"
#include "app/util/debug.h"
#include "meta/rewards/claim_logic.h"
#include "meta/rewards/reward_extensions.h"
#include "meta/shop/shop.h"
#include "services/ads/no_ads.h"

namespace tessera {
namespace {

// A purchase of any one of these ids counts for the whole group of no-ads offers.
constexpr std::array kNoAdsProductIds{100, 110};

Query Offers() { return Query::AllOf(Query::Offer, Query::OfferType, Query::IapId); }

bool IsOffer(const Entity& entity, OfferType type) {
  // The query is checked first, so the offer type is read only from an entity that has one.
  return Offers().Passes(entity) && entity.offerType().Value == type;
}

bool IsRegularPack(const Entity& entity) { return IsOffer(entity, OfferType::RegularPack); }

bool IsNoAdsOffer(const Entity& entity) {
  return IsOffer(entity, OfferType::NoAdsOnly) || IsOffer(entity, OfferType::NoAdsPack);
}

bool WasBought(Context& context, int iapId) {
  return std::ranges::count(context.iapSavedata().Value->boughtIapIds, iapId) > 0;
}

// Null for a type without a template.
const char* PrefabOf(OfferType type) {
  switch (type) {
    case OfferType::NoAdsOnly: return "NoAdsOnlyOfferView";
    case OfferType::NoAdsPack: return "NoAdsPackOfferView";
    case OfferType::RegularPack: return "RegularPackOfferView";
  }
  return nullptr;
}

class OfferInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    for (const OfferConfig& offer : OrEmpty(_context.shopConfig().Value).Offers) {
      Entity* product = _context.GetEntityWithIapId(offer.IapId);
      // An offer whose product is not in the catalogue is left out, and the rest are still set up.
      if (!product) continue;
      product->isOffer(true);
      product->SetOfferType(offer.OfferType);
      product->SetIndex(offer.Order);
      RewardExtensions::SetRewards(_context, *product, offer.Rewards);
    }
  }
};

class OfferSetViewLogic final : public ShopViewSetupLogicBase {
 public:
  using ShopViewSetupLogicBase::ShopViewSetupLogicBase;

 private:
  void SetView(const IShopView& shop) override {
    for (Entity* offer : OffersInOrder()) {
      const OfferType type = offer->offerType().Value;
      if (const char* prefab = PrefabOf(type)) {
        AddItemView(*offer, prefab, shop.offersParentTransform());
      } else {
        // The offer keeps its entity but gets no view, and the loop goes on with the next one.
        Debug::Error("[OfferSetViewSystem] Prefab for offer type {0} not found!", EnumName(type));
      }
    }
  }

  // Ties keep the order of the catalogue.
  std::vector<Entity*> OffersInOrder() const {
    std::vector<Entity*> offers = _products.GetEntities();
    // The selection holds every product, coin bundles included, so the others are removed from
    // this copy.
    std::erase_if(offers, [](const Entity* product) { return !Offers().Passes(*product); });
    std::ranges::stable_sort(offers, {}, [](const Entity* offer) {
      // An offer without an index sorts as 0. Offers A, B and C with the orders 2, 0 and 2 come
      // out as B, A, C.
      return offer->hasIndex() ? offer->index().Value : 0;
    });
    return offers;
  }

  const Selection& _products = _context.Select(Query::IapId);
};

class RegularPackOfferInitializeLogic final : public ReactiveLogic {
 public:
  explicit RegularPackOfferInitializeLogic(Context& context)
      : ReactiveLogic(context, Query::Offer) {}

 private:
  bool Accept(const Entity& offer) override { return IsRegularPack(offer); }

  void Handle(std::span<Entity* const> packs) override {
    for (Entity* pack : packs) {
      // A pack is shown only if both hold: it was not bought before, and no-ads is active.
      pack->isHidden(WasBought(_context, pack->iapId().Value) ||
                     !NoAdsExtensions::IsNoAdsActive(_context));
    }
  }
};

class RegularPackOfferClaimLogic final : public ClaimLogic {
 public:
  explicit RegularPackOfferClaimLogic(Context& context) : ClaimLogic(context, Offers()) {}

 private:
  void Grant(Entity& offer) override {
    // Claims of no-ads offers arrive here too and are ignored. Other regular packs keep their
    // state.
    if (IsRegularPack(offer)) offer.isHidden(true);
  }
};

class NoAdsOfferInitializeLogic final : public ReactiveLogic {
 public:
  explicit NoAdsOfferInitializeLogic(Context& context) : ReactiveLogic(context, Query::Offer) {}

 private:
  bool Accept(const Entity& offer) override { return IsNoAdsOffer(offer); }

  void Handle(std::span<Entity* const> offers) override {
    const bool wasBought =
        std::ranges::any_of(kNoAdsProductIds, [this](int id) { return WasBought(_context, id); });
    // Each condition covers a case the other misses: a saved purchase hides the offers even when
    // no-ads is no longer active, and active no-ads hides them even when no such purchase is
    // saved.
    if (!wasBought && !NoAdsExtensions::IsNoAdsActive(_context)) return;
    for (Entity* offer : offers) offer->isHidden(true);
  }
};

class NoAdsOfferClaimLogic final : public ClaimLogic {
 public:
  explicit NoAdsOfferClaimLogic(Context& context) : ClaimLogic(context, Offers()) {}

 private:
  // One claim swaps the two groups: all no-ads offers disappear, not just the claimed one, and the
  // regular packs that were not bought appear.
  void Grant(Entity& claimed) override {
    if (!IsNoAdsOffer(claimed)) return;
    for (Entity* offer : _offers.GetEntities()) {
      if (IsNoAdsOffer(*offer)) {
        offer->isHidden(true);
      } else if (IsRegularPack(*offer) && !WasBought(_context, offer->iapId().Value)) {
        // The no-ads flag is not consulted, so the result does not depend on whether it has been
        // updated yet.
        offer->isHidden(false);
      }
    }
  }

  const Selection& _offers = _context.Select(Query::Offer);
};

}  // namespace

OfferFeature::OfferFeature(Context& context) {
  Add<OfferInitializeLogic>(context);
  Add<OfferSetViewLogic>(context);
  Add<RegularPackOfferInitializeLogic>(context);
  Add<RegularPackOfferClaimLogic>(context);
  Add<NoAdsOfferInitializeLogic>(context);
  Add<NoAdsOfferClaimLogic>(context);
}

}  // namespace tessera
