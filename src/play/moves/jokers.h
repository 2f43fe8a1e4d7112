// A joker lies on any card and takes any card. It leaves play once it has been covered and is
// uncovered again.
#pragma once

#include "ecs/logic.h"

namespace tessera {

namespace CardExtensions {

// Puts a joker on the first column, if there is one. Earlier moves can no longer be undone.
void AddJokerCard(Context& context);

}  // namespace CardExtensions

class RemoveJokerLogic final : public ReactiveLogic {
 public:
  explicit RemoveJokerLogic(Context& context) : ReactiveLogic(context, Query::Covered.Removed()) {}

 private:
  bool Accept(const Entity& card) override;
  void Handle(std::span<Entity* const> jokers) override;
};

}  // namespace tessera
