// A typed event, owned by its publisher. Handlers run inside `Send`, in the order in which they
// were attached; a change made during a send counts from the next one.
#pragma once

#include <memory>

#include "ecs/reactive/handler_list.h"

namespace ECS {

template <class... Payload>
class Stream {
 public:
  Stream() = default;
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  void Send(const Payload&... data) const { _event->Call(data...); }

  // Stopping detaches the last equal handler. An action that leaves out the payload is attached
  // through an adapter of its own instead, so its subscription detaches exactly what it attached.
  Subscription Subscribe(Handler<const Payload&...> action) {
    if (action.dropsArguments()) {
      action = {action.owner(), [action](const Payload&... data) { action(data...); }};
    }
    return SubscribeTo(_event, std::move(action));
  }

 private:
  using Handlers = HandlerList<const Payload&...>;

  std::shared_ptr<Handlers> _event = std::make_shared<Handlers>();
};

class EmptyStream : public Stream<int> {
 public:
  void Send() const { Stream::Send(0); }
};

}  // namespace ECS
