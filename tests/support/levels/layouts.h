// Layouts spelled out for tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/deal/layout.h"

namespace tessera {

struct SpelledLayout {
  LayoutResult layout;
  std::vector<int> counts;
};

// Piles read from the bottom to the top. A capital letter is a category card and a small one a word
// of that category.
inline SpelledLayout Spell(const std::vector<std::string>& columns, std::string_view stock = {}) {
  const auto categoryOf = [](char letter) { return (letter | ' ') - 'a'; };
  std::string letters(stock);
  for (const std::string& column : columns) letters += column;
  std::vector<int> counts;
  for (const char letter : letters) {
    counts.resize(std::max<std::size_t>(counts.size(), categoryOf(letter) + 1));
    if (letter >= 'a') ++counts[categoryOf(letter)];
  }

  LayoutResult layout = CreateUndealtLayout(static_cast<int>(columns.size()), counts);
  const std::vector<Pile> ids = CardsByCategory(layout, static_cast<int>(counts.size()));
  std::vector<int> wordsUsed(counts.size());
  const auto idOf = [&](char letter) {
    const int category = categoryOf(letter);
    return ids[category][letter >= 'a' ? ++wordsUsed[category] : 0];
  };
  for (int column = 0; column < std::ssize(columns); ++column) {
    for (const char letter : columns[column]) PlaceToTableau(layout, idOf(letter), column);
  }
  for (const char letter : stock) PlaceToStock(layout, idOf(letter));
  return {std::move(layout), std::move(counts)};
}

// Whether every card lies in exactly one place, the one that its placement names.
inline bool IsConsistent(const LayoutResult& layout) {
  ValidateAllCardsUsed(layout);
  LayoutResult again{layout.Placements, std::vector<Pile>(layout.Tableau.size())};
  for (int column = 0; column < std::ssize(layout.Tableau); ++column) {
    for (const int id : layout.Tableau[column]) PlaceToTableau(again, id, column);
  }
  for (const int id : layout.Stock) PlaceToStock(again, id);
  return again == layout;
}

}  // namespace tessera
