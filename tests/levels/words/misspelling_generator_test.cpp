/*
 * Checks the misspellings generated for a word: which slips occur, in what order, how many, and
 * that a seed decides the choice. Input is trimmed first, and the seed comes from the trimmed text
 * unless one is given.
 */
#include "levels/words/misspelling_generator.h"

#include <gmock/gmock.h>

#include "levels/words/unicode.h"

namespace tessera::MisspellingGenerator {
namespace {

using namespace testing;

TEST(Misspellings, OfOneLetterAreItsNeighboursAndVowelsNearestFirst) {
  // The last argument lists words to leave out; "OP" would otherwise be expected beside "LP".
  EXPECT_THAT(Generate(" P ", 100, 0, {"OP"}), ElementsAre("L", "O", "PL", "PO", "PP", "LP"));
  EXPECT_THAT(Generate("a", 100), IsSupersetOf({"e", "u", "q", "aa"}));
  EXPECT_THAT(Generate("7", 100), IsSupersetOf({"a", "e", "i", "o", "u"}));
}

TEST(Misspellings, CoverEveryKindOfSlip) {
  EXPECT_THAT(Generate("to ll", 300),
              IsSupersetOf({"toll", "to-ll", "to  ll", "ot ll", "o ll", "to l", "tto ll"}));
}

TEST(Misspellings, AreLimitedAndFollowTheSeed) {
  EXPECT_THAT(Generate(" \t"), IsEmpty());
  EXPECT_THAT(Generate("cat", -1), IsEmpty());
  EXPECT_THAT(Generate("cat"), SizeIs(10));
  // The hash starts at 17 and, for each character, multiplies by 31 and adds its code: c is 99, a
  // is 97, t is 116.
  EXPECT_EQ(StableSeed("cat"), ((17 * 31 + 99) * 31 + 97) * 31 + 116);
  EXPECT_EQ(Generate(" a hash that wraps "),
            Generate("a hash that wraps", 10, StableSeed("a hash that wraps")));
  EXPECT_NE(Generate("keyboard", 10, 1), Generate("keyboard", 10, 2));
}

TEST(Misspellings, NeverSplitACharacter) {
  const auto variants = Generate("ё😀𝒳", 100);
  EXPECT_THAT(variants, Contains("😀ё𝒳"));
  // The check runs on code points: a character cut between its bytes would not decode to one of
  // these. Vowels are allowed because they can stand in for characters, as they do for "7".
  for (const std::string& variant : variants)
    EXPECT_EQ(Unicode::Decode(variant).find_first_not_of(U"ё😀𝒳aeiouAEIOU"), std::u32string::npos);
}

}  // namespace
}  // namespace tessera::MisspellingGenerator
