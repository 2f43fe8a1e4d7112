// Where asynchronous work reports back. The host delivers the queue once a frame, ahead of the
// logic passes, so no answer ever arrives inside the call that asked for it.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/service.h"

namespace engine {

class Completions : public Service<Completions> {
 public:
  // The call is dropped if `owner` is gone by then.
  void Post(Lifetime owner, std::function<void()> call) {
    _queue.emplace_back(owner, std::move(call));
  }

  // What these calls post waits for the next frame.
  void Deliver() {
    for (const auto& [owner, call] : std::exchange(_queue, {})) {
      if (owner.isAlive()) Guarded("a completion", call);
    }
  }

 private:
  std::vector<std::pair<Lifetime, std::function<void()>>> _queue;
};

}  // namespace engine
