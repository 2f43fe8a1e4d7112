// The game's random generator, giving saved cards. The same seed and settings give the same deal.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "levels/alternatives/saved_cards/cards_layout.h"
#include "levels/deal/layout_generator_random.h"

namespace tessera::LayoutGeneratorRandom2 {

using tessera::EstimateTotalCards;
using tessera::ExtractStockCardIds;
using tessera::ExtractTableauCardIds;
using tessera::ExtractWasteCardIds;

struct Options {
  std::optional<int> Seed;
  bool EnsureAtLeastOneTopCategoryCard = true;
  float CategoryCardPreferUpperHalf = 0.75f;
  int ReservedCategoryCardsMax = LayoutGeneratorRandom::kNoReservationLimit;
  bool InitialBackSide = true;
  // Asked once for each category and each word, in id order. Without them an id is the index.
  std::function<std::string(int category)> CategoryIdProvider;
  std::function<std::string(int category, int word)> WordIdProvider;
};

CardsLayout Generate(std::span<const int> tableauHeights, std::span<const int> categoryWordCounts,
                     const Options& opt = {});

}  // namespace tessera::LayoutGeneratorRandom2
