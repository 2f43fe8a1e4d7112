/*
 * Builds the shop's entities from the configuration at start-up and records purchases. The
 * catalogue comes first, with one entity for each entry; bundles and offers then find their entity
 * by id and add their own components to it, so the catalogue logic has to stay first in
 * ShopFeature. Coins given for an ad have entities of their own, outside the catalogue. A claimed
 * product goes into the saved list with a request to write, and the end of the claim requests
 * another.
 */
#include "meta/shop/shop.h"

#include "app/config/shop_config.h"
#include "app/savedata/savedata.h"
#include "app/util/collections.h"
#include "app/util/debug.h"
#include "meta/rewards/claim_logic.h"
#include "meta/rewards/reward_extensions.h"
#include "meta/shop/offers.h"

namespace tessera {
namespace {

class IapIdInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    if (!_context.hasIapsConfig() || !_context.iapsConfig().Value) {
      // Without the catalogue there are no product entities, so the bundles and offers that look
      // for them skip their entries as well.
      return Debug::Error("[IapId] entities are not created! The IapIdsConfig is invalid!");
    }
    for (const IapConfigData& product : _context.iapsConfig().Value->IapConfigData) {
      _context.CreateEntity(std::to_string(product.Id)).SetIapId(product.Id);
      Debug::Log("[IapId] entity created Id: {0}", product.Id);
    }
  }
};

class InstantCoinsInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    int index = 0;
    for (const InstantCoinsData& data : OrEmpty(_context.shopConfig().Value).InstantCoins) {
      Entity& item = _context.CreateEntity("Entity");
      item.isInstantCoins(true);
      // The index counts from 0 in configuration order, separately from that of the bundles.
      item.SetIndex(index++);
      item.SetAdPlacement(data.AdPlacement);
      RewardExtensions::MakeCurrencyReward(item, CurrencyType::Coins, data.Amount);
    }
  }
};

class CoinBundleInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    const auto& bundles = OrEmpty(_context.shopConfig().Value).CoinBundles;
    for (int index = 0; index < std::ssize(bundles); ++index) {
      Entity* product = _context.GetEntityWithIapId(bundles[index].IapId);
      // The index is the place in the configuration, so a skipped bundle leaves a gap: if the
      // second of three has no product, the others get 0 and 2.
      if (!product) continue;
      product->isCoinBundle(true);
      product->SetIndex(index);
      RewardExtensions::MakeCurrencyReward(*product, CurrencyType::Coins, bundles[index].Amount);
    }
  }
};

// Serves both kinds of coin item: the query chooses the entities and the prefab their view, and
// both kinds end up under the same parent.
class CoinItemsViewSetupLogic final : public ShopViewSetupLogicBase {
 public:
  CoinItemsViewSetupLogic(Context& context, const Query& items, const char* prefab)
      : ShopViewSetupLogicBase(context), _items(context.Select(items)), _prefab(prefab) {}

 private:
  void SetView(const IShopView& shop) override {
    for (Entity* item : _items.GetEntities()) {
      AddItemView(*item, _prefab, shop.coinBundlesParentTransform());
    }
  }

  const Selection& _items;
  std::string _prefab;
};

class InstantCoinsFeature final : public Feature {
 public:
  explicit InstantCoinsFeature(Context& context) {
    Add<InstantCoinsInitializeLogic>(context);
    Add<CoinItemsViewSetupLogic>(context, Query::InstantCoins, "InstantCoinsView");
  }
};

class CoinBundleFeature final : public Feature {
 public:
  explicit CoinBundleFeature(Context& context) {
    Add<CoinBundleInitializeLogic>(context);
    Add<CoinItemsViewSetupLogic>(context, Query::CoinBundle, "CoinBundleView");
  }
};

class IapSavedataLogic final : public ClaimLogic {
 public:
  explicit IapSavedataLogic(Context& context) : ClaimLogic(context, Query::IapId) {}

 private:
  void Grant(Entity& product) override {
    // The offers read this list to decide what to hide, at start-up and again when a no-ads offer
    // is claimed. The id goes in before the write is requested, so that the write includes it.
    ListExtensions::AddUnique(_context.iapSavedata().Value->boughtIapIds, product.iapId().Value);
    _context.isSavedataWrite(true);
  }
};

// A product's coins and boosters reach the saved game in the frame after its claim. Without this
// second write, a crash would leave it claimed and its rewards lost.
class IapRewardsSavedataLogic final : public ReactiveLogic {
 public:
  explicit IapRewardsSavedataLogic(Context& context)
      : ReactiveLogic(context, Query::Claim.Removed()) {}

 private:
  // Claims also end on entities that are not products, and those request no write here.
  bool Accept(const Entity& entity) override { return entity.hasIapId(); }
  void Handle(std::span<Entity* const>) override { _context.isSavedataWrite(true); }
};

}  // namespace

ShopFeature::ShopFeature(Context& context) {
  Add<IapIdInitializeLogic>(context);
  Add<InstantCoinsFeature>(context);
  Add<CoinBundleFeature>(context);
  Add<OfferFeature>(context);
}

IapFeature::IapFeature(Context& context) {
  Add<IapSavedataLogic>(context);
  Add<IapRewardsSavedataLogic>(context);
}

}  // namespace tessera
