// What becomes of released cards. The three logics judge every drop, in this order and without
// asking one another, so a foundation wins over a column that would also take the cards.
#pragma once

#include "ecs/logic.h"
#include "play/cards/card_queries.h"

namespace tessera {

// Sees the cards that were released in this frame, while there is a move left to make.
class DropLogic : public ReactiveLogic {
 public:
  explicit DropLogic(Context& context) : ReactiveLogic(context, Query::Drag.Removed()) {}

 private:
  bool Accept(const Entity& card) final;
};

// A column takes a run onto a card of its category, onto a joker, or when it is empty.
class DropCardOnTableauLogic final : public DropLogic {
 public:
  using DropLogic::DropLogic;

 private:
  void Handle(std::span<Entity* const> cards) override;
  void MoveToTableau(const Entity& column, const Entities& run);
};

// A category card opens an empty slot, which then takes the other cards of that category.
class DropCardOnFoundationLogic final : public DropLogic {
 public:
  using DropLogic::DropLogic;

 private:
  void Handle(std::span<Entity* const> cards) override;
  bool TryDropTo(const Entity& slot, const Entities& moved);
  void MoveToFoundation(const Entity& slot, const Entities& moved);
};

// A refused drop sends each card back to where it was picked up.
class WrongMoveLogic final : public ReactiveLogic {
 public:
  explicit WrongMoveLogic(Context& context) : ReactiveLogic(context, Query::Drag.Removed()) {}

 private:
  bool Accept(const Entity& card) override;
  void Handle(std::span<Entity* const> cards) override;
};

}  // namespace tessera
