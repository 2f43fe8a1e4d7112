/*
 * Turns the pairs into subscriptions on construction and drops them in Destroy, which the
 * destructor also calls. In between, each signal puts its entity into the set.
 */
#include "ecs/change_buffer.h"

#include "engine/core/log.h"

namespace ECS {

ChangeBuffer::ChangeBuffer(std::vector<SelectionChangeTypePair> selection)
    : _selection(std::move(selection)) {
  // Unsubscribing first leaves one subscription per event even when two pairs name the same
  // selection.
  const auto subscribeOnce = [this](Delegates<Entity&, int>& event) {
    event.Unsubscribe<&ChangeBuffer::OnEntitySignal>(*this);
    event.Subscribe<&ChangeBuffer::OnEntitySignal>(*this);
  };
  // Set listens for additions, Removed for removals, and any other value for both.
  for (const auto& [watched, change] : _selection) {
    if (change != ChangeType::Removed) subscribeOnce(watched->OnEntityAdded);
    if (change != ChangeType::Set) subscribeOnce(watched->OnEntityRemoved);
  }
}

// May be called more than once. Entities already collected stay until Clear.
void ChangeBuffer::Destroy() {
  for (const auto& [watched, change] : _selection) {
    if (!watched) continue;
    watched->OnEntityAdded.Unsubscribe<&ChangeBuffer::OnEntitySignal>(*this);
    watched->OnEntityRemoved.Unsubscribe<&ChangeBuffer::OnEntitySignal>(*this);
  }
}

void ChangeBuffer::DebugPrint() const {
  for (std::size_t i = 0; i < _selection.size(); ++i) {
    engine::Log::Info("collector, ECS.SelectionChangeTypePair");
  }
}

}  // namespace ECS
