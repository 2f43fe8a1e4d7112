/*
 * Writes a layout out as text for a person to read, and counts where its parts disagree. The
 * sections are appended in a fixed order to one string, which is handed over at the end. The
 * layout may be broken, so ids taken from piles are checked before they index anything, and faults
 * are counted where the validating functions would throw.
 */
#include <algorithm>
#include <numeric>
#include <ranges>

#include <fmt/format.h>

#include "levels/deal/layout_generator_random.h"

namespace tessera::LayoutGeneratorRandom {
namespace {

// Gathers the text of one dump. It keeps a reference to the layout, which must outlive it.
class Dump {
 public:
  Dump(const LayoutResult& layout, int maxPerLine) : _layout(layout), _maxPerLine(maxPerLine) {}

  // Callable only on a temporary, because it moves the text out and leaves nothing useful behind.
  std::string Write() && {
    Line("===== LAYOUT DEBUG DUMP =====");
    Totals();
    Placements();
    Piles();
    Categories();
    SanityChecks();
    Line("===== END DUMP =====");
    return std::move(_text);
  }

 private:
  template <class... Args>
  void Line(fmt::format_string<Args...> format, Args&&... args) {
    _text += fmt::format(format, std::forward<Args>(args)...) + '\n';
  }

  std::string List(const Pile& ids) const {
    // A negative limit shows no ids, and one beyond the end shows them all.
    const auto shown = std::clamp<std::ptrdiff_t>(_maxPerLine, 0, std::ssize(ids));
    // The number after the dots is the size of the whole list, not of the hidden rest: five ids
    // with a limit of 3 give "[4, 7, 1 ...(5)]".
    return fmt::format("[{}{}]", fmt::join(ids.begin(), ids.begin() + shown, ", "),
                       shown < std::ssize(ids) ? fmt::format(" ...({})", ids.size()) : "");
  }

  // Reverses before cutting, so a long pile shows the cards nearest its top.
  std::string ReversedList(const Pile& ids) const { return List({ids.rbegin(), ids.rend()}); }

  void Totals() {
    Line("TotalCards(Placements.Count): {}", _layout.Placements.size());
    Line("TableauColumns: {}", _layout.Tableau.size());
    Line("TableauSlotsUsed: {}",
         std::accumulate(_layout.Tableau.begin(), _layout.Tableau.end(), std::size_t{0},
                         [](std::size_t sum, const Pile& pile) { return sum + pile.size(); }));
    Line("StockCount: {}", _layout.Stock.size());
  }

  void Placements() {
    Line("---- Placements (per cardId) ----");
    for (int id = 0; const CardPlacement& card : _layout.Placements) {
      Line("id={} cat={} [{}] word={} tableau=({})", id++, card.CategoryIndex,
           card.IsCategory ? "CAT" : "WORD", card.WordIndex,
           card.TableauIndex < 0 ? "-" : fmt::format("{},{}", card.TableauIndex, card.TableauPos));
    }
  }

  void Piles() {
    Line("---- Tableau bottom->top (as stored) ----");
    for (int index = 0; const Pile& pile : _layout.Tableau)
      Line("Col {} : {}", index++, List(pile));
    Line("---- Tableau top->bottom ----");
    for (int index = 0; const Pile& pile : _layout.Tableau) {
      Line("Col {} : {}", index++, ReversedList(pile));
    }
    Line("---- Stock bottom->top (as stored; top = last?) ----");
    Line("Stock : {}", List(_layout.Stock));
    Line("---- Stock top->bottom ----");
    Line("Stock : {}", ReversedList(_layout.Stock));
  }

  // Groups cards by searching for their category index instead of indexing with it, so a negative
  // or huge index gets a group of its own. Groups appear in the order of their first card. If a
  // category has several category cards, the last one is shown; if it has none, -1.
  void Categories() {
    struct Category {
      int index;
      int card = kNone;
      Pile words;
    };
    std::vector<Category> categories;
    for (int id = 0; id < std::ssize(_layout.Placements); ++id) {
      const CardPlacement& card = _layout.Placements[id];
      auto found = std::ranges::find(categories, card.CategoryIndex, &Category::index);
      // `insert` returns an iterator to the new group, so `found` stays valid even when the vector
      // moves its elements.
      if (found == categories.end()) found = categories.insert(found, {card.CategoryIndex});
      if (card.IsCategory) {
        found->card = id;
      } else {
        found->words.push_back(id);
      }
    }
    Line("---- Category cards by category ----");
    for (const auto& [index, card, words] : categories) {
      Line("Cat {} : catCard={} words({})={}", index, card, words.size(), List(words));
    }
  }

  // Compares piles and placements in both directions. The walk over the columns finds cards whose
  // placement names another spot; the count of claims finds placements that no column bears out.
  void SanityChecks() {
    const auto& cards = _layout.Placements;
    std::vector<int> uses(cards.size());
    int outOfRange = 0;
    int mismatches = 0;
    const auto count = [&](int id) {
      const bool exists = id >= 0 && id < std::ssize(cards);
      // Only the chosen operand is evaluated, so `uses` is never indexed with an id that does not
      // exist.
      ++(exists ? uses[id] : outOfRange);
      return exists;
    };
    int confirmed = 0;
    for (int column = 0; column < std::ssize(_layout.Tableau); ++column) {
      const Pile& pile = _layout.Tableau[column];
      for (int position = 0; position < std::ssize(pile); ++position) {
        if (!count(pile[position])) continue;
        const CardPlacement& card = cards[pile[position]];
        // A placement names a single spot, so a card is confirmed at most once however often it
        // lies in the piles.
        ++(card.TableauIndex == column && card.TableauPos == position ? confirmed : mismatches);
      }
    }
    // The algorithm copies the lambda, but its captures are references, so the counts still arrive
    // here.
    std::ranges::for_each(_layout.Stock, count);
    const auto claimed =
        std::ranges::count_if(cards, [](const auto& card) { return card.TableauIndex >= 0; });

    Line("---- Sanity checks ----");
    Line("Check cards coverage: missing={}, duplicated={}, outOfRangeRefs={}",
         std::ranges::count(uses, 0), std::ranges::count_if(uses, [](int n) { return n > 1; }),
         outOfRange);
    Line("Check placements vs tableau: mismatches={}", mismatches);
    // Each confirmed card is also a claimed one, so this cannot go below zero. A card that claims
    // column 0 but lies only in column 2 counts once as a mismatch and once as a phantom.
    Line("Check phantom tableau placements: phantom={}", claimed - confirmed);
  }

  const LayoutResult& _layout;
  int _maxPerLine;
  std::string _text;
};

}  // namespace

std::string DebugDump(const LayoutResult* layout, int maxListPerLine) {
  return layout ? Dump(*layout, maxListPerLine).Write() : "<null layout>";
}

}  // namespace tessera::LayoutGeneratorRandom
