// General tools for writing large numbers and for reading small notations. The game calls none of
// them. Readers throw `std::invalid_argument` for a number that is none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace tessera::helpers {

inline constexpr double max_double_number = 1e307;

// What is too large, infinite or no number becomes `max_double_number`.
double clamp_big_number(double value);
inline double clamped(double value) { return clamp_big_number(value); }

std::string add_number_dividers(std::string_view text, std::string_view divider);
inline std::string add_spaces(std::string_view text) { return add_number_dividers(text, " "); }
std::string to_formated_money_text(std::int64_t value);
// "999", "1.5K", "25M", up to "T".
std::string to_short_number(std::int64_t value);

// 1234.5 is 1.234 and 3, or "1.234*10" and "3".
struct number_and_power {
  double number = 0;
  double power = 0;
  std::string number_str_with_10;
  std::string power_str;
};

// Of the clamped value, with `digits` decimals.
number_and_power get_number_and_power_of_10(double value, int digits = 3);
void get_string_number_and_power_of_10(double value, std::string& number, std::string& power);
std::string get_formated_number(double value);
std::string get_formated_power_of_10(double value);

// 12.5e6 is "12.5" and "million", or "E6" when scientific. Below a million there is no name.
struct number_and_name {
  std::string m_number;
  std::string m_name;
};

number_and_name get_number_and_name(double value, bool scientific);
std::string get_number_and_name_as_string(double value, bool scientific);
std::string get_name_as_string(double value);
std::string get_name_by_power_of_10(int power, bool scientific);

float string_to_float(std::string_view text);
double hex_string_to_double(std::string_view text);
// Reverses the order of the pairs of digits.
std::string reverse_hex_string(std::string_view text);

struct degree_minutes_seconds {
  float degree = 0;
  float minutes = 0;
  float seconds = 0;
  // "n", "s", "w", "e" or empty.
  std::string direction;
};

// Reads 52°31'12"N, also with typographic marks, colons or commas. Nothing for fewer than four
// pieces.
std::optional<degree_minutes_seconds> parse_degree_minutes_seconds(std::string_view text);
float combine_geographical_coordinates(float degree, float minutes, float seconds);
// South and west are negative.
std::optional<float> parse_singe_geo_coordinate(std::string_view text);

std::string get_last_word_dot_separated(std::string_view text);
std::string get_text_colorized_host_format(std::string_view text, engine::Color color);

namespace string_compression {

// Deflated, and written as Base64.
std::string compress(std::string_view text);
std::string decompress(std::string_view text);

}  // namespace string_compression

}  // namespace tessera::helpers
