// Lays out the cards of one pile: where each lies, which is on top, and which can be grabbed. The
// cards of a pile that has no place yet get all of this but their positions.
#pragma once

#include <vector>

#include "play/cards/view_motion.h"

namespace tessera::CardExtensions {

// Where the newest waste cards show, from the oldest of them on. Empty until the stock has a place.
std::vector<Vec2> GetWastePositions(Context& context);

void UpdateStock(Context& context, const Entity& stock, Motion motion);
void UpdateWaste(Context& context, bool setLastDraggable, Motion motion);
void UpdateTableau(Context& context, const Entity& column, Motion motion);
void UpdateFoundation(Context& context, const Entity& slot, Motion motion);

void UpdateTopOfFoundation(Context& context, const Entity& slot);

}  // namespace tessera::CardExtensions
