/*
 * Checks fuzzy word lookup in three layers: text normalisation, edit distance with a limit, and
 * the tree search over a word list. The last test holds the tree against a plain scan that calls
 * the same distance function, so it can show only what the tree loses or adds. Whether the
 * distances themselves are right rests on the table of cases before it.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "levels/words/bk_tree.h"
#include "levels/words/edit_distance.h"
#include "levels/words/word_normalize.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Match = BkTree::Match;

BkTree TreeOf(const std::vector<std::string>& words) {
  BkTree tree;
  tree.Build(words);
  return tree;
}

TEST(WordNormalize, DropsCaseSpacingAndAccents) {
  const std::pair<std::string, std::string> cases[] = {
      {"  Ёлка ", "елка"}, {"Straße", "strasse"}, {"Crème \t\u00A0brûlée", "creme brulee"},
      {" \t\n", ""},       {"한글", "한글"},      {"a\xFF", "a\uFFFD"}};
  for (const auto& [text, normal] : cases) EXPECT_EQ(WordNormalize::Normalize(text), normal);
}

// A result above the limit is reported as the limit plus one: "parsley" and "barely" differ by 3,
// but with a limit of 1 the answer is 2. A swapped pair is not edited again, so "ca" to "abc"
// costs 3 and not 2. The emoji counts as 2 because length is measured in UTF-16 units.
TEST(EditDistance, IsExactUpToTheLimitAndOneMoreBeyondIt) {
  const struct {
    std::string a, b;
    int limit, distance;
  } cases[] = {{"abc", "acb", 5, 1},
               {"ca", "abc", 5, 3},
               {"A", "a", 5, 1},
               {"parsley", "barely", 5, 3},
               {"parsley", "barely", 1, 2},
               {"abc", "abcdef", 1, 2},
               {"ab", "bca", 1, 2},
               {"", "abc", INT_MAX, 3},
               {"я", "ю", 5, 1},
               {"😀", "", 5, 2},
               {"same", "same", 0, 0}};
  for (const auto& [a, b, limit, distance] : cases) {
    EXPECT_EQ(EditDistance::DamerauLevenshtein(a, b, limit), distance) << a << " " << b;
    EXPECT_EQ(EditDistance::DamerauLevenshtein(b, a, limit), distance) << b << " " << a;
  }
}

TEST(BkTree, ReturnsTheBestMatchesFirst) {
  const BkTree tree = TreeOf({"book", "books", "cake", "boo"});
  // The query is normalised to "boko". The third field is the distance divided by the longer
  // length: 1/4 for "boo" and "book", 2/5 for "books".
  EXPECT_THAT(tree.Search("Boko", 2),
              ElementsAre(Match{"boo", 1, .25f}, Match{"book", 1, .25f}, Match{"books", 2, .4f}));
  EXPECT_THAT(tree.Search("Boko", INT_MAX, 1), ElementsAre(Match{"boo", 1, .25f}));
  EXPECT_THAT(tree.Search("Boko", 2, 0), IsEmpty());
  EXPECT_THAT(tree.Search(" ", 9), IsEmpty());
}

TEST(BkTree, KeepsTheFirstSpellingOfAWordUntilRebuilt) {
  // The blank entry normalises to nothing and is skipped, and the other three share the key "cat",
  // so the first spelling stays.
  BkTree tree = TreeOf({" ", "Cat", "cat ", "  CAT"});
  EXPECT_THAT(tree.Search("cat", 3), ElementsAre(Match{"Cat", 0, 0}));
  tree.Build({});
  EXPECT_THAT(tree.Search("cat", 3), IsEmpty());
}

TEST(BkTree, FindsWhatAPlainScanFinds) {
  // "ac" is 1 away from both words, yet they are 3 apart. A tree that visits only branches within
  // distance plus or minus limit, here 0 to 2, would miss "abc" under "ca".
  EXPECT_EQ(TreeOf({"ca", "abc"}).Search("ac", 1).size(), 2u);

  // Three letters make swaps, which break the triangle inequality, common.
  engine::Random random(1);
  std::set<std::string> words;
  while (words.size() < 60) {
    std::string word(random.Next(1, 6), ' ');
    for (char& letter : word) letter = "abc"[random.Next(3)];
    words.insert(word);
  }
  std::vector shuffled(words.begin(), words.end());
  random.Shuffle(shuffled);
  const BkTree tree = TreeOf(shuffled);
  for (const std::string& query : words) {
    for (const int limit : {1, 2}) {
      std::set<std::string> scanned, found;
      for (const std::string& word : words)
        if (EditDistance::DamerauLevenshtein(query, word, limit) <= limit) scanned.insert(word);
      // The cap of 100 exceeds the 60 words, so it cannot cut the result short.
      for (const Match& match : tree.Search(query, limit, 100)) found.insert(match.word);
      ASSERT_EQ(found, scanned) << query << " within " << limit;
    }
  }
}

}  // namespace
}  // namespace tessera
