/*
 * Builds the fixed opening table of the tutorial from card names. Positions in two constant tables
 * serve as ids: a word's position gives its own id, its category and its place within that
 * category. The deal is written out pile by pile; each name becomes a card record, and the
 * finished list goes to the level dealer. The functions that turn names into ids read the same
 * tables, so they agree with the dealt cards.
 */
#include "levels/tutorial_deal.h"

#include <algorithm>
#include <array>
#include <optional>

#include "levels/level_dealer.h"

namespace tessera::LevelExtensions {
namespace {

constexpr int kUnlimitedMoves = -1;
constexpr int kWordsPerCategory = 5;

// A category's position is also the id of its picture.
constexpr std::array<std::string_view, 4> kCategories{"Transport", "Games", "Seasons", "Days"};
// One row of `kWordsPerCategory` for each category, in the order of `kCategories`. Moving a word
// changes its id, and a row of another length would shift every later word into the wrong
// category.
constexpr std::array<std::string_view, kCategories.size() * kWordsPerCategory> kWords{
    "Bus",    "Train",   "Airplane",  "Ship",     "",  //
    "Chess",  "Domino",  "Puzzle",    "Cards",    "",  //
    "Winter", "Summer",  "Autumn",    "Spring",   "",  //
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};

std::optional<int> Find(std::span<const std::string_view> names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? std::nullopt : std::optional<int>(found - names.begin());
}

std::string IdOrName(std::optional<int> id, std::string_view name) {
  return id ? std::to_string(*id) : std::string(name);
}

// With both indexes left at `kNone` the card goes to the stock.
struct Place {
  int tableauIndex = kNone;
  int foundationIndex = kNone;
};

// A category's name stands for its category card.
void AddWord(std::vector<CardSavedata>& cards, std::string_view name, int index, Place place) {
  // "Monday" is at 15, so its word id is "15" and 15 / 5 = 3 makes its category "Days", id "3".
  // "Days" itself is not found here, which marks it as a category card.
  const std::optional<int> word = Find(kWords, name);
  const bool isOnFoundation = place.foundationIndex != kNone;
  cards.push_back({.wordId = CorrectTutorialWordId(name),
                   .imageId = "",
                   .categoryId = CorrectTutorialCategiryId(
                       word ? kCategories[*word / kWordsPerCategory] : name),
                   .index = index,
                   .isBackSide = !isOnFoundation,
                   .isInStock = !isOnFoundation && place.tableauIndex == kNone,
                   .isCategory = !word,
                   .foundationIndex = place.foundationIndex,
                   .tableauIndex = place.tableauIndex,
                   .isCovered = isOnFoundation && !word,
                   .cardIndexInCategory = GetTutorialCardIndexInCategory(name)});
}

}  // namespace

std::shared_ptr<LevelSavedata> CreateWorldSavedataWordsForTutorial2() {
  std::vector<CardSavedata> cards;
  const auto addPile = [&cards](Place place, std::initializer_list<std::string_view> bottomToTop) {
    // The index starts again at 0 for each pile, so the order of the names is the order of the
    // cards.
    for (int index = 0; const auto name : bottomToTop) AddWord(cards, name, index++, place);
  };
  addPile({}, {"Chess", "Days", "Airplane"});
  addPile({.foundationIndex = 0}, {"Transport", "Bus", "Train", "Ship"});
  addPile({.tableauIndex = 0}, {"Thursday", "Wednesday", "Tuesday", "Monday"});
  addPile({.tableauIndex = 1}, {"Summer", "Friday", "Domino", "Winter", "Seasons"});
  addPile({.tableauIndex = 2}, {"Cards", "Spring", "Puzzle", "Games", "Autumn"});
  return LevelDealer::CreateLevelSavedata(kTutorialLevelId, std::move(cards), kUnlimitedMoves);
}

std::string CorrectTutorialWordId(std::string_view word) {
  return IdOrName(Find(kWords, word), word);
}

std::string CorrectTutorialCategiryId(std::string_view category) {
  return IdOrName(Find(kCategories, category), category);
}

// "Autumn" is at 12, and 12 % 5 = 2. A category's name gives 0, the same as the first word of its
// row.
int GetTutorialCardIndexInCategory(std::string_view word) {
  return Find(kWords, word).value_or(0) % kWordsPerCategory;
}

}  // namespace tessera::LevelExtensions
