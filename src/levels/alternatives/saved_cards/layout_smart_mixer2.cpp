/*
 * Lets the shared mixer and greedy playout work on saved cards. `NumberedCards` gives the
 * categories numbers, `LayoutSmartMixer` deals the cards as plain ids, and `PutCards` writes the
 * result into a copy, so the input stays as it was. A card's id is its position in `cards` all the
 * way, so no step may reorder them.
 */
#include "levels/alternatives/saved_cards/layout_smart_mixer2.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/util/debug.h"

namespace tessera {

// Waste and foundation cards are in `Placements` but in no pile. Unlike mixing, this accepts cards
// without a category id and plays them as one category.
GreedySolvabilityCheck::Playout GreedySolvabilityCheck_CardsLayout::TrySolveGreedy(
    const CardsLayout& layout, int stepLimit) {
  const NumberedCards cards(layout);
  const LayoutResult deal{cards.undealt.Placements,
                          ExtractTableauCardIds(layout, InferTableauCols(layout)),
                          ExtractStockCardIds(layout)};
  return GreedySolvabilityCheck::TrySolveGreedy(deal, cards.wordCounts, stepLimit);
}

namespace LayoutSmartMixer2 {
namespace {

// The check comes before the numbering because `NumberedCards` would put all cards without an id
// into one category, and the mixer would then treat them as belonging together.
NumberedCards NumberCategories(const CardsLayout& input) {
  for (int id = 0; id < std::ssize(input.cards); ++id) {
    if (input.cards[id].categoryId.value_or("").empty()) {
      throw LayoutError(fmt::format("card {} has null/empty categoryId", id));
    }
  }
  return NumberedCards(input);
}

LayoutResult Redeal(const NumberedCards& cards, std::span<const int> heights, engine::Random& rng,
                    const Options& opt) {
  LayoutResult deal = LayoutSmartMixer::MixOnce(cards.undealt, heights, cards.wordCounts, rng,
                                                opt.VisibleCategoryCardsOnTop,
                                                opt.MaxRunSameCategoryInStock, opt.WindowSize);
  // Saved cards cannot tell of empty columns at the end, so those bring no foundations.
  while (!deal.Tableau.empty() && deal.Tableau.back().empty()) deal.Tableau.pop_back();
  // `InferTableauCols` reports at least one column, so one is kept to match. Columns of 3, 0, 2
  // and 0 cards end as three, since the empty one in the middle stays.
  if (deal.Tableau.empty()) deal.Tableau.emplace_back();
  return deal;
}

// `PutCards` clears the waste and foundation marks of the cards it places, so cards from there
// come back into play.
CardsLayout Rearranged(const CardsLayout& input, const LayoutResult& deal) {
  CardsLayout layout = DeepClone(input);
  PutCards(layout, deal);
  ValidateAllCardsUsed(layout, static_cast<int>(deal.Tableau.size()));
  return layout;
}

}  // namespace

Mix MixToGreedySolvable(const CardsLayout& input, const Options& opt) {
  const NumberedCards cards = NumberCategories(input);
  const std::vector<int> heights = InferTableauHeights(input, opt.TableauColumns);
  // The attempts work on numbers and share one set of heights; only the best deal is written back
  // to saved cards.
  const LayoutSmartMixer::Mix best = LayoutSmartMixer::MixToGreedySolvable(
      cards.undealt, cards.wordCounts, opt,
      [&](engine::Random& rng) { return Redeal(cards, heights, rng, opt); });
  return {Rearranged(input, best.layout), best.greedySteps, best.greedySolved};
}

CardsLayout MixOnce(const CardsLayout& input, std::span<const int> tableauHeights,
                    engine::Random& rng, const Options& opt) {
  return Rearranged(input, Redeal(NumberCategories(input), tableauHeights, rng, opt));
}

std::vector<int> InferTableauHeights(const CardsLayout& input, std::optional<int> forcedCols) {
  if (forcedCols && *forcedCols <= 0) return {};
  std::vector<int> heights(forcedCols.value_or(1));
  for (const CardSavedata& card : input.cards) {
    if (card.tableauIndex < 0) continue;
    // With 4 forced columns, a card whose `tableauIndex` is 5 still makes them 6.
    if (card.tableauIndex >= std::ssize(heights)) heights.resize(card.tableauIndex + 1);
    // A lone card at index 3 gives a height of 4.
    heights[card.tableauIndex] = std::max(heights[card.tableauIndex], card.index + 1);
  }
  return heights;
}

CardsLayout DeepClone(const CardsLayout& input) {
  CardsLayout clone;
  clone.cards.reserve(input.cards.size());
  for (const CardSavedata& card : input.cards) {
    // Fields that are not named here take their defaults, so a new field that a remix should carry
    // has to be added to this list.
    clone.cards.push_back({.wordId = card.wordId,
                           .categoryId = card.categoryId,
                           .index = card.index,
                           .isBackSide = card.isBackSide,
                           .isInWaste = card.isInWaste,
                           .isInStock = card.isInStock,
                           .isCategory = card.isCategory,
                           .foundationIndex = card.foundationIndex,
                           .tableauIndex = card.tableauIndex});
  }
  return clone;
}

void ValidateAllCardsUsed(const CardsLayout& layout, int tableauCols) {
  for (int id = 0; id < std::ssize(layout.cards); ++id) {
    const CardSavedata& card = layout.cards[id];
    const bool inTableau = card.tableauIndex >= 0;
    const bool onFoundation = card.foundationIndex >= 0;
    // Each flag adds 0 or 1: a card that is nowhere gives 0, and one in both the stock and a
    // column gives 2.
    if (const int places = inTableau + card.isInStock + card.isInWaste + onFoundation;
        places != 1) {
      throw LayoutError(
          fmt::format("Card {} must belong to exactly 1 place, got membership={} "
                      "(tableau={}, stock={}, waste={}, foundation={})",
                      id, places, BoolText(inTableau), BoolText(card.isInStock),
                      BoolText(card.isInWaste), BoolText(onFoundation)));
    }
    if (inTableau && card.tableauIndex >= tableauCols) {
      throw LayoutError(fmt::format("Card {} has bad tableauIndex={}, cols={}", id,
                                    card.tableauIndex, tableauCols));
    }
    if (inTableau && card.index < 0) {
      throw LayoutError(fmt::format("Card {} has negative tableau index(pos)={}", id, card.index));
    }
    if (card.isInStock && card.index < 0) {
      throw LayoutError(fmt::format("Card {} has negative stock index={}", id, card.index));
    }
  }
}

void NormalizeStockIndexes(CardsLayout& layout) {
  int index = 0;
  // The ids are gathered once, before the first index changes. Indexes 2, 5 and 9 become 0, 1 and
  // 2, and cards with equal indexes are numbered in id order.
  for (const int id : ExtractStockCardIds(layout)) layout.cards[id].index = index++;
}

}  // namespace LayoutSmartMixer2

}  // namespace tessera
