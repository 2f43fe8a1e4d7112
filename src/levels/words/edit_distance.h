// How many insertions, deletions, substitutions and swaps of neighbours lie between two texts.
// Texts are compared exactly, as 16-bit code units.
#pragma once

#include <string_view>

namespace tessera::EditDistance {

// The restricted distance, in which nothing is edited twice. It is exact up to `maxDist`;
// `maxDist` + 1 stands for anything farther.
int DamerauLevenshtein(std::u16string_view a, std::u16string_view b, int maxDist);
int DamerauLevenshtein(std::string_view a, std::string_view b, int maxDist);

// Also edits between a swapped pair. It never exceeds the restricted distance and, unlike that,
// obeys the triangle inequality.
int Unrestricted(std::u16string_view a, std::u16string_view b);

}  // namespace tessera::EditDistance
