// The base of the logics that act on one kind of claimed item.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class ClaimLogic : public ReactiveLogic {
 protected:
  // `items` says what an entity must carry besides `Claim`.
  ClaimLogic(Context& context, const Query& items)
      : ReactiveLogic(context, Query::Claim), _items(items) {}

 private:
  virtual void Grant(Entity& item) = 0;

  bool Accept(const Entity& item) final { return item.isClaim() && _items.Passes(item); }

  void Handle(std::span<Entity* const> items) final {
    for (Entity* item : items) Grant(*item);
  }

  Query _items;
};

}  // namespace tessera
