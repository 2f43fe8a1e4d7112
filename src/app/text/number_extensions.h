// How amounts are written on labels.
#pragma once

#include <string>
#include <string_view>

namespace tessera::NumberExtensions {

// Rounded to a whole number, halves away from zero, with commas: "-1,235". What is no number reads
// "NaN", "Infinity" or "-Infinity", here and below.
std::string FormatIntLike(double value);

inline std::string ToGameString(double value) { return FormatIntLike(value); }

// At most three digits and a unit: "1.23K", "45.6M", then "B", "T", "aa", "ab" and so on. Whatever
// is below 1, negative numbers and -Infinity included, reads "0".
std::string FormatNumber(double value);

// Puts `divider` between groups of three, counted from the right. A leading minus is not counted.
std::string GroupDigits(std::string_view digits, std::string_view divider);

// Rounded to at most `decimals` places, halves away from zero, without trailing zeros.
std::string WithDecimals(double value, int decimals);

}  // namespace tessera::NumberExtensions
