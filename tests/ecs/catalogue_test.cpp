#include "catalogue/catalogue.h"

#include <gmock/gmock.h>

#include "ecs/component_type_registry.h"
#include "ecs/signals.h"
#include "ecs/tables.h"

namespace tessera {
namespace {

TEST(Catalogue, IdsFollowTheOrdinalOrderOfClassNames) {
  EXPECT_EQ(ComponentTypeRegistry::Count, 386);
  EXPECT_EQ(ComponentIds::AdWatchCountRequired, 5);
  EXPECT_EQ(ComponentIds::RemoveListeners_Moving_Any, 193);
  EXPECT_EQ(ComponentIds::RewardAmount, 226);
  EXPECT_EQ(ComponentIds::SetListeners_AmountOwned_Self, 250);
  using SizeListeners = SetComponentListenersComponent<SizeComponent, SignalTargetSelf>;
  EXPECT_EQ(ComponentTypeRegistry::IndexOf<SizeListeners>(), 320);
  EXPECT_EQ(ComponentTypeRegistry::TypeOf(385), typeid(WrongMoveComponent));
  EXPECT_THROW(ComponentTypeRegistry::IndexOf<int>(), std::out_of_range);
  EXPECT_THROW(ComponentTypeRegistry::TypeOf(386), std::out_of_range);
}

TEST(Catalogue, SignalsAndCleanupKeepTheirOrder) {
  ASSERT_EQ(SignalRows().size(), 151u);
  EXPECT_EQ(SignalRows()[8].listenersId, ComponentIds::SetListeners_Moving_Any);
  EXPECT_EQ(SignalRows()[43].listenersId, ComponentIds::SetListeners_BootstrapComplete_Any);
  EXPECT_EQ(SignalRows()[49].listenersId, ComponentIds::SetListeners_CardSkin_Self);
  EXPECT_EQ(SignalRows()[150].listenersId, ComponentIds::SetListeners_Destroyed_Self);
  ASSERT_EQ(CleanupRows().size(), 35u);
  EXPECT_EQ(CleanupRows()[4].componentId, ComponentIds::Destroyed);
  EXPECT_EQ(CleanupRows()[34].componentId, ComponentIds::Reset);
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
