// Other ways of keeping the piles in order. The game adds none of them.
#pragma once

#include "ecs/logic.h"

namespace tessera {

// Lays out only the columns that a card joined or left.
class TableauChangedLogic final : public ReactiveLogic {
 public:
  explicit TableauChangedLogic(Context& context);

 private:
  void Handle(std::span<Entity* const> cards) override;
};

// Lays out the waste without offering its top card.
class DragWasteCardLogic final : public ReactiveLogic {
 public:
  explicit DragWasteCardLogic(Context& context);

 private:
  void Handle(std::span<Entity* const> cards) override;
};

// Hides a card with `InvisibleWhenArrived` once it has reached its slot.
class InvisibleWhenArrivedInFoundationLogic final : public ReactiveLogic {
 public:
  explicit InvisibleWhenArrivedInFoundationLogic(Context& context);

 private:
  bool Accept(const Entity& card) override;
  void Handle(std::span<Entity* const> cards) override;
};

// Hides the cards that lie deep in the stock, the waste and the foundations.
class InvisibilityFeature final : public Feature {
 public:
  explicit InvisibilityFeature(Context& context);
};

}  // namespace tessera
