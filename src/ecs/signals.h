// Signals tell views of a frame's changes, once, at the turn of the `SignalFeature`. The handlers
// live in listener components on the subscribing entity, and so end with it at the latest.
#pragma once

#include <memory>

#include "ecs/logic.h"
#include "ecs/reactive/handler_list.h"

namespace ECS {

// Holds one logic for each signal of the catalogue, in the catalogue's order.
class SignalFeature final : public LogicGroup {
 public:
  explicit SignalFeature(Context& context);
};

// The rest serves the generated `Entity::On...` members.

// Takes the changed entity and, for a set, its component.
using SignalHandler = Handler<Entity&, const IComponent*>;

struct ListenersComponent : IComponent {
  std::shared_ptr<HandlerList<Entity&, const IComponent*>> listeners;
};

struct SignalTargetSelf {};
struct SignalTargetAny {};

template <class TComponent, class TSignalTarget>
struct SetComponentListenersComponent final : ListenersComponent {};

template <class TComponent, class TSignalTarget>
struct RemoveComponentListenersComponent final : ListenersComponent {};

Subscription SubscribeToSignal(Entity& subscriber, int listenersId, SignalHandler entry);

// Wraps a handler so that it gets only the arguments it asks for.
template <class... Args>
SignalHandler SignalEntry(Handler<Args...> action) {
  return {action.owner(),
          [action]([[maybe_unused]] Entity& entity, [[maybe_unused]] const IComponent* component) {
            action([&]() -> Args {
              if constexpr (std::is_same_v<Args, Entity&>) {
                return entity;
              } else {
                return static_cast<Args>(*component);
              }
            }()...);
          }};
}

}  // namespace ECS
