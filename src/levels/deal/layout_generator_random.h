// The generator behind every dealt level: a plain shuffle in which each column is promised at most
// one category card.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "levels/deal/layout.h"

namespace tessera::LayoutGeneratorRandom {

using tessera::CardPlacement;
using tessera::EstimateTotalCards;
using tessera::LayoutResult;

inline constexpr int kNoReservationLimit = -1;

// `categoryCardPreferUpperHalf` is the chance that a promised card lies in its column's upper half
// rather than anywhere in it.
LayoutResult Generate(std::span<const int> tableauHeights, std::span<const int> categoryWordCounts,
                      std::optional<int> seed, bool ensureAtLeastOneTopCategoryCard,
                      float categoryCardPreferUpperHalf, int reservedCategoryCardsMax);

// Describes a layout, sound or not, for diagnosis.
std::string DebugDump(const LayoutResult* layout, int maxListPerLine);

}  // namespace tessera::LayoutGeneratorRandom
