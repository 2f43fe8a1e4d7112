// A tap on the stock turns its top card onto the waste. An empty stock takes the waste back.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class ClickOnStockLogic final : public ReactiveLogic {
 public:
  explicit ClickOnStockLogic(Context& context) : ReactiveLogic(context, Query::Click) {}

 private:
  bool Accept(const Entity& pile) override;
  void Handle(std::span<Entity* const> stocks) override;

  void TurnOntoWaste(Entity& card);
  void ReturnToStock(Entity& card);
};

}  // namespace tessera
