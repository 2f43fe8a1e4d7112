/*
 * Makes misspellings by applying one random slip at a time to the trimmed original, never to an
 * earlier variant. Unchanged, blank, known and repeated results are dropped, and the rest are held
 * in a map whose key gives the final order. The slips may therefore return the text as it was; the
 * loop just tries again. All randomness comes from one seeded generator, so the order of the calls
 * to it is part of the result.
 */
#include "levels/words/misspelling_generator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <utility>

#include "engine/core/random.h"
#include "levels/words/unicode.h"

namespace tessera::MisspellingGenerator {
namespace {

using engine::Random;

// One element for each code point, so that no edit can split a character.
using Text = std::u32string;

constexpr int kMaxAttempts = 300;
constexpr double kSpaceSlipChance = 0.25;
// Both limits apply to one roll: below 0.33 the space goes, from there to 0.66 it becomes a
// hyphen, and above that it is doubled.
constexpr double kDropSpaceBelow = 0.33;
constexpr double kHyphenBelow = 0.66;
constexpr double kUndoubleChance = 0.6;

constexpr std::u32string_view kVowels = U"aeiou";

// The keys around each letter from a to z.
constexpr std::array<std::u32string_view, 26> kNeighbors = {
    U"qwsxz",  U"vghn",   U"xdfv",  U"serfcx", U"wsdr", U"drtgvc", U"ftyhbv", U"gyujnb", U"ujko",
    U"huikmn", U"jiol,m", U"kop;.", U"njk,",   U"bhjm", U"iklp",   U"ol",     U"wa",     U"edft",
    U"awedxz", U"rfgy",   U"yhji",  U"cfgb",   U"qase", U"zsdc",   U"tghu",   U"asx"};

int Length(const Text& text) { return static_cast<int>(text.size()); }

auto PickFrom(const auto& choices, Random& rng) {
  return choices[rng.Next(static_cast<int>(choices.size()))];
}

char32_t MatchCase(char32_t original, char32_t c) {
  return Unicode::IsUpper(original) ? Unicode::ToUpper(c) : Unicode::ToLower(c);
}

// The text is trimmed and not empty, so there always is one.
int PickLetterIndex(const Text& text, Random& rng) {
  // Everything but white space counts, digits and punctuation included.
  std::vector<int> letters;
  for (int i = 0; i < Length(text); ++i)
    if (!Unicode::IsWhiteSpace(text[i])) letters.push_back(i);
  return PickFrom(letters, rng);
}

char32_t PickLetterNear(const Text& text, Random& rng) { return text[PickLetterIndex(text, rng)]; }

// Characters outside a to z, such as "é", have no row in the table and get a vowel. The case of
// the original is carried over.
char32_t PickNeighborOrRandom(char32_t c, Random& rng) {
  const char32_t key = Unicode::ToLower(c);
  return MatchCase(c, PickFrom(key >= U'a' && key <= U'z' ? kNeighbors[key - U'a'] : kVowels, rng));
}

// Changes the first space only. The caller must have found one, since `replace` throws at `npos`.
Text MutateSpaces(Text text, Random& rng) {
  const auto space = text.find(U' ');
  const double roll = rng.NextDouble();
  return text.replace(space, 1, roll < kDropSpaceBelow ? U"" : roll < kHyphenBelow ? U"-" : U"  ");
}

Text Transpose(Text text, Random& rng) {
  if (Length(text) < 2) return text;
  // The last index is left out because i + 1 must exist. Two equal neighbours give the text back
  // unchanged.
  const int i = rng.Next(Length(text) - 1);
  std::swap(text[i], text[i + 1]);
  return text;
}

Text DeleteChar(Text text, Random& rng) {
  // A single character stays, as nothing would be left.
  return Length(text) < 2 ? text : text.erase(rng.Next(Length(text)), 1);
}

Text InsertChar(Text text, Random& rng) {
  // One more than the length, so that the character can also go after the end.
  const int i = rng.Next(Length(text) + 1);
  return text.insert(i, 1, PickNeighborOrRandom(PickLetterNear(text, rng), rng));
}

Text SubstituteChar(Text text, Random& rng) {
  char32_t& letter = text[PickLetterIndex(text, rng)];
  letter = PickNeighborOrRandom(letter, rng);
  return text;
}

Text ToggleDoubleLetter(Text text, Random& rng) {
  // The first position of each equal pair, ignoring case: 2 for "Hello", 0 and 1 for "aaa".
  std::vector<int> doubled;
  for (int i = 0; i + 1 < Length(text); ++i)
    if (Unicode::ToLower(text[i]) == Unicode::ToLower(text[i + 1])) doubled.push_back(i);
  // Without a pair no number is drawn here. With one, the remaining 40 percent double a letter as
  // well.
  if (!doubled.empty() && rng.NextDouble() < kUndoubleChance)
    return text.erase(PickFrom(doubled, rng), 1);
  const int i = PickLetterIndex(text, rng);
  return text.insert(i, 1, text[i]);
}

Text VowelSwap(Text text, Random& rng) {
  char32_t& letter = text[PickLetterIndex(text, rng)];
  // For anything but a vowel the substitution picks its letter anew, so another one may change.
  if (kVowels.find(Unicode::ToLower(letter)) == Text::npos) return SubstituteChar(text, rng);
  letter = MatchCase(letter, PickFrom(kVowels, rng));
  return text;
}

Text MakeOne(const Text& text, Random& rng) {
  constexpr std::array kSlips = {Transpose,      DeleteChar,         InsertChar,
                                 SubstituteChar, ToggleDoubleLetter, VowelSwap};
  // Only a text with a space uses up this roll; otherwise the six slips are equally likely.
  if (text.find(U' ') != Text::npos && rng.NextDouble() < kSpaceSlipChance)
    return MutateSpaces(text, rng);
  return PickFrom(kSlips, rng)(text, rng);
}

}  // namespace

std::vector<std::string> Generate(std::string_view original, int maxVariants, int seed,
                                  const std::set<std::string>& dictionary) {
  const Text text = Unicode::Trim(Unicode::Decode(original));
  if (text.empty()) return {};
  const std::string trimmed = Unicode::Encode(text);
  Random rng(seed != 0 ? seed : StableSeed(trimmed));

  // The rank comes first and the code units break ties. The same variant always gets the same key,
  // so `try_emplace` drops repeats.
  std::map<std::pair<int, std::u16string>, std::string> nearestFirst;
  // The cap ends the search for short texts, which may have fewer distinct slips than were asked
  // for. A `maxVariants` of 0 or less gives an empty list.
  for (int i = 0; i < kMaxAttempts && std::ssize(nearestFirst) < maxVariants; ++i) {
    const Text slip = MakeOne(text, rng);
    const std::string variant = Unicode::Encode(slip);
    if (slip == text || Unicode::IsBlank(slip) || dictionary.contains(variant)) continue;
    nearestFirst.try_emplace({RoughDiff(trimmed, variant), Unicode::CodeUnits(slip)}, variant);
  }

  std::vector<std::string> variants;
  variants.reserve(nearestFirst.size());
  for (auto& [rank, variant] : nearestFirst) variants.push_back(std::move(variant));
  return variants;
}

int StableSeed(std::string_view text) {
  // Unsigned, so that overflow wraps. "a" gives 17 * 31 + 97 = 624.
  std::uint32_t hash = 17;
  for (const char16_t unit : Unicode::CodeUnits(text)) hash = hash * 31 + unit;
  return static_cast<int>(hash);
}

// Compares place by place without aligning, so an early deletion weighs more than a late one:
// "bus" to "us" is 1 + 2 = 3, "bus" to "bu" is 1.
int RoughDiff(std::string_view a, std::string_view b) {
  const Text first = Unicode::Decode(a);
  const Text second = Unicode::Decode(b);
  const int shorter = std::min(Length(first), Length(second));
  int difference = std::max(Length(first), Length(second)) - shorter;
  for (int i = 0; i < shorter; ++i) difference += first[i] != second[i];
  return difference;
}

}  // namespace tessera::MisspellingGenerator
