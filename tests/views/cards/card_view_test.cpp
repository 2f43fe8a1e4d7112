/*
 * Checks how cards look after moves, undos and a return to the level. A card's view is boiled down
 * to a short text, made of its active face, the piece numbers given to the shader and the labels
 * in use, so that tests compare strings and not pictures. Moving a card waits until it rests, but
 * its view may go on turning or shaking, so tests settle before they look, unless the moment in
 * between is what they check.
 */
#include <map>
#include <set>

#include <fmt/ranges.h>

#include "app/config/skins_config.h"
#include "app/view/entity_extensions.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "play/cards/card_queries.h"
#include "support/game/table.h"

namespace tessera {
namespace {

using testing::ElementsAre;

class CardViewTest : public TableFixture {
 protected:
  // Long enough for the turns and shakes that outlast a card's own movement.
  void Settle() { RunFor(0.5); }

  SceneObject& View(std::string_view card) { return *EntityExtensions::FindViewObject(Card(card)); }

  // The path need not start at the card's root: "Regular/Pieces" is found below "Body/Front".
  const PropertyBlock& Shading(std::string_view card, std::string_view path) {
    return View(card).Find(path)->Require<MeshRenderer>().properties();
  }

  // Such as "Regular 13 (2)": the face, the numbers of its pieces and its count.
  std::string Look(std::string_view card) {
    // The order matters: a hidden card is not asked for its faces, nor one that shows its back for
    // its front. If two front faces were active at once, both would be in the text and the
    // comparison would fail.
    const SceneObject& view = View(card);
    if (!view.activeSelf()) return "hidden";
    if (view.Find("Back")->activeSelf()) return "back";
    std::string look;
    for (const auto& face : view.Find("Front")->children()) {
      if (face->activeSelf()) look += Describe(*face);
    }
    return look;
  }

  static std::string Describe(const SceneObject& face) {
    std::string look = face.name();
    if (const SceneObject* pieces = face.Find("Pieces")) {
      const PropertyBlock& shading = pieces->Require<MeshRenderer>().properties();
      const int count = shading.GetInt("_RegionsCount");
      // Sorts the numbers but keeps duplicates, so that a piece drawn twice shows up. The shader
      // counts from 0 and the names of the cards from 1: regions 2 and 0 give "13". Just the first
      // count entries of the array are in use.
      std::multiset<float> numbers;
      for (const float region : shading.GetFloatArray("_Regions").first(count)) {
        numbers.insert(region + 1);
      }
      if (count > 0) look += fmt::format(" {}", fmt::join(numbers, ""));
    }
    for (const auto& label : face.GetAllInChildren<Text>()) {
      if (label->isRunning()) look += " (" + label->text() + ")";
    }
    return look;
  }

  // Searches the whole scene by default, since effects need not lie below a card. An object under
  // an inactive parent is not counted.
  int CountShown(std::string_view name, const SceneObject& from = Scene::Current().root()) {
    int count = from.name() == name && from.activeInHierarchy();
    for (const auto& child : from.children()) count += CountShown(name, *child);
    return count;
  }
};

TEST_F(CardViewTest, ARunIsDrawnAsOneCardWithAllItsPieces) {
  Lay({.columns = "#b1 a1 | a3 | a2 A"});
  EXPECT_EQ(Look("b1"), "back");
  EXPECT_EQ(Look("a1"), "Regular 1");
  // A lies on a2, so it shows piece 2, and one of the three words of its category.
  EXPECT_EQ(Look("A"), "Category 2 (1/3)");

  Move("a1", OnColumn(1));
  Settle();
  // The top card draws the run for both: pieces 1 and 3, and a count of two. The card below is
  // hidden, and b1, now uncovered, has turned over.
  EXPECT_EQ(Look("a1"), "Regular 13 (2)");
  EXPECT_EQ(Look("a3"), "hidden");
  EXPECT_EQ(Look("b1"), "Regular 1");

  Undo();
  Settle();
  EXPECT_EQ(Look("a1"), "Regular 1");
  EXPECT_EQ(Look("a3"), "Regular 3");
  EXPECT_EQ(Look("b1"), "back");
}

TEST_F(CardViewTest, ACardShowsNoTextButTheCountOfItsGroup) {
  Lay({.stock = "c1", .waste = "b1 B", .slots = "C", .columns = "a1 a2 | A | *"});
  Settle();
  std::set<std::string> shown;
  for (const Entity* card : context().Select(Query::Card).entities()) {
    const SceneObject& view = *EntityExtensions::FindViewObject(*card);
    for (const auto& label : view.GetAllInChildren<Text>()) {
      // With the card's own path cut off, the same label on different cards makes one entry.
      if (label->isRunning()) shown.insert(label->object().path().substr(view.path().size()));
    }
  }
  EXPECT_THAT(shown, ElementsAre("/Body/Front/Category/Count/Collected",
                                 "/Body/Front/Regular/Badge/GroupSize"));
  // The labels of the index and the category are kept up to date for debugging, unseen.
  EXPECT_EQ(View("a2").Find("IndexText")->Require<Text>().text(), "1");
  EXPECT_EQ(View("a2").Find("CategoryText")->Require<Text>().text(), Card("a2").category().Id);
}

TEST_F(CardViewTest, AQuickUndoLeavesNoCardHiddenOrHalfTurned) {
  Lay({.stock = "A B", .columns = "#b1 a1 | a2"});
  // There is no settling between the move and the undo, so the undo meets b1 while it is still
  // turning over.
  Move("a1", OnColumn(1));
  Undo();
  Settle();
  EXPECT_EQ(Look("a2"), "Regular 2");
  EXPECT_EQ(Look("b1"), "back");
  // A turn broken off halfway would leave the back at another scale.
  EXPECT_EQ(View("b1").Find("Back")->localScale(), Vec2(1));
}

TEST_F(CardViewTest, ACardInHandIsInFrontAndARefusedOneShakesBackIntoPlace) {
  Lay({.stock = "A B", .columns = "#b1 a1 a2 | b2"});
  PickUp("a2");
  // At rest a2 has a depth of -2, as checked below; in hand it is 200 nearer to the viewer.
  EXPECT_EQ(View("a2").position().z, -202);
  Settle();
  EXPECT_EQ(Look("a2"), "Regular 12 (2)");

  // The column ends in b2, which does not take a card of category a. The body shakes inside the
  // card, so its offset is read before settling.
  DropAt(OnColumn(1));
  EXPECT_NE(View("a2").Find("Body")->localPosition().x, 0);
  Settle();
  EXPECT_EQ(View("a2").Find("Body")->position(), Vec3(OnColumn(0), -2));

  PickUp("b2");
  Release();
  EXPECT_EQ(View("b2").position().z, 0);
}

TEST_F(CardViewTest, OnlyTheTopsOfStockAndWasteAreDrawn) {
  Lay({.stock = "a1 a2 a3 a4 a5 a6 a7", .waste = "b1 b2 B b3", .columns = "A"});
  // The stock has seven cards and a1 is the lowest: the sixth from the top is still drawn, the
  // seventh is not. In the waste the top three are drawn, and just the topmost has its whole face.
  // The tap moves both limits by one card.
  EXPECT_EQ(Look("a1"), "hidden");
  EXPECT_EQ(Look("a2"), "back");
  EXPECT_THAT((std::vector{Look("b1"), Look("b2"), Look("B"), Look("b3")}),
              ElementsAre("hidden", "RegularInWaste", "CategoryInWaste", "Regular 3"));

  TapStock();
  Settle();
  EXPECT_EQ(Look("a1"), "back");
  EXPECT_EQ(Look("b3"), "RegularInWaste");
  EXPECT_EQ(Look("a7"), "Regular 7");
}

TEST_F(CardViewTest, TheNewTopOfTheWasteShowsItsWholeFace) {
  Lay({.waste = "a1 a2", .columns = "A"});
  // The card is still in hand, so a1 has to change before the move is decided.
  PickUp("a2");
  Settle();
  EXPECT_EQ(Look("a1"), "Regular 1");
}

TEST_F(CardViewTest, AFoundationGathersPiecesAndCelebratesTheLast) {
  Lay({.stock = "B", .slots = "A a4", .columns = "a1 a2 | a3 | b1"});
  Settle();
  EXPECT_EQ(Look("A"), "Category 4 (1/4)");

  PickUp("a2");
  // Both cards of the run are put half a unit away from the slot, so that after the release they
  // still have a way to go. This leaves a moment in which a2 is still seen and A has not yet
  // gained its pieces.
  Card("a2").SetPosition(OnSlot(0) + Vec2(0.5f));
  Card("a1").SetPosition(OnSlot(0) + Vec2(0.5f));
  Release();
  EXPECT_EQ(Look("a2") + ", " + Look("a1"), "Regular 12, hidden");
  RunFor(0.2);
  EXPECT_EQ(Look("A"), "Category 124 (3/4)");
  EXPECT_EQ(Look("a2"), "hidden");
  // The two cards arrive as one run, so there is one effect and not two.
  EXPECT_EQ(CountShown("CardArrived"), 1);

  Move("a3", OnSlot(0) + Vec2(0.5f));
  // The category is complete, so its card is hidden at once. What is still seen is another object
  // with the same face and all four pieces, which is gone 1.1 seconds later.
  EXPECT_EQ(Look("A"), "hidden");
  EXPECT_EQ(Describe(Shown("Front/Category")), "Category 1234");
  EXPECT_EQ(CountShown("CategoryComplete"), 1);
  RunFor(1.1);
  // Counts cannot be negative, so a sum of 0 means that none of the three is left.
  EXPECT_EQ(CountShown("Category") + CountShown("CardArrived") + CountShown("CategoryComplete"), 0);

  Undo();
  Settle();
  EXPECT_EQ(Look("A"), "Category 124 (3/4)");
  EXPECT_EQ(Look("a3"), "Regular 3");
}

TEST_F(CardViewTest, ACardLetGoExactlyOnItsSlotArrives) {
  Lay({.stock = "B", .slots = "A a1 a2", .columns = "a3 | b1"});
  PickUp("a3");
  // With the card already on the slot there is no way left to travel. The arrival has to happen
  // without a movement whose end could set it off.
  Card("a3").SetPosition(OnSlot(0));
  Step();
  Release();
  ASSERT_FALSE(Card("a3").isMoving());
  EXPECT_EQ(Look("a3"), "hidden");
  EXPECT_EQ(Look("A"), "hidden");
  EXPECT_EQ(CountShown("CategoryComplete"), 1);
}

TEST_F(CardViewTest, JokersShowAStripOfWhatTheyCoverAndVanishTogether) {
  Lay({.stock = "A B", .columns = "a1 * *2 b1 | b2"});
  Settle();
  EXPECT_EQ(Look("a1"), "RegularInColumn");
  EXPECT_EQ(Look("*"), "JokerInColumn");

  Move("b1", OnColumn(1));
  Settle();
  // Without b1 the two jokers are on top of the column. Both vanish, which uncovers a1, and the
  // undo brings them back.
  EXPECT_THAT((std::vector{Look("a1"), Look("*"), Look("*2")}),
              ElementsAre("Regular 1", "hidden", "hidden"));
  EXPECT_EQ(CountShown("JokerVanishes"), 2);

  Undo();
  Settle();
  EXPECT_EQ(Look("*2"), "JokerInColumn");
}

TEST_F(CardViewTest, AfterHastyPlayTheTableLooksAsItDoesWhenResumed) {
  Lay({.stock = "c3 C b2",
       .slots = "A",
       .columns = "#b1 c1 | #B #a3 a1 | #b3 c2 | * a2",
       .moves = -1,
       .level = 7});
  const auto looks = [&] {
    // Effects have to be over before looking, or the two snapshots would differ by timing alone.
    RunFor(1);
    std::map<std::string, std::string> looks;
    for (const Entity* card : context().Select(Query::Card).entities()) {
      looks[card->word().Id] = Look(card->word().Id);
    }
    return looks;
  };

  // A fixed seed repeats the same moves in each run, so a failure can be reproduced.
  Random random(1);
  for (int round = 0; round < 4; ++round) {
    for (int move = 0; move < 10; ++move) {
      const Entities loose = context().Select(Query::Draggable).GetEntities();
      // 0 to 3 are columns, 4 is the slot, 5 undoes and 6 taps the stock.
      const int pile = random.Next(7);
      if (pile == 5) Undo();
      if (pile == 6 || loose.empty()) TapStock();
      // The loose cards were listed before the undo or the tap and may be out of date, so nothing
      // is dragged this time.
      if (pile > 4 || loose.empty()) continue;
      Move(*loose[random.Next(std::ssize(loose))], pile == 4 ? OnSlot(0) : OnColumn(pile));
    }
    const auto played = looks();
    // Coming back builds the table from the saved game, without the history of hasty moves that
    // the first look has behind it.
    LeaveToMenu();
    ContinueLevel();
    ASSERT_EQ(played, looks()) << Piles();
  }
}

TEST_F(CardViewTest, AHintShowsTheWholePictureAsACategoryCardDoes) {
  Lay({.columns = "a1 | A"});
  const auto wash = [&] {
    return Shading("a1", "Regular/Shadow").GetFloat("_ShowBackDesaturated");
  };
  EXPECT_EQ(Shading("A", "Category/Shadow").GetFloat("_ShowBackDesaturated"), 0.45f);
  EXPECT_EQ(wash(), 0);
  // Set straight on the card, without a booster; one frame is enough for the shading to follow.
  Card("a1").isHintShowCategory(true);
  Step();
  EXPECT_EQ(wash(), 0.45f);
  Card("a1").isHintShowCategory(false);
  Step();
  EXPECT_EQ(wash(), 0);
}

TEST_F(CardViewTest, TheCategoryIdChoosesPictureAndMask) {
  // Gives a category that is no number a picture of its own, borrowed from picture 19.
  resources.Override("images/Levels/Images/Fox.png",
                     resources.ReadFile("images/Levels/Images/19.png"));
  Lay({.stock = "A", .columns = "a1 | a2 | a3"});
  // Category id, expected picture and expected mask. The masks match the remainder by 30: 47 gives
  // 17 and 999 gives 9, while an id that is not a whole number gives 000. An id without a picture
  // falls back to picture 0.
  const std::array<const char*, 3> cases[] = {{"47", "47", "017"},
                                              {"999", "0", "009"},
                                              {"Fox", "Fox", "000"},
                                              {"Transport", "0", "000"},
                                              {"4x", "0", "000"}};
  for (const auto& [id, picture, variant] : cases) {
    // The three cards change together and stay one category of three, which the N3 in the mask's
    // name stands for.
    for (const char* card : {"a1", "a2", "a3"}) Card(card).SetCategory(id);
    context().isUndoRequested(true);
    Step();
    const PropertyBlock& shading = Shading("a1", "Regular/Pieces");
    EXPECT_EQ(shading.GetTexture("_MainTex"),
              resources.Load<Texture>(fmt::format("Levels/Images/{}", picture)))
        << id;
    EXPECT_EQ(shading.GetTexture("_RegionTex"),
              resources.Load<Texture>(fmt::format("Regions/region_N3_v{}", variant)))
        << id;
  }
}

TEST_F(CardViewTest, ARunLongerThanTheShaderTakesIsCutShort) {
  std::string run;
  for (int piece = 1; piece <= 18; ++piece) run += fmt::format("a{} ", piece);
  Lay({.stock = "A", .columns = run});
  // The run has 18 pieces, but the shader is told of 16.
  EXPECT_EQ(Shading("a18", "Regular/Pieces").GetInt("_RegionsCount"), 16);
}

TEST_F(CardViewTest, BacksFollowTheChosenSkin) {
  Lay({.stock = "A a1"});
  auto skin = std::make_shared<CardSkinData>();
  skin->BackSide = resources.Load<Sprite>("Cards/Backs/Ocean");
  context().SetCardSkin(skin);
  Step();
  EXPECT_EQ(View("a1").Find("Back")->Require<SpriteRenderer>().sprite(), skin->BackSide);
}

TEST_F(CardViewTest, DealtCardsAreSeenFlyingAndAnEarlierLevelsPicturesAreFreed) {
  Lay({.stock = "Z", .columns = "z1"});
  // Category "z" has picture 25. The pointer is weak, so that the test does not keep the picture
  // alive itself.
  const std::weak_ptr picture = Shading("z1", "Regular/Pieces").GetTexture("_MainTex");
  LeaveToMenu();
  // Without saved cards the level is dealt anew and not restored.
  savedata().data.game->level->current.cards.clear();
  // ContinueLevel would wait until the cards are at rest, too late to see them fly.
  context().isContinue(true);
  ASSERT_TRUE(RunUntil([&] { return context().isStartPopulate(); }));
  Step(3);

  const Entities dealt = context().Select(Query::TableauIndex).GetEntities();
  // Makes sure that the loop below has cards to check.
  ASSERT_GT(dealt.size(), 6);
  for (const Entity* card : dealt)
    EXPECT_TRUE(EntityExtensions::FindViewObject(*card)->activeSelf());
  EXPECT_TRUE(picture.expired());
}

}  // namespace
}  // namespace tessera
