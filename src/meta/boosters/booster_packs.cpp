/*
 * Turns the shop config's booster packs into entities and puts them up for sale. Each entity
 * carries both a coin price and a booster reward, so the general buying logic can charge for it
 * and set `Bought`, which is turned into `Claim` here for the reward logic to pay out. The views
 * are made apart from the entities, by one setup logic for each booster type.
 */
#include "meta/boosters/booster_packs.h"

#include "app/config/shop_config.h"
#include "app/util/debug.h"
#include "ecs/idle_logic.h"
#include "meta/coins/coins.h"
#include "meta/rewards/reward_extensions.h"
#include "meta/shop/shop.h"

namespace tessera {
namespace {

class BoosterPackViewInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    int index = 0;
    for (const BoosterPackData& data : OrEmpty(_context.shopConfig().Value).BoosterPacks) {
      Entity& pack = _context.CreateEntity("BoosterPack " + EnumName(data.Type));
      pack.isBoosterPack(true);
      // Numbers the packs in config order over all types together, so the third entry gets 2
      // whatever its type.
      pack.SetIndex(index++);
      RewardExtensions::MakeBoosterReward(pack, data.Type, data.Amount);
      SetCoinPrice(pack, data.CoinPrice);
    }
  }
};

class BoosterPackViewSetupLogic final : public ShopViewSetupLogicBase {
 public:
  BoosterPackViewSetupLogic(Context& context, BoosterType type, const char* prefab)
      : ShopViewSetupLogicBase(context), _type(type), _prefab(prefab) {}

 private:
  void SetView(const IShopView& shop) override {
    for (Entity* pack : _packs.GetEntities()) {
      // The selection holds the packs of all types, and each instance of this logic shows just its
      // own. A type with no instance added in `BoosterPackFeature` would have entities but no
      // view.
      if (pack->boosterType().Value != _type) continue;
      AddItemView(*pack, _prefab, shop.boosterPacksParentTransform());
    }
  }

  BoosterType _type;
  std::string _prefab;
  const Selection& _packs = _context.Select(Query::BoosterPack);
};

class BoosterPackBoughtLogic final : public BoughtLogic {
 public:
  explicit BoosterPackBoughtLogic(Context& context)
      : BoughtLogic(context, Query::AllOf(Query::BoosterPack, Query::BoosterReward)) {}

 private:
  void Deliver(Entity& pack) override {
    Debug::Log("booster bought {}", pack.name());
    // The pack is itself the reward entity, so its own `Claim` is what `BoosterRewardLogic` reacts
    // to.
    pack.isClaim(true);
  }
};

class CoinsBoosterInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override { _context.CreateEntity("CoinsBooster"); }
};

using CoinsBoosterUseLogic = IdleReactiveLogic;

}  // namespace

BoosterPackFeature::BoosterPackFeature(Context& context) {
  Add<BoosterPackViewInitializeLogic>(context);
  Add<BoosterPackViewSetupLogic>(context, BoosterType::Hint, "BoosterPackView");
  Add<BoosterPackViewSetupLogic>(context, BoosterType::Undo, "BoosterPackView");
  Add<BoosterPackViewSetupLogic>(context, BoosterType::Joker, "JokerBoosterPackView");
  Add<BoosterPackBoughtLogic>(context);
}

CoinsBoosterFeature::CoinsBoosterFeature(Context& context) {
  Add<CoinsBoosterInitializeLogic>(context);
  Add<CoinsBoosterUseLogic>(context, Query::TryUse);
}

}  // namespace tessera
