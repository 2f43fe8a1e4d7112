/*
 * Lays out small tables in words mode and checks what a player could read on the cards. Look
 * flattens a card view to one string, the names of its active faces followed by its running
 * labels, so that a single comparison covers both what is shown and what is hidden. The tests
 * change the table through moves, undo or the card entities themselves, and read the views again
 * afterwards.
 */
#include "app/view/entity_extensions.h"
#include "engine/text/text.h"
#include "support/game/table.h"
#include "views/words/hyphenation.h"

namespace tessera {
namespace {

// The game always asks for picture cards, so their template gives way to that of words mode.
class WordCardTest : public TableFixture {
 protected:
  WordCardTest() { resources.Override("templates/CardView2.json", R"({"include": "CardView"})"); }

  // The result of the search is dereferenced at once, so the card must have a view when this is
  // called.
  static const SceneObject& View(const Entity& card) {
    return *EntityExtensions::FindViewObject(card);
  }

  // The texts that can be read on a card, after the name of its face.
  std::string Look(std::string_view card) {
    std::string look;
    // A face counts only if its parents are active too, so a card whose view is hidden adds no
    // name.
    for (const auto& face : View(Card(card)).Find("Front")->children()) {
      if (face->activeInHierarchy()) look += face->name();
    }
    for (const auto& label : View(Card(card)).GetAllInChildren<Text>()) {
      if (label->isRunning()) look += " " + label->text();
    }
    return look;
  }
};

TEST_F(WordCardTest, CardsShowTheirWordsCountsAndHints) {
  // The layout holds a1 and a2 but b1 to b4, hence the totals 0/2 and 0/4 below.
  Lay({.waste = "b3 b4", .slots = "A", .columns = "a1 | b1 b2 B | a2"});
  EXPECT_EQ(Look("A"), "Category A 0/2");
  EXPECT_EQ(Look("B"), "Category B 0/4");
  EXPECT_EQ(Look("b2"), "RegularInColumn b2");
  EXPECT_EQ(Look("b3"), "RegularInWaste b3");

  Move("a1", OnSlot(0) + Vec2(0.5f));
  EXPECT_EQ(Look("A"), "CategoryWithCards A");
  EXPECT_EQ(Look("a1"), "Regular a1 1/2");

  // The hint is set on the entity directly, so a step has to run before the view is read.
  Card("b4").isHintShowCategory(true);
  Step();
  EXPECT_EQ(Look("b4"), "Regular b4 1");
}

TEST_F(WordCardTest, OnlyTheTopCardOfAFinishedCategoryDissolves) {
  Lay({.stock = "B b1", .slots = "A a1", .columns = "a2"});
  Move("a2", OnSlot(0) + Vec2(0.5f));
  // Joining the three looks checks at once that none of the cards shows a face or a text.
  EXPECT_EQ(Look("A") + Look("a1") + Look("a2"), "");
  // The cards themselves are blank by now, yet a regular face is still on show until the 1.4 below
  // have passed.
  EXPECT_TRUE(IsShown("Front/Regular"));
  EXPECT_FALSE(IsShown("Front/CategoryWithCards"));
  RunFor(1.4);
  EXPECT_FALSE(IsShown("Front/Regular"));

  Undo();
  EXPECT_EQ(Look("a1"), "Regular a1 1/2");
  EXPECT_EQ(Look("a2"), "Regular a2");
}

TEST_F(WordCardTest, AnImageReplacesTheWordOnlyIfItIsOneOfThePictures) {
  Lay({.stock = "A", .columns = "a1 | a2 | a3"});
  // Only the first element names std::pair; the braces after it take the type deduced from that
  // one.
  for (const auto& [card, image] :
       {std::pair("a1", "7"), {"a2", "missing"}, {"a3", "../../Cards/Joker"}}) {
    Card(card).SetImage(image);
    Card(card).SetWord(card);
  }
  Step();
  // The bare face name means that no label is running, so the picture stands in place of the word.
  EXPECT_EQ(Look("a1"), "Regular");
  EXPECT_TRUE(View(Card("a1")).Find("Image")->activeInHierarchy());
  EXPECT_EQ(Look("a2"), "Regular a2");
  EXPECT_EQ(Look("a3"), "Regular a3");
}

TEST_F(WordCardTest, LongWordsAreHyphenatedToFitTheirCard) {
  Lay({.waste = "b1 b2 b3", .slots = "A a3 | B", .columns = "#a4 a1 | a5 a2 | c1 * C"});
  // B is a category card and the other two are regular ones, so the labels of both faces are
  // tried.
  for (const auto& [name, word] : {std::pair("a1", "Donaudampfschifffahrt"),
                                   {"a2", "Достопримечательность"},
                                   {"B", "Sehenswürdigkeiten"}}) {
    Entity& card = Card(name);
    card.SetWord(word);
    Step();
    const SceneObject* face = View(card).Find(card.isCategoryCard() ? "Category" : "Regular");
    const Text& label = face->Find("Word")->Require<Text>();
    EXPECT_NE(label.text(), word);
    EXPECT_EQ(GlyphAutoHyphen::StripSoftHyphens(label.text()), word);
    EXPECT_FALSE(label.isOverflowing());
  }
  Screenshot("word-cards");
}

}  // namespace
}  // namespace tessera
