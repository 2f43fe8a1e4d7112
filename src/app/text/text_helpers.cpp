/*
 * Writes large numbers with a name or a power of ten, and reads or packs small texts such as
 * coordinates and hex digits. The large-number functions rest on get_number_and_power_of_10, which
 * takes mantissa and exponent from formatted text; get_number_and_name then looks the exponent up
 * in the name tables. Numbers in text go through Parse, which throws when the text is malformed,
 * and coordinates are split at their marks before that.
 */
#include "app/text/text_helpers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "app/text/number_extensions.h"
#include "engine/io/encodings.h"
#include "engine/render/bitmap.h"

namespace tessera::helpers {
namespace {

using NumberExtensions::WithDecimals;

// The parts of the names of large numbers: units, tens, hundreds, and the first ten.
constexpr std::array table_0{"",     "un",  "duo",    "tre",  "quattuor",
                             "quin", "sex", "septen", "octo", "novem"};
// Indexed by the tens of the rank. The first entry is the bare ending that the stems of `table_3`
// take for ranks 1 to 9.
constexpr std::array table_1{"illion",         "decillion",        "vigintillion",
                             "trigintillion",  "quadragintillion", "quinquagintillion",
                             "sexagintillion", "septuagintillion", "octogintillion",
                             "nonagintillion"};
constexpr std::array table_2{"", "centillion", "ducentillion"};
// The empty first entry stands for rank 0, the thousands, which get no name.
constexpr std::array table_3{"", "m", "b", "tr", "quadr", "quint", "sext", "sept", "oct", "non"};

template <class Number, class... Base>
Number Parse(std::string_view text, Base... base) {
  Number value{};
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value, base...);
  // Besides malformed or out-of-range numbers, this rejects empty text and leftovers such as the
  // "x" in "12x". Neither leading spaces nor a leading plus are accepted.
  if (error != std::errc() || end != last) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
  }
  return value;
}

std::vector<std::string> SplitCoordinate(std::string text) {
  static constexpr auto kSeparators =
      std::to_array<std::string_view>({"°", "º", "'", "’", "′", "\"", "”", "″", ":", ","});
  std::erase(text, ' ');
  std::vector<std::string> pieces(1);
  for (std::string_view rest = text; !rest.empty();) {
    // Marks are compared as whole strings because signs such as the degree sign take more than one
    // byte in UTF-8.
    const auto separator = std::ranges::find_if(
        kSeparators, [rest](std::string_view mark) { return rest.starts_with(mark); });
    if (separator == kSeparators.end()) {
      pieces.back() += rest.front();
      rest.remove_prefix(1);
    } else {
      pieces.emplace_back();
      rest.remove_prefix(separator->size());
    }
  }
  // There is one piece more than there are marks: 12°30'36"N gives "12", "30", "36" and "N".
  return pieces;
}

}  // namespace

double clamp_big_number(double value) {
  // NaN and infinity have no exponent in their text, so get_number_and_power_of_10 needs a finite
  // number in their place.
  return std::isfinite(value) ? std::min(value, max_double_number) : max_double_number;
}

std::string add_number_dividers(std::string_view text, std::string_view divider) {
  return NumberExtensions::GroupDigits(text, divider);
}

std::string to_formated_money_text(std::int64_t value) {
  return add_number_dividers(std::to_string(value), ",");
}

std::string to_short_number(std::int64_t value) {
  // Negative numbers of whatever size also leave here, written in full.
  if (value < 1000) return std::to_string(value);
  std::string_view units = "KMBT";
  double quotient = static_cast<double>(value) / 1000;
  // The last unit is kept, so `front` below stays valid and larger numbers just grow before "T".
  // 1500 gives "1.5K" and 25300 gives "25K".
  for (; quotient >= 1000 && units.size() > 1; quotient /= 1000) units.remove_prefix(1);
  return WithDecimals(quotient, quotient < 10 ? 1 : 0) + units.front();
}

number_and_power get_number_and_power_of_10(double value, int digits) {
  // Formatting rounds and adjusts the exponent in one step: 999999.9 with 5 digits becomes
  // 1.00000e+06, where a logarithm would still give power 5.
  const std::string text = fmt::format("{:.{}e}", clamp_big_number(value), digits);
  const std::size_t e = text.find('e');
  const auto number = Parse<double>(text.substr(0, e));
  const int power = std::stoi(text.substr(e + 1));
  // With 2 digits, 2500 gives 2.5 and 3, and the texts "2.5*10" and "3".
  return {number, static_cast<double>(power), fmt::format("{}*10", number), std::to_string(power)};
}

void get_string_number_and_power_of_10(double value, std::string& number, std::string& power) {
  number = get_formated_number(value);
  power = get_formated_power_of_10(value);
}

std::string get_formated_number(double value) {
  return get_number_and_power_of_10(value).number_str_with_10;
}

std::string get_formated_power_of_10(double value) {
  return get_number_and_power_of_10(value).power_str;
}

number_and_name get_number_and_name(double value, bool scientific) {
  // Has to come first, because the clamping further on would turn these into an ordinary large
  // number.
  if (!std::isfinite(value)) return {NumberExtensions::FormatIntLike(value), ""};
  if (std::abs(value) < 1e6) {
    const std::string text = WithDecimals(value, std::abs(value) < 1000 ? 2 : 0);
    // Only the part before the point is grouped; GroupDigits would count the decimals as digits
    // too.
    const std::size_t point = std::min(text.find('.'), text.size());
    return {add_number_dividers(text.substr(0, point), ",") + text.substr(point), ""};
  }
  const number_and_power parts = get_number_and_power_of_10(value, 5);
  const int power = static_cast<int>(parts.power);
  // Shifts the mantissa so that the power is a multiple of three: 12345678 is 1.23457 and power 7,
  // which becomes 12.346 with the name for power 6, "million".
  return {WithDecimals(parts.number * std::pow(10, power % 3), 3),
          get_name_by_power_of_10(power - power % 3, scientific)};
}

std::string get_number_and_name_as_string(double value, bool scientific) {
  const auto [number, name] = get_number_and_name(value, scientific);
  return name.empty() ? number : number + " " + name;
}

std::string get_name_as_string(double value) { return get_number_and_name(value, false).m_name; }

std::string get_name_by_power_of_10(int power, bool scientific) {
  const int rank = power / 3 - 1;  // A million is the first.
  // The second test also guards the index into `table_2`.
  if (scientific || rank / 100 >= std::ssize(table_2)) return fmt::format("E{}", power);
  if (rank < 1) return "";
  if (rank < 10) return std::string(table_3[rank]) + table_1[0];
  // Power 36 is rank 11: "un" and "decillion". Power 303 is rank 100, where the hundreds take
  // over: "centillion".
  return std::string(table_0[rank % 10]) + (rank >= 100 ? table_2[rank / 100] : table_1[rank / 10]);
}

float string_to_float(std::string_view text) { return Parse<float>(text); }

double hex_string_to_double(std::string_view text) {
  double value = 0;
  // "1F" gives 1 * 16 + 15 = 31. Long text does not wrap around but loses its low digits to
  // rounding. A prefix such as "0x" throws at the "x", and empty text gives 0.
  for (const char& digit : text) value = value * 16 + Parse<int>({&digit, 1}, 16);
  return value;
}

std::string reverse_hex_string(std::string_view text) {
  std::string reversed;
  // Puts each pair before those already read: "A1B2C3" becomes "C3B2A1". With an odd length the
  // single last digit ends up in front.
  for (std::size_t at = 0; at < text.size(); at += 2) reversed.insert(0, text.substr(at, 2));
  return reversed;
}

std::optional<degree_minutes_seconds> parse_degree_minutes_seconds(std::string_view text) {
  const std::vector<std::string> pieces = SplitCoordinate(std::string(text));
  // Four pieces need three marks, so the mark after the seconds is required even when no direction
  // follows.
  if (pieces.size() < 4) return std::nullopt;
  // The search starts behind the three numbers and passes over empty pieces, such as one left
  // between two marks in a row.
  const auto direction = std::find_if(pieces.begin() + 3, pieces.end(), [](const auto& piece) {
    return piece.size() == 1 && piece.find_first_of("NnSsWwEe") == 0;
  });
  // With enough pieces, a malformed number throws instead of giving nullopt.
  return degree_minutes_seconds{
      string_to_float(pieces[0]), string_to_float(pieces[1]), string_to_float(pieces[2]),
      direction == pieces.end() ? "" : std::string(1, std::tolower(direction->front()))};
}

float combine_geographical_coordinates(float degree, float minutes, float seconds) {
  // 12 degrees, 30 minutes and 36 seconds give 12 + 0.5 + 0.01 = 12.51.
  return degree + minutes / 60 + seconds / 3600;
}

std::optional<float> parse_singe_geo_coordinate(std::string_view text) {
  const auto at = parse_degree_minutes_seconds(text);
  if (!at) return std::nullopt;
  const float value = combine_geographical_coordinates(at->degree, at->minutes, at->seconds);
  // The direction was lowered by the parser, so lower case is enough here. A missing one counts as
  // positive.
  return at->direction == "s" || at->direction == "w" ? -value : value;
}

std::string get_last_word_dot_separated(std::string_view text) {
  const std::size_t dot = text.rfind('.');
  // "a.b.c" gives "c" and "a." gives empty text, but a text whose only dot comes first is returned
  // whole.
  return std::string(dot == text.npos || dot == 0 ? text : text.substr(dot + 1));
}

std::string get_text_colorized_host_format(std::string_view text, engine::Color color) {
  using engine::ToByte;
  return fmt::format("<color=\"#{:02X}{:02X}{:02X}\">{}</color>", ToByte(color.r), ToByte(color.g),
                     ToByte(color.b), text);
}

std::string string_compression::compress(std::string_view text) {
  // Base64 turns the deflated bytes into plain characters; decompress undoes the two steps in
  // reverse order.
  return engine::ToBase64(engine::Deflate(text));
}

std::string string_compression::decompress(std::string_view text) {
  return engine::Inflate(engine::FromBase64(text));
}

}  // namespace tessera::helpers
