/*
 * Checks the generated component catalogue from two sides: the ids and signal rows that the
 * program uses, and the messages the parser gives for a faulty list. Ids, types and signal rows
 * have to agree with each other, because other code finds a component by its number.
 */
#include "catalogue/catalogue.h"

#include <gmock/gmock.h>

#include "ecs/component_type_registry.h"
#include "ecs/signals.h"
#include "ecs/tables.h"

namespace tessera {
namespace {

TEST(Catalogue, IdsFollowTheOrdinalOrderOfClassNames) {
  // Ordinal order compares character codes, so AdWatch precedes Adjust ('W' is below 'j'). The
  // class names end in Component, which puts RewardAmount before Reward: 'A' is below 'C'.
  const int inOrder[] = {ComponentIds::AdWatchCountRequired,
                         ComponentIds::AdjustAttribution,
                         ComponentIds::RemoteConfigSettings,
                         ComponentIds::RemoveListeners_Moving_Any,
                         ComponentIds::RewardAmount,
                         ComponentIds::Reward,
                         ComponentIds::SetListeners_Amount_Any,
                         ComponentIds::SetListeners_Amount_Self,
                         ComponentIds::SetListeners_AmountOwned_Self,
                         ComponentIds::ShopConfig};
  EXPECT_TRUE(std::ranges::is_sorted(inOrder));

  using SizeListeners = SetComponentListenersComponent<SizeComponent, SignalTargetSelf>;
  EXPECT_EQ(ComponentTypeRegistry::IndexOf<SizeListeners>(), ComponentIds::SetListeners_Size_Self);
  EXPECT_EQ(ComponentTypeRegistry::TypeOf(ComponentIds::WrongMove), typeid(WrongMoveComponent));
  EXPECT_THROW(ComponentTypeRegistry::IndexOf<int>(), std::out_of_range);
  // Count is one past the last id, so it is the first number to be refused.
  EXPECT_THROW(ComponentTypeRegistry::TypeOf(ComponentTypeRegistry::Count), std::out_of_range);
}

TEST(Catalogue, SignalsKeepTheirWrittenOrderAndDestroyedComesLast) {
  std::vector<std::ptrdiff_t> places;
  for (const int id :
       {ComponentIds::SetListeners_Moving_Any, ComponentIds::RemoveListeners_Moving_Any,
        ComponentIds::SetListeners_Moving_Self, ComponentIds::SetListeners_CardSkin_Self,
        ComponentIds::SetListeners_CardSkin_Any, ComponentIds::SetListeners_Destroyed_Self}) {
    // An id without a row gets the place past the end, which breaks either the sorting or the
    // check of the last place, so a missing signal cannot go unnoticed.
    places.push_back(std::ranges::find(SignalRows(), id, &SignalRow::listenersId) -
                     SignalRows().begin());
  }
  EXPECT_TRUE(std::ranges::is_sorted(places));
  EXPECT_EQ(places.back(), std::ssize(SignalRows()) - 1);
}

TEST(Catalogue, AMistakeNamesItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"Card", "repeated component \"Card\""},
      {"Size uniqe", "unknown mark \"uniqe\""},
      {"Size { Vec2 Value;", "missing \"}\""},
      {"Size { Value; }", "expected a type and a name in \"Value\""},
      {"Size { int Value; } index=Id", "unknown field \"Id\""},
      {"Size onSet onSet", "repeated signal \"onSet\""},
      {"Size onSet=last", "expected a number, not \"last\""},
      {"AnySize", "a component cannot be named \"AnySize\""},
  };
  for (const auto& [line, problem] : cases) {
    EXPECT_THAT([line = line] { catalogue::Parse(std::string("Card\n# Note\n") + line, "list"); },
                testing::ThrowsMessage<catalogue::Error>(
                    testing::StrEq(std::string("list:3: ") + problem)));
  }
}

}  // namespace
}  // namespace tessera
