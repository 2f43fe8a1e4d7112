/*
 * Hands out slots and counts their generations: ending a life raises the slot's count, so older
 * copies of the lifetime no longer match, and the slot can be reused.
 */
#include "engine/core/handle.h"

namespace engine {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations{0};  // Slot 0 is the lifetime that never ends.
  std::vector<std::uint32_t> free;
};

Slots& AllSlots() {
  // A union's empty destructor leaves the vectors undestroyed at exit.
  static union Immortal {
    Immortal() : slots() {}
    ~Immortal() {}
    Slots slots;
  } immortal;
  return immortal.slots;
}

}  // namespace

void Tracked::BeginLifetime() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
    slots.generations.push_back(0);
    // Growing the vector may move its storage, so the pointer that `isAlive` reads is renewed.
    Lifetime::_generations = slots.generations.data();
  }
  _lifetime._slot = slots.free.back();
  _lifetime._generation = slots.generations[_lifetime._slot];
  slots.free.pop_back();
}

void Tracked::EndLifetime() {
  // After an early end, the destructor's call stops here and does not free the slot twice.
  if (!_lifetime.isAlive()) return;
  ++AllSlots().generations[_lifetime._slot];
  ++_endedLifetimes;
  AllSlots().free.push_back(_lifetime._slot);
}

void ThrowEmptyHandle() { throw EmptyHandleError(); }

}  // namespace engine
