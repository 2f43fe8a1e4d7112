/*
 * Runs an attach and a detach action in turn, guarded by one flag that the copies of a
 * subscription share, so a repeated start or stop does nothing.
 */
#include "ecs/reactive/subscription.h"

#include <algorithm>

namespace ECS {

struct Subscription::State {
  std::function<void()> onStart;
  std::function<void()> onStop;
  bool started = false;
};

Subscription::Subscription(std::function<void()> onStart, std::function<void()> onStop)
    : _state(std::make_shared<State>(State{std::move(onStart), std::move(onStop)})) {
  Start();
}

// The local copies keep the state alive should an action drop the last handle.
void Subscription::Start() const {
  const std::shared_ptr<State> state = _state;
  if (state->started) return;
  if (state->onStart) state->onStart();
  // Set after the action has returned, so an action that throws leaves the subscription stopped
  // and it can be started again.
  state->started = true;
}

void Subscription::Stop() const {
  const std::shared_ptr<State> state = _state;
  if (!state->started) return;
  if (state->onStop) state->onStop();
  state->started = false;
}

void Subscription::AddTo(Subscriptions& subscriptions) const { subscriptions.Add(*this); }

void Subscriptions::Start() const {
  // The copy keeps the walk valid when an action adds to the group.
  for (const Subscription& subscription : std::vector(_subscriptions)) subscription.Start();
}

void Subscriptions::Pause() const {
  for (const Subscription& subscription : std::vector(_subscriptions)) subscription.Stop();
}

void Subscriptions::CancelAll() {
  const std::ptrdiff_t count = std::ssize(_subscriptions);
  Pause();
  // A subscription added by a stop action lies behind the first `count` and stays. The minimum
  // covers an action that has shrunk the group itself.
  _subscriptions.erase(_subscriptions.begin(),
                       _subscriptions.begin() + std::min(count, std::ssize(_subscriptions)));
}

}  // namespace ECS
