#pragma once

#include <cstddef>

#include <benchmark/benchmark.h>

namespace bench {

// Adds to a benchmark's results the heap allocations made on its thread while this lives.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state);
  ~AllocationCounter();

 private:
  benchmark::State& _state;
  std::size_t _before;
};

}  // namespace bench
