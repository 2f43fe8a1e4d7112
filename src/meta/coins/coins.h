// The coin entity holds the balance in its `Amount`. Anything with a `Price` is kept marked
// `Affordable`; `TryBuy` pays for it and leaves `Bought` for the item's own feature to deliver.
#pragma once

#include "ecs/logic.h"

namespace tessera {

void SetCoinPrice(Entity& item, double price);

class CurrencyFeature final : public Feature {
 public:
  explicit CurrencyFeature(Context& context);
};

class BuyFeature final : public Feature {
 public:
  explicit BuyFeature(Context& context);
};

// The base of the logics that deliver one kind of item, a frame after it was paid for.
class BoughtLogic : public ReactiveLogic {
 protected:
  // `items` says what an entity must carry besides `Bought`.
  BoughtLogic(Context& context, const Query& items)
      : ReactiveLogic(context, {Query::Price, Query::Bought}), _items(items) {}

 private:
  virtual void Deliver(Entity& item) = 0;

  bool Accept(const Entity& item) final;
  void Handle(std::span<Entity* const> items) final;

  Query _items;
};

}  // namespace tessera
