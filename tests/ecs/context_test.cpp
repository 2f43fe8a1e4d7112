/*
 * Checks the entity store: the reuse of entities and components, selections, queries, change
 * buffers, unique components and the index by value. Each test starts from three fresh entities
 * with ids 0 to 2. Much of it pins down order, since entities are handed out, listed and found in
 * a fixed sequence that callers can observe.
 */
#include "ecs/context.h"

#include <gmock/gmock.h>

#include "support/engine/log_capture.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

using Entities = std::vector<Entity*>;

class ContextTest : public testing::Test {
 protected:
  Context context;
  Entity& a = context.CreateEntity("A");
  Entity& b = context.CreateEntity("B");
  Entity& c = context.CreateEntity("C");
};

TEST_F(ContextTest, DestroyedEntitiesAreReusedLastFirstAndOnlyOnce) {
  const Handle<Entity> handle = &a;
  const EntityRef reference = &a;
  a.isCard(true);
  b.Destroy();
  a.Destroy();
  // Must do nothing. If it put the entity into the pool a second time, D and E would share one
  // object.
  a.Destroy();
  EXPECT_EQ(reference.entity(), nullptr);

  EXPECT_EQ(&context.CreateEntity("D"), &a);
  EXPECT_EQ(&context.CreateEntity("E"), &b);
  EXPECT_EQ(context.GetEntities(), (Entities{&c, &a, &b}));
  // Reused entities keep their ids, so the first new one after 0, 1 and 2 gets 3.
  EXPECT_EQ(context.CreateEntity("F").id(), 3);
  EXPECT_EQ(a.name(), "D");
  EXPECT_FALSE(a.isCard());
  EXPECT_EQ(reference.entity(), &a) << "a reference follows the id";
  EXPECT_FALSE(handle) << "a handle follows the life";
}

TEST_F(ContextTest, ReplacingAlternatesBetweenTwoPooledObjects) {
  a.SetIndex(1);
  const IndexComponent* first = &a.index();
  a.SetIndex(2);
  EXPECT_NE(&a.index(), first);
  // The replaced object returns to the pool with its value untouched, so code that still holds the
  // old component can read it until the next taker, here b, overwrites it.
  EXPECT_EQ(first->Value, 1);
  b.SetIndex(3);
  EXPECT_EQ(&b.index(), first);
}

TEST_F(ContextTest, MisuseIsExplained) {
  EXPECT_THAT([&] { a.size(); }, ThrowsMessage<ECSException>(
                                     StrEq("ComponentId " + std::to_string(ComponentIds::Size) +
                                           " not present on entity A")));
  EXPECT_THROW(context.worldId(), std::logic_error);

  a.Destroy();
  EXPECT_THAT(
      [&] { a.isCard(true); },
      ThrowsMessage<EntityDisabledException>(StrEq(
          "Can't replace component\nEntity is disabled!\nThe entity has already been destroyed.")));
  EXPECT_THROW(a.size(), EntityDisabledException);
  EXPECT_THROW(a.RemoveSize(), EntityDisabledException);
  // Clearing a flag that is not set changes nothing, so it is allowed even on a destroyed entity.
  EXPECT_NO_THROW(a.isCard(false));
}

TEST_F(ContextTest, LogsItsComponentsInIdOrder) {
  LogCapture log;
  a.SetSize({});
  a.isCard(true);
  a.LogComponents();
  b.LogComponents();
  EXPECT_THAT(log.lines(),
              ElementsAre("[Entity:A] Components (2):\n  CardComponent: CardComponent\n"
                          "  SizeComponent: SizeComponent\n",
                          "[Entity:B] No components"));
}

TEST_F(ContextTest, ASelectionFollowsItsQueryInOrderOfEntry) {
  for (Entity* entity : {&c, &b, &a}) entity->isCard(true);
  b.isInStock(true);
  // At this point b alone matches, through the stock, so it enters first.
  const Selection& selection =
      context.Select(Query::Card.AnyOf(Query::InStock, Query::InWaste).NoneOf(Query::Frozen));
  c.isInWaste(true);
  a.isInWaste(true);
  b.isInWaste(true);
  // By now b is also in the waste, so it matches throughout and keeps its first place.
  b.isInStock(false);
  EXPECT_EQ(selection.GetEntities(), (Entities{&b, &c, &a}));

  b.isFrozen(true);
  // Leaving and coming back costs b its place: it is put at the end, behind c.
  b.isFrozen(false);
  a.Destroy();
  EXPECT_EQ(selection.GetEntities(), (Entities{&c, &b}));
}

TEST_F(ContextTest, QueriesCompareByValue) {
  // The order of ids does not matter, but a repeated id does: {3, 3} is another query than {3}.
  EXPECT_EQ(&context.Select({5, 3}), &context.Select({3, 5}));
  EXPECT_NE(&context.Select({3, 3}), &context.Select({3}));
  // The hash codes are fixed numbers, so a change to the formula shows up here. With eight ids the
  // sum has wrapped round to a negative value.
  EXPECT_EQ(Query::AllOf({5, 3}).GetHashCode(), 16435);
  EXPECT_EQ(Query::AllOf({3}).NoneOf({5}).GetHashCode(), 16424);
  EXPECT_EQ(Query::AnyOf({2}).GetHashCode(), 1321);
  EXPECT_EQ(Query::AllOf({1, 2, 3, 4, 5, 6, 7, 8}).GetHashCode(), -1349367915);
  EXPECT_EQ(Query::AllOf(Query({1}, {}, {2}), Query({3}, {4, 5}, {})), Query({1, 3}, {4, 5}, {2}));
  // A query has one group for each kind of condition, so a "none of" inside an "any of" has no
  // place to go and is refused.
  EXPECT_THROW(Query::AnyOf(Query::NoneOf(Query::Card)), std::invalid_argument);
  EXPECT_THROW(Query::Card.NoneOf(Query::AnyOf(Query::Drag)), std::invalid_argument);
}

// More ids than a query holds in place.
TEST_F(ContextTest, AQueryMayNameAnyNumberOfIds) {
  // Both ends are included. The step must lead exactly to the last id, or the loop runs past it:
  // use -1 to count down.
  const auto ids = [](int first, int last, int step = 1) {
    ComponentIdList list;
    for (int id = first; id != last + step; id += step) list = list + ComponentIdList{id};
    return list;
  };
  const auto hold = [](Entity& entity, const ComponentIdList& list) {
    for (const int id : list) entity.SetComponent(id, entity.CreateComponent(id));
  };
  const QueryExtensions twenty = Query::AllOf(ids(1, 20));
  EXPECT_EQ(twenty, Query::AllOf(ids(20, 11, -1)).AllOf(ids(10, 1, -1)));
  EXPECT_EQ(twenty.GetHashCode(), -608822565);
  EXPECT_NE(twenty, Query::AllOf(ids(1, 19) + ids(21, 21)));
  EXPECT_EQ(&context.Select(twenty), &context.Select(ids(20, 1, -1)));
  const QueryExtensions mixed = twenty.AnyOf(ids(21, 37)).NoneOf(ids(40, 44));
  EXPECT_EQ(mixed.GetHashCode(), -1099404009);
  EXPECT_EQ(mixed, Query(ids(1, 20), ids(37, 21, -1), ids(44, 40, -1)));

  // Of the three, a alone has all twenty ids and one of 21 to 37. b lacks the second part, and c
  // lacks id 20.
  hold(a, ids(1, 20) + ids(37, 37));
  hold(b, ids(1, 20));
  hold(c, ids(1, 19) + ids(21, 21));
  const Selection& selection = context.Select(mixed);
  EXPECT_EQ(context.Select(twenty).GetEntities(), (Entities{&a, &b}));
  EXPECT_EQ(selection.GetEntities(), (Entities{&a}));
  hold(c, ids(20, 20));
  // Id 44 is the last of the excluded ones, so a leaves, while c has just entered by gaining id
  // 20.
  hold(a, ids(44, 44));
  EXPECT_EQ(selection.GetEntities(), (Entities{&c}));
}

TEST_F(ContextTest, ChangeBuffersCollectEachEntityOnceAndCountAReplaceAsBoth) {
  a.SetIndex(0);
  b.SetIndex(0);
  // Created after a and b got their first index, so those changes are not collected.
  const ChangeBuffer set = context.CreateChangeBuffer({Query::Index});
  const ChangeBuffer removed = context.CreateChangeBuffer({Query::Index.Removed()});
  c.SetIndex(1);
  a.SetIndex(1);
  b.Destroy();
  c.SetIndex(2);
  // c changed twice but is listed once, at the place of its first change.
  EXPECT_EQ(set.changedEntities().ToVector(), (Entities{&c, &a}));
  // Replacing counts as a removal too, so a and c are here along with the destroyed b. The first
  // index c was given replaced nothing and does not count.
  EXPECT_EQ(removed.changedEntities().ToVector(), (Entities{&a, &b, &c}));
}

TEST_F(ContextTest, AnEntityBeingDestroyedEntersNoSelection) {
  a.isCard(true);
  a.isStock(true);
  const ChangeBuffer entered = context.CreateChangeBuffer({Query::Stock.NoneOf(Query::Card)});
  // If the components went one by one in view of the selections, losing Card before Stock would
  // make the entity match for a moment.
  a.Destroy();
  EXPECT_TRUE(entered.changedEntities().empty());
}

TEST_F(ContextTest, UniqueAccessorsCreateUseAndDestroyTheHolder) {
  context.isAppPaused(true);
  context.isAppPaused(true);
  EXPECT_EQ(context.appPausedEntity()->name(), "isAppPaused");
  context.isAppPaused(false);
  EXPECT_FALSE(context.isAppPaused());
  EXPECT_EQ(context.SetCurrentLevelId(4).name(), "CurrentLevelId");

  a.SetWorldId(1);
  b.SetWorldId(2);
  // With two holders, the context works on the earlier one. Removing the component then destroys
  // that whole entity, and b's value becomes the one found.
  EXPECT_EQ(&context.SetWorldId(3), &a);
  context.RemoveWorldId();
  EXPECT_FALSE(a.enabled());
  EXPECT_EQ(context.worldId().Value, 2);
}

TEST_F(ContextTest, AnIndexFindsTheEarliestEntityOfAKey) {
  a.SetPrefabId("Shop");
  b.SetPrefabId("Shop");
  // Setting the same key again must not move the entity behind b.
  a.SetPrefabId("Shop");
  EXPECT_EQ(context.GetEntityWithPrefabId("Shop"), &a);
  a.SetPrefabId("Menu");
  EXPECT_EQ(context.GetEntityWithPrefabId("Shop"), &b);
  b.Destroy();
  EXPECT_EQ(context.GetEntityWithPrefabId("Shop"), nullptr);
  EXPECT_EQ(context.GetIndexedEntitiesWithComponentValue<PrefabIdComponent>(ComponentIds::PrefabId,
                                                                            std::string("Menu")),
            Entities{&a});
}

}  // namespace
}  // namespace tessera
