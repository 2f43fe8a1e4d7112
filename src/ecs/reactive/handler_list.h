// The handlers of a stream or a signal. A change builds a new list, so a call in progress keeps the
// list it began with, running handler included, and allocates nothing.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "ecs/reactive/handler.h"
#include "ecs/reactive/subscription.h"

namespace ECS {

template <class... Args>
class HandlerList {
 public:
  void Attach(const Handler<Args...>& handler) {
    Handlers handlers = *_handlers;
    std::erase_if(handlers, [](const auto& old) { return !old.owner().isAlive(); });
    handlers.push_back(handler);
    _handlers = std::make_shared<const Handlers>(std::move(handlers));
  }

  // Removes the last equal handler.
  void Detach(const Handler<Args...>& handler) {
    Handlers handlers = *_handlers;
    const auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
    if (found == handlers.rend()) return;
    handlers.erase(std::next(found).base());
    _handlers = std::make_shared<const Handlers>(std::move(handlers));
  }

  void Call(Args... args) const {
    const std::shared_ptr<const Handlers> handlers = _handlers;
    for (const Handler<Args...>& handler : *handlers) handler(args...);
  }

 private:
  using Handlers = std::vector<Handler<Args...>>;

  std::shared_ptr<const Handlers> _handlers = std::make_shared<const Handlers>();
};

// The subscription may outlive the list.
template <class... Args>
Subscription SubscribeTo(const std::shared_ptr<HandlerList<Args...>>& list,
                         Handler<Args...> handler) {
  const std::weak_ptr weak = list;
  return {[weak, handler] {
            if (const auto list = weak.lock()) list->Attach(handler);
          },
          [weak, handler] {
            if (const auto list = weak.lock()) list->Detach(handler);
          }};
}

}  // namespace ECS
