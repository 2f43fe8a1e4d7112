// The events of entities and selections. They fire inside every component change, so they are bare
// pairs of an object and a function: the receivers only record, and unsubscribe before they end.
#pragma once

#include <algorithm>
#include <vector>

namespace ECS {

template <class... Args>
class Delegates {
 public:
  template <auto Method, class Receiver>
  void Subscribe(Receiver& receiver) {
    _delegates.push_back({&receiver, &Invoke<Method, Receiver>});
  }

  // Removes the latest such subscription, if there is one.
  template <auto Method, class Receiver>
  void Unsubscribe(Receiver& receiver) {
    const Delegate wanted{&receiver, &Invoke<Method, Receiver>};
    const auto found = std::find(_delegates.rbegin(), _delegates.rend(), wanted);
    if (found != _delegates.rend()) _delegates.erase(std::next(found).base());
  }

  void Clear() { _delegates.clear(); }

  void Raise(Args... args) const {
    for (const Delegate& delegate : _delegates) delegate.invoke(delegate.receiver, args...);
  }

 private:
  struct Delegate {
    void* receiver;
    void (*invoke)(void*, Args...);
    bool operator==(const Delegate&) const = default;
  };

  template <auto Method, class Receiver>
  static void Invoke(void* receiver, Args... args) {
    (static_cast<Receiver*>(receiver)->*Method)(args...);
  }

  std::vector<Delegate> _delegates;
};

}  // namespace ECS
