/*
 * Checks where cards and piles end up for different window shapes, safe areas, deep piles and
 * unfinished glides. Places are measured from a pile or from the play area, so the same numbers
 * hold for each window size. With() turns a query into one sorted string of words, which lets a
 * whole set of flags be compared at once. Layout happens as frames run, so a change is followed by
 * steps before anything is read. The last two tests build optional features themselves and run
 * them by hand.
 */
#include <set>

#include <fmt/ranges.h>

#include "app/screens/context_extensions.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "play/cards/card_queries.h"
#include "play/cards/view_motion.h"
#include "play/piles/optional_layout.h"
#include "play/view_interfaces.h"
#include "support/game/table.h"

namespace tessera {
namespace {

using namespace CardExtensions;

// The height from one layer of a column to the next; it is negative because columns grow
// downwards.
constexpr float kStep = -0.8f;

// Compares by distance, with a tolerance of a thousandth for rounding, and prints the actual point
// on failure.
MATCHER_P2(IsAbout, x, y, "") {
  *result_listener << "is " << arg.x << ", " << arg.y;
  return glm::distance(arg, Vec2(x, y)) < 1e-3f;
}

class LayoutTest : public TableFixture {
 protected:
  // Uses the place where the card is drawn, which during a glide differs from its logical
  // position.
  Vec2 Offset(std::string_view card, const Entity& pile) {
    return Card(card).viewPosition().Value - pile.position().Value;
  }

  // The cards that pass the query, in alphabetical order.
  std::string With(const Query& query) {
    // The set sorts by character code, so "*" comes before capitals and capitals before small
    // letters.
    std::set<std::string> names;
    for (Entity* card : context().Select(Query::AllOf(Query::Card, query)).entities()) {
      names.insert(card->word().Id);
    }
    return fmt::to_string(fmt::join(names, " "));
  }

  Entity& stock() { return *GetStock(context()); }
};

TEST_F(LayoutTest, TheTableFitsEveryScreenShape) {
  // Level 7 is used for its fourth column, which makes the widest table here, with a deep pile at
  // its end.
  Lay({.stock = "a1", .columns = "- | - | - | #b1 #b2 #b3 #b4 b5", .level = 7});

  for (const Vec2i size : {Vec2i(540, 1080), Vec2i(750, 1000), Vec2i(450, 1050)}) {
    screen.Resize(size);
    Step(3);
    const Rect area = context().playArea().Value;
    EXPECT_THAT(area.max - BoundsOf(stock()).max, IsAbout(0.5, 0.75));
    EXPECT_THAT(OnSlot(0) - Vec2(area.min.x, area.max.y), IsAbout(2.15, -9.15));
    // The fourth column lies three pitches to the right of the first slot, so 10.8 means 3.6 for
    // each.
    EXPECT_THAT(Column(3).position().Value - OnSlot(0), IsAbout(10.8, -5.1));
    EXPECT_THAT(Offset("b5", Column(3)), IsAbout(0, 4 * kStep));
    // The margin is half a unit, less a thousandth for rounding.
    EXPECT_GE(BoundsOf(Card("b5")).min.y, area.min.y + 0.499f);
    EXPECT_LE(BoundsOf(Card("b5")).max.x, area.max.x - 0.499f);

    const auto plate = Shown("GameView").Get<IGameView>()->gameAreaTransform().worldCorners();
    const Camera& camera = *context().mainCamera().Value;
    EXPECT_THAT(camera.ScreenToWorld(plate[0]), IsAbout(area.min.x, area.min.y));
    EXPECT_THAT(camera.ScreenToWorld(plate[2]), IsAbout(area.max.x, area.max.y));
  }
}

TEST_F(LayoutTest, TheTableMakesRoomWhenTheSafeAreaShrinksDuringALevel) {
  Lay({.columns = "- | - | - | #b1 #b2 #b3 #b4 b5", .level = 7});
  const Vec2 size = screen.size();
  // Cuts off the lower 40 percent of the window, where the deepest card would otherwise lie.
  const Rect safe{{0, size.y * 0.4f}, size};

  context().SetSafeArea(safe.min / size, safe.max / size, safe);
  Step();
  Step();
  const float edge = context().mainCamera().Value->ScreenToWorld(safe.min).y;
  EXPECT_GT(BoundsOf(Card("b5")).min.y, edge);
}

// A game area squeezed to nothing, by a banner or a split screen, has no size to fit the table
// into; fitting it anyway would put every card at infinity.
TEST_F(LayoutTest, AGameAreaWithNoRoomLeavesTheTableAsItWas) {
  Lay({.columns = "a1"});
  const Rect area = context().playArea().Value;
  const Vec2 place = Card("a1").viewPosition().Value;
  const Vec2 size = screen.size();

  // The first area has no height and the second no width; each alone must leave the layout
  // untouched.
  for (const Rect safe : {Rect{{0, size.y}, size}, Rect{{size.x, 0}, size}}) {
    context().SetSafeArea(safe.min / size, safe.max / size, safe);
    Step(3);
    EXPECT_EQ(context().playArea().Value, area);
    EXPECT_EQ(Card("a1").viewPosition().Value, place);
  }
}

TEST_F(LayoutTest, TheStockShowsFiveStepsAndTheWasteThreeCards) {
  Lay({.stock = "a1 a2 a3 a4 a5 a6 a7", .waste = "b1 b2 b3 b4"});

  // The top five cards rise by 0.1 each, from a3 at 0 to a7 at 0.4, and anything deeper lies level
  // with a3.
  EXPECT_THAT(Offset("a3", stock()), IsAbout(0, 0));
  EXPECT_THAT(Offset("a4", stock()), IsAbout(0, 0.1));
  EXPECT_THAT(Offset("a7", stock()), IsAbout(0, 0.4));
  // The waste fans out to the left by 0.75 a card: -3.85, -4.6 and -5.35. The older b1 lies
  // exactly under b2, so it is not among the minimized ones.
  EXPECT_THAT(Offset("b1", stock()), IsAbout(-3.85, 0));
  EXPECT_THAT(Offset("b2", stock()), IsAbout(-3.85, 0));
  EXPECT_THAT(Offset("b4", stock()), IsAbout(-5.35, 0));
  EXPECT_EQ(With(Query::Minimized), "b2 b3");

  PickUp("b4");
  EXPECT_EQ(With(Query::Draggable), "b4");
  EXPECT_EQ(With(Query::Minimized), "b1 b2");
  // An empty slot refuses a regular card, so b4 returns to the waste and b3 to the middle place.
  DropAt(OnSlot(0));
  EXPECT_EQ(With(Query::Draggable), "b4");
  EXPECT_THAT(Offset("b3", stock()), IsAbout(-4.6, 0));
}

TEST_F(LayoutTest, ARunLiesAsOneCardWithItsCount) {
  Lay({.slots = "D d1", .columns = "#c1 #c2 a1 a2 | b1 * c3 | a3 A"});

  EXPECT_THAT(Offset("c2", Column(0)), IsAbout(0, kStep));
  // Both cards of the run share the third layer, two steps down, and the top one bears the count.
  EXPECT_THAT(Offset("a1", Column(0)), IsAbout(0, 2 * kStep));
  EXPECT_THAT(Offset("a2", Column(0)), IsAbout(0, 2 * kStep));
  EXPECT_THAT(Offset("*", Column(1)), IsAbout(0, kStep));
  EXPECT_THAT(Offset("c3", Column(1)), IsAbout(0, 2 * kStep));
  EXPECT_EQ(With(Query::TopInDeck), "A a2 c3 d1");
  EXPECT_EQ(With(Query::Covered), "* D a1 a3 b1 c1 c2");
  EXPECT_EQ(With(Query::GroupSize), "A a2");
  EXPECT_EQ(Card("a2").groupSize().Value, 2);
  EXPECT_EQ(Card("A").groupSize().Value, 1);
  EXPECT_TRUE(IsJokerNextCardInTableau(context(), Card("b1")));
  EXPECT_FALSE(IsJokerNextCardInTableau(context(), Card("a1")));

  Move("A", OnColumn(0));
  EXPECT_EQ(With(Query::GroupSize), "A");
  // The category card brings a3 along onto a1 and a2. It counts the three regular cards and not
  // itself, just as it showed 1 over a3 alone.
  EXPECT_EQ(Card("A").groupSize().Value, 3);
}

TEST_F(LayoutTest, AViewEasesToItsNewPlaceFromWhereItIs) {
  Lay({.columns = "a1"});
  Entity& card = Card("a1");

  card.SetPosition(OnColumn(0) + Vec2(4, 0));
  Step();
  EXPECT_TRUE(card.isMoving());
  Step(1, 0.025f);
  // The view covers 4 units along 3t² - 2t³: at t = 0.25 that is 0.625, and at t = 0.5 it is 2.
  EXPECT_THAT(Offset("a1", Column(0)), IsAbout(0.625, 0));

  card.SetViewPositionMoveDuration(0);
  card.SetPosition(Column(0).position().Value);
  Step(1, 0.025f);
  // The old glide still gets this frame; the new target with no duration takes hold in the next
  // one.
  EXPECT_THAT(Offset("a1", Column(0)), IsAbout(2, 0));
  Step();
  EXPECT_THAT(Offset("a1", Column(0)), IsAbout(0, 0));
  EXPECT_FALSE(card.isMoving());
}

TEST_F(LayoutTest, ResizingInMidGlideLeavesTheCardOnItsPile) {
  Lay({.columns = "a1"});
  // Slow enough that the glide is far from over when the window changes. Only the position was
  // altered, so the card still belongs to column 0 and must return there.
  Card("a1").SetViewPositionMoveDuration(5);
  Card("a1").SetPosition(OnColumn(2));
  Step(2);

  screen.Resize({750, 1000});
  Step(3);
  EXPECT_FALSE(Card("a1").isMoving());
  EXPECT_THAT(Offset("a1", Column(0)), IsAbout(0, 0));
}

TEST_F(LayoutTest, WithoutAPlayAreaTheCardsWaitForTheNextScreenSize) {
  // The save is filled by hand because the view has to lose its proxy between the launch and the
  // entry into the level, and the joker's popup is marked as shown to keep it away.
  savedata().data.game->level = ParseTable({.waste = "b1", .slots = "A", .columns = "#a1 a2"});
  savedata().data.game->tutorial.isMeetJokerShown = true;
  Launch();
  Entity& view = ContextExtensions::ShowGameView(context());
  const auto proxy = view.uiViewProxy().Value;
  view.RemoveUiViewProxy();
  ContinueLevel();
  ASSERT_FALSE(context().hasPlayArea());

  view.SetUiViewProxy(proxy);
  screen.Resize({500, 1000});
  Step(3);
  EXPECT_THAT(Offset("b1", stock()), IsAbout(-3.85, 0));
  Move("a2", OnSlot(0));
  EXPECT_EQ(Slots(), "A a2 | - | -");
}

TEST_F(LayoutTest, TheOptionalInvisibilityHidesWhatLiesDeep) {
  Lay({.stock = "a1 a2 a3 a4 a5 a6 a7", .waste = "b1 b2 b3 b4", .slots = "C c1 c2"});
  InvisibilityFeature feature(context());

  TapStock();
  feature.Run();
  // The tap left a1 to a6 in the stock and put a7 on the waste. One card is hidden in each pile,
  // and in the slot that is c1, while the category card C stays visible.
  EXPECT_EQ(With(Query::Invisible), "a1 b1 c1");
}

TEST_F(LayoutTest, TheOptionalLogicsLayOutNamedColumnsAtOnce) {
  Lay({.waste = "b1", .columns = "#a1 a2 | a3"});
  LogicGroup logics;
  logics.Add<TableauChangedLogic>(context()).Add<DragWasteCardLogic>(context());
  logics.Add<InstantViewPositionLogic>(context());

  // The logic is told both the old and the new column, and places the card without a glide.
  Card("a2").SetLastTableauIndex(0);
  Card("a2").SetTableauIndex(2);
  Card("a3").isInWaste(true);
  logics.Run();
  EXPECT_THAT(Offset("a2", Column(2)), IsAbout(0, 0));
  EXPECT_EQ(With(Query::Draggable), "a1 a2");
}

}  // namespace
}  // namespace tessera
