/*
 * Turns amounts into label text. FormatIntLike rounds through WithDecimals and then groups the
 * digits; FormatNumber reads the leading digits off scientific notation, rounds them through
 * WithDecimals and adds a unit for the power of a thousand. Values that are not finite get fixed
 * words.
 */
#include "app/text/number_extensions.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

namespace tessera::NumberExtensions {
namespace {

constexpr std::array<std::string_view, 5> kUnits{"", "K", "M", "B", "T"};
constexpr int kLetters = 26;
constexpr int kGroupSize = 3;

std::string NonFiniteText(double value) {
  return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

std::string UnitOf(int thousands) {
  if (thousands < std::ssize(kUnits)) return std::string(kUnits[thousands]);
  // Counts from "aa": 5 thousands give 0 and "aa", 31 give 26 and "ba". The largest double reaches
  // only "dt".
  const int beyond = thousands - static_cast<int>(kUnits.size());
  return {static_cast<char>('a' + beyond / kLetters), static_cast<char>('a' + beyond % kLetters)};
}

}  // namespace

std::string GroupDigits(std::string_view digits, std::string_view divider) {
  std::string text(digits);
  const int first = text.starts_with('-') ? 1 : 0;
  // Works from the right, so an insertion does not shift the places still to come. In "-123" the
  // place equals `first`, and no divider follows the minus.
  for (auto at = std::ssize(text) - kGroupSize; at > first; at -= kGroupSize) {
    text.insert(at, divider);
  }
  return text;
}

std::string WithDecimals(double value, int decimals) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const double scale = std::pow(10, decimals);
  // Whole values skip the scaling, which could overflow for a huge one.
  if (value != std::trunc(value)) value = std::round(value * scale) / scale;
  // Writes negative zero, such as -0.3 rounded to no decimals, as "0".
  std::string text = fmt::format("{:.{}f}", value == 0 ? 0 : value, decimals);
  // Only with decimals, or 100 would lose its zeros.
  if (decimals > 0) text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

std::string FormatIntLike(double value) {
  return std::isfinite(value) ? GroupDigits(WithDecimals(value, 0), ",") : NonFiniteText(value);
}

std::string FormatNumber(double value) {
  // NaN fails this comparison and is caught by the next line.
  if (value < 1) return "0";
  if (!std::isfinite(value)) return NonFiniteText(value);

  // From the decimal digits, because logarithms and quotients fall just short of round numbers.
  std::string digits = fmt::format("{:.14e}", value);
  const int power = std::stoi(digits.substr(digits.find('e') + 1));
  digits.erase(1, 1);
  // For 45678 the power is 4: two whole digits, the first four digits give 45.67, one decimal
  // makes it 45.7, and 4 / 3 picks "K".
  const int wholeDigits = power % kGroupSize + 1;
  const double hundredths = std::stoi(digits.substr(0, wholeDigits + 2));
  return WithDecimals(hundredths / 100, kGroupSize - wholeDigits) + UnitOf(power / kGroupSize);
}

}  // namespace tessera::NumberExtensions
