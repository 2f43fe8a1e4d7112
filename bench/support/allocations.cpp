/*
 * Replaces the global new and delete with versions over malloc and free that count allocations for
 * each thread; a counter notes the total when made and, when destroyed, reports the growth
 * averaged over the iterations.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocations = 0;
}

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace bench {

AllocationCounter::AllocationCounter(benchmark::State& state)
    : _state(state), _before(allocations) {}

AllocationCounter::~AllocationCounter() {
  const auto count = static_cast<double>(allocations - _before);
  _state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}

}  // namespace bench
