/*
 * Builds numbered candidates and returns the first that the solver clears; if the plain ones fail,
 * a second round remixes new ones before asking again. A `Candidate` gives some categories a
 * column, places their category cards and kept words there, and plugs the holes from a pool of the
 * other cards. What the pool has left becomes the stock. The steps of `Build` depend on their
 * order, since each one reads the piles and slots that the earlier ones left.
 */
#include "levels/alternatives/generators/layout_generator_difficulty.h"

#include <algorithm>
#include <cstdint>

#include "levels/alternatives/difficulty.h"
#include "levels/alternatives/generators/deal_grid.h"
#include "levels/deal/layout_smart_mixer.h"
#include "levels/solver/solvability.h"

namespace tessera::LayoutGeneratorDifficulty {
namespace {

constexpr std::uint32_t kCandidateSeedStep = 0x6B43A9B5;
constexpr std::uint32_t kRemixSeedStep = 0x9E3779B9;

bool Contains(const Pile& pile, int id) { return std::ranges::find(pile, id) != pile.end(); }

// Builds one deal. Some categories own a column; the others are "homeless".
class Candidate {
 public:
  // Keeps a reference to the generator, which must outlive the candidate. `Build` uses up the grid
  // and the piles, so it is meant for one call.
  Candidate(DealGrid grid, float difficulty, engine::Random& rng)
      : _grid(std::move(grid)),
        _difficulty(difficulty),
        _rng(rng),
        _columnOf(_grid.categoryCount(), kNone),
        _keptWords(_grid.categoryCount()) {}

  LayoutResult Build() {
    AssignColumns();
    for (int category = 0; category < _grid.categoryCount(); ++category) Distribute(category);

    // The slots run from the lowest up and the pool is dealt from its front, so at low difficulty
    // overflowing kept words sink to the bottom first and homeless category cards tend to be left
    // for the stock.
    std::vector<Slot> slots = _grid.EmptySlotsLowestFirst();
    PartialShuffle(slots, _difficulty, _rng);
    Pile pool;
    for (Pile* part : {&_keptOverflow, &_looseWords, &_homelessWords, &_homelessCategoryCards}) {
      AppendShuffled(pool, *part);
    }
    PartialShuffle(pool, _difficulty, _rng);
    return _grid.Assemble(OrderStock(_grid.Fill(slots, pool)));
  }

 private:
  void AssignColumns() {
    const std::vector<int> order = ShuffledIndexes(_grid.categoryCount(), _rng);
    for (int column = 0; column < std::min(_grid.columnCount(), _grid.categoryCount()); ++column) {
      // A column of height 0 leaves its category homeless, so `Distribute` can count on at least
      // one slot in an owned column.
      if (_grid.height(column) > 0) _columnOf[order[column]] = column;
    }
  }

  void Distribute(int category) {
    const Pile words = _grid.ShuffledWords(category, _rng);
    // With 8 words and difficulty 0.25, 6 words are kept and 2 become loose.
    const int keep = RoundHalfAway(static_cast<float>(words.size()) * (1 - _difficulty));
    const std::span kept = std::span(words).first(keep);
    const int column = _columnOf[category];
    if (column == kNone) {
      // This only notes which words belong with the card. All the words still enter the pool, and
      // `OrderStock` later reunites those that reach the stock.
      Append(_keptWords[category], kept);
      Append(_homelessWords, words);
      _homelessCategoryCards.push_back(_grid.categoryCard(category));
      return;
    }
    // The deepest place allowed for the category card: height 9 at difficulty 0.5 gives 4, so the
    // depth is drawn from 0 to 4. Slots above the card stay open for the pool.
    const int maxDepth =
        RoundHalfToEven(_difficulty * static_cast<float>(_grid.height(column) - 1));
    const int depth = maxDepth > 0 ? _rng.Next(maxDepth + 1) : 0;
    _grid.Place(_grid.categoryCard(category), _grid.AtDepth(column, depth));
    // Kept words lie directly beneath their card; those that do not fit go to the pool.
    Append(_keptOverflow, _grid.FillDownwards(column, depth + 1, kept));
    Append(_looseWords, std::span(words).subspan(keep));
  }

  // From the top, each homeless category card is drawn just before the words it kept.
  Pile OrderStock(const Pile& cards) {
    // Each card must enter the stock exactly once. A kept word whose category card is also here
    // joins none of these piles, because the loop over `categoryCards` adds it.
    Pile own, rest, categoryCards;
    for (const int id : cards) {
      const int category = _grid.card(id).CategoryIndex;
      if (_columnOf[category] != kNone) {
        own.push_back(id);
      } else if (_grid.card(id).IsCategory) {
        categoryCards.push_back(id);
      } else if (!Contains(_keptWords[category], id) ||
                 !Contains(cards, _grid.categoryCard(category))) {
        rest.push_back(id);
      }
    }

    Pile stock;
    AppendShuffled(stock, own);
    AppendShuffled(stock, rest);
    _rng.Shuffle(categoryCards);
    for (const int id : categoryCards) {
      Pile& kept = _keptWords[_grid.card(id).CategoryIndex];
      // Kept words that went to plug a hole are dropped, or they would be dealt twice.
      std::erase_if(kept, [&](int word) { return !Contains(cards, word); });
      AppendShuffled(stock, kept);
      // The back of the stock is drawn first, so the card goes in after its words.
      stock.push_back(id);
    }
    PartialShuffle(stock, _difficulty, _rng);
    return stock;
  }

  void AppendShuffled(Pile& pile, Pile& cards) {
    _rng.Shuffle(cards);
    Append(pile, cards);
  }

  // Declared first, because the initializers of `_columnOf` and `_keptWords` read its category
  // count.
  DealGrid _grid;
  float _difficulty;
  engine::Random& _rng;
  std::vector<int> _columnOf;
  std::vector<Pile> _keptWords;  // of the homeless categories
  Pile _keptOverflow, _looseWords, _homelessWords, _homelessCategoryCards;
};

}  // namespace

LayoutResult BuildLayout(std::span<const int> tableauHeights,
                         std::span<const int> categoryWordCounts, float difficulty,
                         engine::Random& rng) {
  return Candidate({tableauHeights, categoryWordCounts}, ClampDifficulty(difficulty), rng).Build();
}

Result Generate(std::span<const int> tableauHeights, std::span<const int> categoryWordCounts,
                const Options& options) {
  ValidateDealArguments(tableauHeights, categoryWordCounts);
  const auto baseSeed = static_cast<std::uint32_t>(
      options.Seed ? *options.Seed : engine::Entropy::Current().NextBits());
  const auto attempts = static_cast<std::uint32_t>(std::max(0, options.MaxAttempts));
  const int budget =
      Truncate(static_cast<float>(options.MovesLimit) * options.MovesLimitMultiplier);

  const auto build = [&](std::uint32_t number) {
    // Each candidate has a generator of its own, so its deal depends on the base seed and its
    // number, not on the tries before it. Number 0 uses the base seed itself, and unsigned
    // arithmetic lets the product wrap.
    engine::Random rng = CreateRng(static_cast<int>(baseSeed ^ (number * kCandidateSeedStep)));
    return BuildLayout(tableauHeights, categoryWordCounts, options.Difficulty, rng);
  };
  const auto isSolvable = [&](const LayoutResult& layout) {
    return LayoutSolvabilitySolverFinal::IsSolvable(layout, categoryWordCounts, budget,
                                                    options.SolverBeamWidth, options.SolverMaxNodes,
                                                    options.SolverTimeLimitSeconds)
        .has_value();
  };

  for (std::uint32_t i = 0; i < attempts; ++i) {
    if (LayoutResult layout = build(i); isSolvable(layout)) return {std::move(layout)};
  }

  LayoutSmartMixer::Options remix{.VisibleCategoryCardsOnTop = 1,
                                  .MaxRunSameCategoryInStock = 2,
                                  .WindowSize = 14,
                                  .Attempts = 40,
                                  .GreedyStepLimit = budget};
  Result fallback{.usedFallback = true};
  for (std::uint32_t i = 0; i < attempts; ++i) {
    // The numbers do not overlap: with 5 attempts the plain deals use 0 to 4, the deals to remix 5
    // to 9, and the remixes 10 to 14.
    remix.Seed = static_cast<int>(baseSeed ^ ((2 * attempts + i) * kRemixSeedStep));
    LayoutResult mixed =
        LayoutSmartMixer::MixToGreedySolvable(build(attempts + i), categoryWordCounts, remix)
            .layout;
    if (isSolvable(mixed)) return {std::move(mixed), true};
    // Reached only when the solver did not clear the deal; the first such deal is kept in case
    // none is cleared.
    if (!fallback.layout) fallback.layout = std::move(mixed);
  }
  return fallback;
}

}  // namespace tessera::LayoutGeneratorDifficulty
