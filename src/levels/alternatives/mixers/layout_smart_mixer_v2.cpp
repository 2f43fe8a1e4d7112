/*
 * Mixes a deal at a given difficulty by blending each limit between an easy value and the one in
 * the options. `MixOnce` shuffles the cards into a pile for each category, puts category cards on
 * column tops, slides some of their own words beneath, and leaves the rest to the shared
 * `DealTableau` and `DealStock`. These steps draw on the same `perCat` piles, so their order
 * matters.
 */
#include "levels/alternatives/mixers/layout_smart_mixer_v2.h"

#include <algorithm>

#include "levels/alternatives/difficulty.h"

namespace tessera::LayoutSmartMixerV2 {
namespace {

using LayoutSmartMixer::kSmallestTableauWindow;
using LayoutSmartMixer::kTableauMaxRun;

constexpr float kEasyWindow = 4;
// Beyond the largest word count, so that an easy run is never cut.
constexpr float kEasyRunSlack = 3;

float Lerp(float a, float b, float t) { return (b - a) * t + a; }

// An easy value of 4 and a hard one of 14 give 9 at difficulty 0.5. The result is at least 1, even
// for a setting of 0.
int Blend(float easy, int hard, float difficulty) {
  return std::max(1, RoundHalfToEven(Lerp(easy, static_cast<float>(hard), difficulty)));
}

// Cards leave a pile from its end.
void DealCategoryCardFirst(const LayoutResult& input, Pile& pile) {
  const auto card =
      std::ranges::find_if(pile, [&](int id) { return input.Placements[id].IsCategory; });
  // The other cards keep their order: 5, C, 3, 7 becomes 5, 3, 7, C.
  if (card != pile.end()) std::rotate(card, card + 1, pile.end());
}

void StackWordsBeneath(Pile& top, Pile& words, int count) {
  // Takes no more words than there are, and removes them from `words` so that they are not dealt
  // twice.
  const auto first = words.end() - std::clamp(count, 0, static_cast<int>(words.size()));
  top.insert(top.begin(), first, words.end());
  words.erase(first, words.end());
}

}  // namespace

Mix MixToGreedySolvable(const LayoutResult& input, std::span<const int> categoryWordCounts,
                        const Options& opt) {
  const std::vector<int> heights = ColumnHeights(input);
  return LayoutSmartMixer::MixToGreedySolvable(
      input, categoryWordCounts, opt,
      [&](engine::Random& rng) { return MixOnce(input, heights, categoryWordCounts, rng, opt); });
}

LayoutResult MixOnce(const LayoutResult& input, std::span<const int> tableauHeights,
                     std::span<const int> categoryWordCounts, engine::Random& rng,
                     const Options& opt) {
  const float difficulty = ClampDifficulty(opt.Difficulty);
  const float ease = 1 - difficulty;
  std::vector<Pile> perCat =
      LayoutSmartMixer::ShuffleByCategory(input, static_cast<int>(categoryWordCounts.size()), rng);
  if (difficulty < 1) {
    for (Pile& pile : perCat) DealCategoryCardFirst(input, pile);
  }

  // `ease` stands in for the difficulty here, so the option holds at difficulty 1 and the column
  // count at 0: an option of 2 with 6 columns gives 4 at 0.5.
  const int visible = Blend(static_cast<float>(opt.VisibleCategoryCardsOnTop),
                            static_cast<int>(tableauHeights.size()), ease);
  std::vector<Pile> tops =
      LayoutSmartMixer::TakeTopCards(input, tableauHeights, perCat, visible, rng);
  for (int column = 0; column < std::ssize(tops); ++column) {
    if (tops[column].empty()) continue;
    const int category = input.Placements[tops[column].back()].CategoryIndex;
    const int wanted = RoundHalfToEven(ease * static_cast<float>(categoryWordCounts[category]));
    // One place stays free for the top card. At difficulty 0.25, 8 words make 6 wanted, but a
    // column of 4 takes only 3.
    StackWordsBeneath(tops[column], perCat[category], std::min(wanted, tableauHeights[column] - 1));
  }

  int mostWords = 0;
  for (const int words : categoryWordCounts) mostWords = std::max(mostWords, words);
  const float easyRun = static_cast<float>(mostWords) + kEasyRunSlack;
  const int tableauRun = Blend(easyRun, kTableauMaxRun, difficulty);
  const int stockRun = Blend(easyRun, opt.MaxRunSameCategoryInStock, difficulty);
  const int window = Blend(kEasyWindow, opt.WindowSize, difficulty);
  // The tableau's window has a floor of its own, which moves from 4 to `kSmallestTableauWindow` as
  // the difficulty rises.
  const int tableauWindow =
      std::max(window, Truncate(Lerp(kEasyWindow, kSmallestTableauWindow, difficulty)));

  LayoutResult layout = LayoutSmartMixer::DealTableau(
      input, tableauHeights, tops, {perCat, input, rng, tableauRun, tableauWindow});
  LayoutSmartMixer::DealStock(layout, {perCat, input, rng, stockRun, window});
  return layout;
}

}  // namespace tessera::LayoutSmartMixerV2
