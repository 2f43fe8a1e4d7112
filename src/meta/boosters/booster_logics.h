// What the three boosters have in common. Each logic here serves the one booster it is made for.
#pragma once

#include <string_view>

#include "app/economy/item_types.h"
#include "ecs/logic.h"
#include "meta/coins/coins.h"

namespace tessera {

// With the saved count. The booster is its own reward for an ad: claiming it adds one unit.
Entity& CreateBooster(Context& context, std::string_view name, BoosterType type,
                      std::string_view adPlacement);

// Takes the first way that is open: an owned unit, coins, an ad. The last is logged as `caller`.
void UseOrObtain(Entity& booster, std::string_view caller);

// Reacts to a component being set on the booster.
class BoosterLogic : public ReactiveLogic {
 protected:
  BoosterLogic(Context& context, const Query& trigger, BoosterType type)
      : ReactiveLogic(context, trigger), _type(type) {}

 private:
  virtual void HandleBooster(Entity& booster) = 0;

  bool Accept(const Entity& entity) final;
  void Handle(std::span<Entity* const> boosters) final { HandleBooster(*boosters.front()); }

  BoosterType _type;
};

class BoosterUseLogic final : public BoosterLogic {
 public:
  BoosterUseLogic(Context& context, BoosterType type) : BoosterLogic(context, Query::Use, type) {}

 private:
  void HandleBooster(Entity& booster) override;
};

class BoosterSavedataLogic final : public BoosterLogic {
 public:
  BoosterSavedataLogic(Context& context, BoosterType type)
      : BoosterLogic(context, Query::AmountOwned, type) {}

 private:
  void HandleBooster(Entity& booster) override;
};

class BoosterBoughtLogic final : public BoughtLogic {
 public:
  BoosterBoughtLogic(Context& context, const Query& booster) : BoughtLogic(context, booster) {}

 private:
  void Deliver(Entity& booster) override;
};

}  // namespace tessera
