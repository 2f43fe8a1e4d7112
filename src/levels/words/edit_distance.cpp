/*
 * Both distances fill a table in which a cell holds the cost of turning a prefix of one text into
 * a prefix of the other. The restricted one keeps three rows and gives up early once the limit is
 * out of reach. The unrestricted one keeps the whole table, because a swap may reach back to any
 * earlier row.
 */
#include "levels/words/edit_distance.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "levels/words/unicode.h"

namespace tessera::EditDistance {

int DamerauLevenshtein(std::u16string_view a, std::u16string_view b, int maxDist) {
  if (a == b) return 0;
  if (a.size() > b.size()) std::swap(a, b);
  // Each unit of difference in length costs at least one insertion. The swap above keeps this
  // difference from being negative.
  if (std::ssize(b) - std::ssize(a) > maxDist) return maxDist + 1;

  std::vector<int> twoBack(b.size() + 1), previous(b.size() + 1), row(b.size() + 1);
  std::iota(previous.begin(), previous.end(), 0);
  for (int i = 1; i <= std::ssize(a); ++i) {
    row[0] = i;
    for (int j = 1; j <= std::ssize(b); ++j) {
      const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
      row[j] = std::min({previous[j] + 1, row[j - 1] + 1, previous[j - 1] + cost});
      // For "ab" and "ba" the last cell takes `twoBack[0]` + 1 = 1 instead of the 2 of two
      // substitutions.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        row[j] = std::min(row[j], twoBack[j - 2] + cost);
    }
    // Later rows cannot fall below this minimum. Even a swap that skips this row costs no less
    // than the diagonal step from the same cell into it.
    if (std::ranges::min(row) > maxDist) return maxDist + 1;
    // Rotates the three buffers without copying; the oldest becomes `row` and is overwritten in
    // full.
    twoBack.swap(previous);
    previous.swap(row);
  }
  return previous.back() > maxDist ? maxDist + 1 : previous.back();
}

int DamerauLevenshtein(std::string_view a, std::string_view b, int maxDist) {
  return DamerauLevenshtein(Unicode::CodeUnits(a), Unicode::CodeUnits(b), maxDist);
}

int Unrestricted(std::u16string_view a, std::u16string_view b) {
  const std::size_t width = b.size() + 1;
  std::vector<int> table((a.size() + 1) * width);
  const auto cell = [&](int i, int j) -> int& { return table[i * width + j]; };
  std::iota(table.begin(), table.begin() + width, 0);

  // For each unit of b, the last row so far whose unit of a equals it.
  std::vector<int> matchingRow(width);
  for (int i = 1; i <= std::ssize(a); ++i) {
    cell(i, 0) = i;
    int matchingColumn = 0;
    for (int j = 1; j <= std::ssize(b); ++j) {
      const bool same = a[i - 1] == b[j - 1];
      int best = std::min({cell(i - 1, j) + 1, cell(i, j - 1) + 1, cell(i - 1, j - 1) + !same});
      // Pairs the current units with their crossed partners at row k and column l; 0 means that
      // there is none yet. For "ca" and "abc", at i = 2 and j = 3, both are 1: one unit lies
      // between, so the cost is 0 + 1 + 1 = 2.
      if (const int k = matchingRow[j], l = matchingColumn; k > 0 && l > 0) {
        const int between = (i - k - 1) + (j - l - 1);
        best = std::min(best, cell(k - 1, l - 1) + between + 1);
      }
      cell(i, j) = best;
      if (same) {
        // Set only after the lookup above, so that k and l stay before the current cell.
        matchingRow[j] = i;
        matchingColumn = j;
      }
    }
  }
  return table.back();
}

}  // namespace tessera::EditDistance
