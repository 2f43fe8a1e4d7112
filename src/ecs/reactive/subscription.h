// What subscribing returns: a way to detach the handler and attach it again.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace ECS {

class Subscriptions;

// Copies share one state. Dropping every copy leaves the handler attached.
class Subscription {
 public:
  // Starts at once. Either action may be empty.
  Subscription(std::function<void()> onStart, std::function<void()> onStop);

  void Start() const;
  void Stop() const;
  void AddTo(Subscriptions& subscriptions) const;

 private:
  struct State;
  std::shared_ptr<State> _state;
};

// Each walk covers the subscriptions that are there when it begins.
class Subscriptions {
 public:
  void Add(Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }

  void Start() const;
  void Pause() const;
  // Stops them and forgets them.
  void CancelAll();

 private:
  std::vector<Subscription> _subscriptions;
};

class SubscriptionCollector : public Subscriptions {};

}  // namespace ECS
