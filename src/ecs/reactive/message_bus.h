// Process-wide publish and subscribe by the class of a message.
#pragma once

#include <algorithm>
#include <concepts>
#include <typeinfo>
#include <vector>

#include "ecs/reactive/handler.h"
#include "ecs/reactive/subscription.h"

namespace ECS {

struct IMessage {
  virtual ~IMessage() = default;
};

class MessageBus {
 public:
  // A handler equal to a registered one is not registered again.
  template <std::derived_from<IMessage> T>
  static Subscription Subscribe(Handler<const T&> handler) {
    return {[handler] {
              auto& handlers = Subscribers<T>();
              std::erase_if(handlers, [](const auto& old) { return !old.owner().isAlive(); });
              if (std::ranges::count(handlers, handler) == 0) handlers.push_back(handler);
            },
            [handler] { std::erase(Subscribers<T>(), handler); }};
  }

  // Reaches only the handlers of the message's very class, and only when it is sent as that class.
  // A handler registered during the send is called in it.
  template <std::derived_from<IMessage> T>
  static void Send(const T& message) {
    if (typeid(message) != typeid(T)) return;
    const auto& handlers = Subscribers<T>();
    for (std::size_t i = 0; i < handlers.size(); ++i) {
      const Handler<const T&> running = handlers[i];
      running(message);
    }
  }

 private:
  template <class T>
  static std::vector<Handler<const T&>>& Subscribers() {
    static std::vector<Handler<const T&>> handlers;
    return handlers;
  }
};

}  // namespace ECS
