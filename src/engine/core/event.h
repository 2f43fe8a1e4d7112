// A list of listeners that is safe to change, or to destroy, while it is being raised.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

enum class ListenerId : std::uint64_t {};

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // The listener is never called once `owner` is gone.
  ListenerId Add(Lifetime owner, Listener listener) {
    std::erase_if(_entries, [](const auto& entry) { return !entry->owner.isAlive(); });
    const ListenerId id{++_lastId};
    _entries.push_back(std::make_shared<const Entry>(Entry{id, owner, std::move(listener)}));
    return id;
  }

  void Remove(ListenerId id) {
    std::erase_if(_entries, [id](const auto& entry) { return entry->id == id; });
  }

  // Calls, in the order they were added, the listeners that are there when the call begins.
  void Raise(Args... args) const {
    for (const auto& entry : std::vector(_entries)) {
      if (entry->owner.isAlive()) entry->listener(args...);
    }
  }

 private:
  struct Entry {
    ListenerId id;
    Lifetime owner;
    Listener listener;
  };

  std::vector<std::shared_ptr<const Entry>> _entries;
  std::uint64_t _lastId = 0;
};

}  // namespace engine
