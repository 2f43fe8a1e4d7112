/*
 * Carries component changes to the handlers that entities have subscribed. The feature makes one
 * logic for each row of the signal table, and each logic watches its component being set or
 * removed. For a changed entity it calls the handler list in the entity's own listener component,
 * or the lists of all holders. Subscribing creates that component when it is first needed.
 */
#include "ecs/signals.h"

#include "ecs/tables.h"

namespace ECS {
namespace {

ListenersComponent& ListenersOf(const Entity& holder, int listenersId) {
  return static_cast<ListenersComponent&>(holder.GetComponent(listenersId));
}

class SignalLogic final : public ReactiveLogic {
 public:
  SignalLogic(Context& context, const SignalRow& row)
      : ReactiveLogic(context, IsSet(row) ? Query::Of(row.componentId).Set()
                                          : Query::Of(row.componentId).Removed()),
        _row(row),
        _holders(row.target == SignalTarget::Any ? &context.Select(Query::Of(row.listenersId))
                                                 : nullptr) {}

 private:
  // Static and given the row, because the base class needs the answer before `_row` is
  // initialized.
  static bool IsSet(const SignalRow& row) { return row.action == SignalAction::Set; }

  bool Accept(const Entity& entity) override {
    // `Handle` relies on both conditions: it reads the component for a set, and the entity's own
    // listeners when there are no holders.
    return entity.HasComponent(_row.componentId) == IsSet(_row) &&
           (_holders || entity.HasComponent(_row.listenersId));
  }

  void Handle(std::span<Entity* const> entities) override {
    for (Entity* changed : entities) {
      const IComponent* component =
          IsSet(_row) ? &changed->GetComponent(_row.componentId) : nullptr;
      const auto tell = [&](const Entity& holder) {
        ListenersOf(holder, _row.listenersId).listeners->Call(*changed, component);
      };
      if (_holders) {
        // Walks a copy, so a handler may subscribe another entity without disturbing the loop.
        for (const Entity* holder : _holders->GetEntities()) tell(*holder);
      } else {
        tell(*changed);
      }
    }
  }

  SignalRow _row;
  const Selection* _holders;  // Null for a signal to the entity's own listeners.
};

}  // namespace

SignalFeature::SignalFeature(Context& context) {
  for (const SignalRow& row : SignalRows()) Add<SignalLogic>(context, row);
}

// The subscription keeps to the list it began with. A reused entity or listener component gets a
// new list, so starting it again after its entity's end reaches nobody.
Subscription SubscribeToSignal(Entity& subscriber, int listenersId, SignalHandler entry) {
  if (!subscriber.HasComponent(listenersId)) {
    auto& component = static_cast<ListenersComponent&>(subscriber.CreateComponent(listenersId));
    // The list must exist before the component is set, since `Handle` calls through it without a
    // check for null.
    component.listeners = std::make_shared<decltype(component.listeners)::element_type>();
    subscriber.SetComponent(listenersId, component);
  }
  return SubscribeTo(ListenersOf(subscriber, listenersId).listeners, std::move(entry));
}

}  // namespace ECS
