// Which pile a released card is meant for. It reaches one by covering more than a fifth of itself.
#pragma once

#include <vector>

#include "ecs/context.h"

namespace tessera::CardExtensions {

// 0 for one and the same entity, and for one without a place or a size.
float CalculateCoverArea(const Entity& a, const Entity& b);
// As a fraction of the dropped card's own area.
float CalculateCoverPercentage(const Entity& dropped, const Entity& target);

// What a card is dropped on: the column's top card, or the column itself when it is empty.
const Entity& GetLastTableauIntersectionEntity(Context& context, const Entity& column);
bool IsDropPossibleInTableau(Context& context, const Entity& from, const Entity& to);

struct TableauIntersection {
  // The best covered of the columns that take the card, or null.
  Entity* column = nullptr;
  // When none takes it: the last column that it reaches, or null.
  Entity* tryingToDropOnTableauEntity = nullptr;
};

// Leaves out the card's own column.
TableauIntersection FindIntersectionWithTableau(Context& context, const Entity& card);

struct FoundationCardIntersection {
  Entity* entity;
  float coverPercent;
};

// The slots that the card reaches, the best covered first.
std::vector<FoundationCardIntersection> FindAllIntersectionWithFoundationsPrioritized(
    Context& context, const Entity& card);

// The best covered slot that would take the card alone, or null. The game judges whole runs
// instead.
Entity* FindIntersectionWithFoundationOld(Context& context, const Entity& card);

}  // namespace tessera::CardExtensions
