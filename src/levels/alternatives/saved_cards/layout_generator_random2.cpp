/*
 * Deals with `LayoutGeneratorRandom`, builds a saved card for each placement in id order, and lets
 * `PutCards` set the places from the deal's piles.
 */
#include "levels/alternatives/saved_cards/layout_generator_random2.h"

namespace tessera::LayoutGeneratorRandom2 {
namespace {

std::string DefaultCategoryId(int category) { return std::to_string(category); }
std::string DefaultWordId(int /*category*/, int word) { return std::to_string(word); }

}  // namespace

CardsLayout Generate(std::span<const int> tableauHeights, std::span<const int> categoryWordCounts,
                     const Options& opt) {
  const LayoutResult deal = LayoutGeneratorRandom::Generate(
      tableauHeights, categoryWordCounts, opt.Seed, opt.EnsureAtLeastOneTopCategoryCard,
      opt.CategoryCardPreferUpperHalf, opt.ReservedCategoryCardsMax);
  const auto categoryIdOf = opt.CategoryIdProvider ? opt.CategoryIdProvider : DefaultCategoryId;
  const auto wordIdOf = opt.WordIdProvider ? opt.WordIdProvider : DefaultWordId;

  CardsLayout layout;
  for (const CardPlacement& placement : deal.Placements) {
    CardSavedata card{.isBackSide = opt.InitialBackSide, .isCategory = placement.IsCategory};
    if (placement.IsCategory) {
      card.categoryId = categoryIdOf(placement.CategoryIndex);
    } else {
      // A category card must come before its words in `Placements`: each word copies the category
      // id of the card before it, so the provider is not asked again for every word.
      card.categoryId = layout.cards.back().categoryId;
      card.wordId = wordIdOf(placement.CategoryIndex, placement.WordIndex);
    }
    layout.cards.push_back(std::move(card));
  }
  // Relies on each card having been appended at the position that equals its id.
  PutCards(layout, deal);
  return layout;
}

}  // namespace tessera::LayoutGeneratorRandom2
