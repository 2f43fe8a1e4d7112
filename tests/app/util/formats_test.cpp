/*
 * Number formats, small text notations, compression, texture pixels, shuffling and sheets are
 * checked against fixed results. Most tests are tables of an input and its expected text. The
 * formats differ in how they round, cut and treat numbers that are not finite, so each has a table
 * of its own. The sheet download talks to a local server, which records the request.
 */
#include <gmock/gmock.h>

#include "app/text/number_extensions.h"
#include "app/text/sheets.h"
#include "app/text/text_helpers.h"
#include "app/util/collections.h"
#include "app/util/helpers.h"
#include "engine/render/texture.h"
#include "support/engine/loopback_server.h"

namespace tessera {
namespace {

using namespace testing;
using namespace helpers;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Number has to be named at the call, since it cannot be deduced from nested braces. Whole
// literals in a table are then converted to it.
template <class Number, class Format>
void ExpectTexts(Format format, std::initializer_list<std::pair<Number, const char*>> cases) {
  for (const auto& [value, text] : cases) EXPECT_EQ(format(value), text) << value;
}

// Halves move away from zero, so 2.5 gives 3 and -0.5 gives -1. A value that rounds to zero loses
// its sign, as -0.4 does.
TEST(NumberFormats, AmountsAreRoundedAwayFromZeroAndGrouped) {
  ExpectTexts<double>(NumberExtensions::ToGameString, {{0, "0"},
                                                       {999, "999"},
                                                       {2.5, "3"},
                                                       {1234.5, "1,235"},
                                                       {-0.5, "-1"},
                                                       {-0.4, "0"},
                                                       {-123456, "-123,456"},
                                                       {1e20, "100,000,000,000,000,000,000"},
                                                       {kNaN, "NaN"},
                                                       {-kInfinity, "-Infinity"}});
}

TEST(NumberFormats, ShortFormsCarryAUnit) {
  // Three digits are kept and the rest is cut, not rounded: 1999 gives 1.99K and 999,400 stays
  // 999K. Anything negative or below 1 shows 0. From 1e15 the units are letter pairs, a new one
  // for every factor of 1000, so 26 steps later, at 1e93, "aa" has become "ba".
  ExpectTexts<double>(NumberExtensions::FormatNumber, {{0.9, "0"},
                                                       {-0.5, "0"},
                                                       {-5000, "0"},
                                                       {-kInfinity, "0"},
                                                       {1000, "1K"},
                                                       {1150, "1.15K"},
                                                       {1999, "1.99K"},
                                                       {45'640'000, "45.6M"},
                                                       {250e9, "250B"},
                                                       {1e15, "1aa"},
                                                       {1e93, "1ba"},
                                                       {999'400, "999K"},
                                                       {kInfinity, "Infinity"}});
  // This form keeps one decimal below ten units and none for 25.4 million. Its last unit is T, so
  // larger amounts get more digits instead.
  ExpectTexts<std::int64_t>(to_short_number, {{999, "999"},
                                              {1000, "1K"},
                                              {1540, "1.5K"},
                                              {25'400'000, "25M"},
                                              {7'000'000'000'000'000, "7000T"}});
  EXPECT_EQ(to_formated_money_text(-123456), "-123,456");
}

TEST(NumberFormats, LargeNumbersHaveNames) {
  ExpectTexts<double>([](double value) { return get_number_and_name_as_string(value, false); },
                      {{12.345678, "12.35"},
                       {-123456.7, "-123,457"},
                       {12.5e6, "12.5 million"},
                       {-2e9, "-2 billion"},
                       {1e30, "1 nonillion"},
                       {1e36, "1 undecillion"},
                       {1e63, "1 vigintillion"},
                       {1.7e308, "10 uncentillion"},
                       {kNaN, "NaN"}});
  // The exponent is lowered to a multiple of three: 1.5e10 becomes 15 times 1e9.
  EXPECT_EQ(get_number_and_name_as_string(1.5e10, true), "15 E9");
  // Powers beyond the named ones fall back to the E form even when names are asked for.
  EXPECT_EQ(get_name_by_power_of_10(3000, false), "E3000");
  EXPECT_THAT(get_number_and_power_of_10(0.00125), FieldsAre(1.25, -3, "1.25*10", "-3"));
  // A label fed a broken amount still shows a number, the largest one that is written out.
  for (const double broken : {kNaN, kInfinity, -kInfinity}) {
    EXPECT_THAT(get_number_and_power_of_10(broken), FieldsAre(1, 307, "1*10", "307")) << broken;
  }
}

TEST(NumberFormats, DecimalsAreRoundedAwayFromZeroAndNonNumbersNamed) {
  ExpectTexts<double>([](double value) { return NumberExtensions::WithDecimals(value, 1); },
                      {{-2.25, "-2.3"}, {1.04, "1"}, {kNaN, "NaN"}, {-kInfinity, "-Infinity"}});
}

TEST(TextHelpers, ReadSmallNotations) {
  // 52 + 30/60 + 36/3600 = 52.51, negative for the west.
  EXPECT_THAT(parse_singe_geo_coordinate("52° 30' 36\" W"), Optional(FloatEq(-52.51f)));
  EXPECT_EQ(parse_singe_geo_coordinate("52°30"), std::nullopt);
  EXPECT_THROW(string_to_float("1,5"), std::invalid_argument);
  // The pairs of digits are swapped, not the single digits: "fF01" becomes 01FF, which is 511.
  EXPECT_EQ(hex_string_to_double(reverse_hex_string("fF01")), 511);
  EXPECT_EQ(get_last_word_dot_separated("a.b.c"), "c");
  // A dot at the very start does not separate anything, so the text comes back whole.
  EXPECT_EQ(get_last_word_dot_separated(".c"), ".c");
  EXPECT_EQ(get_text_colorized_host_format("x", {1, 0, 0.2f}), "<color=\"#FF0033\">x</color>");
}

TEST(TextHelpers, CompressionRoundTripsAndRefusesOtherText) {
  using namespace string_compression;
  std::string noise;
  for (engine::Random random(1); noise.size() < 100'000;)
    noise += std::to_string(random.NextBits());
  for (const std::string& text : {std::string(), std::string("a"), std::string("äb"), noise}) {
    EXPECT_EQ(decompress(compress(text)), text);
  }
  // A round trip would still pass if both directions changed together. This fixed text catches
  // that, as stored texts must stay readable.
  EXPECT_EQ(decompress("y0jNyckHAA=="), "hello");
  // The first is the valid text above cut off after four characters.
  for (const char* damaged : {"y0jN", "?", "===="}) {
    EXPECT_THROW(decompress(damaged), std::invalid_argument) << damaged;
  }
}

TEST(Helpers, HalvesRoundToEven) {
  EXPECT_EQ(to_grid_position(Vec2(2.5f, -1.5f)), Vec2i(2, -2));
  // 86,402.5 s lie halfway and go to the even 86,402, and 2.5 and -1.5 above go to 2 and -2.
  EXPECT_EQ(to_long(to_datetime(86'400) + engine::TimeSpan::FromSeconds(2.5)), 86'402);
}

TEST(Helpers, PixelsComeOutOfBothTextureFormats) {
  // The same four bytes serve as one colour pixel and as four alpha pixels. 51/255 is 0.2, and in
  // the alpha texture the third byte, 51, fills all four channels.
  const std::uint8_t bytes[] = {255, 0, 51, 255};
  engine::Texture colour({1, 1});
  colour.Write({0, 0}, {1, 1}, bytes);
  EXPECT_THAT(load_texture_pixels(&colour)->pixels, ElementsAre(engine::Color{1, 0, 0.2f, 1}));
  engine::Texture alpha({2, 2}, engine::PixelFormat::Alpha);
  alpha.Write({0, 0}, {2, 2}, bytes);
  EXPECT_EQ(load_texture_pixels_color32(&alpha)->pixels.at(2), (Color32{51, 51, 51, 51}));
}

TEST(Collections, ShufflingKeepsTheItemsAndCopiesWhatIsNoList) {
  engine::Entropy entropy(1);
  const std::array source{1, 2, 3, 4, 5, 6, 7, 8};
  const auto isShuffled = AllOf(UnorderedElementsAreArray(source), Not(ElementsAreArray(source)));
  // A constant array cannot be reordered in place, so a new list is returned. The vector below is
  // shuffled itself, which the equal addresses show.
  std::vector<int> list = CollectionExtensions::Shuffled(source);
  EXPECT_THAT(list, isShuffled);
  EXPECT_EQ(&CollectionExtensions::Shuffled(list), &list);

  std::ranges::sort(list);
  CollectionExtensions::Shuffle(list);
  // 3 is already in the list, so nothing is added and the eight items still match.
  ListExtensions::AddUnique(list, 3);
  EXPECT_THAT(list, isShuffled);
}

TEST(Sheets, RowsAreReadByHeaderHoweverLongTheirLines) {
  using CsvReader::Row;
  // A reader that recursed for each character would run out of stack on a field this long.
  const std::string commas(1'000'000, ',');
  EXPECT_THAT(
      CsvReader::ReadText("id,name\r\n1,\"a,\\b\",extra\n\r,skipped\r2\n3,\"" + commas + '"'),
      ElementsAre(Row{{"id", "1"}, {"name", "a,b"}}, Row{{"id", "2"}},
                  Row{{"id", "3"}, {"name", commas}}));
  EXPECT_THAT(CsvReader::ReadText("id,name"), IsEmpty());
}

TEST(Sheets, IdsCannotChangeTheRequest) {
  const engine::LoopbackServer server(engine::LoopbackServer::Reply("id"));
  EXPECT_EQ(GoogleSheetsHelpers::DownloadSheetAsCsvString(server.url(""), "a/b?", "1&x"), "id");
  // Escaping keeps "/" and "?" inside the document's path segment and "&" inside the value of gid,
  // so neither id can add a part to the request.
  EXPECT_THAT(server.requests(),
              ElementsAre("GET /spreadsheets/d/a%2Fb%3F/export?format=csv&gid=1%26x"));
}

}  // namespace
}  // namespace tessera
