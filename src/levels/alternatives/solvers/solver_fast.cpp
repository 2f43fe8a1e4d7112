/*
 * Tries three attempts in turn on one face-down table and returns the length of the first line
 * found. Both public solvers end in `Solve` and differ in the table's style, in cancellation and
 * in the log. The parallel check runs the second solver once per layout, and its threads share one
 * stop source, which both picks the winner and tells the others to stop.
 */
#include "levels/alternatives/solvers/solver_fast.h"

#include <thread>

#include "levels/alternatives/solvers/face_down_table.h"
#include "levels/alternatives/solvers/move_texts.h"

namespace tessera {
namespace {

std::optional<int> Solve(const face_down::Table& table, const BeamLimits& limits,
                         std::vector<std::string>* log) {
  // Writes the log only once a line exists. The wording is passed in because it depends on the
  // attempt that succeeded.
  const auto found = [&](const face_down::Line& line, auto describe) {
    if (log) *log = describe(table, line);
    return static_cast<int>(line.size());
  };
  const auto isCancelled = [&] { return limits.cancellation.stop_requested(); };

  // Comes before the cancellation check, so a table that starts cleared counts as solved in 0
  // moves even when a stop was requested.
  if (table.IsGoal(table.start())) return 0;
  if (isCancelled()) return std::nullopt;
  if (const auto line = table.Greedy(table.start(), limits.movesLimit)) {
    return found(*line, face_down::DescribeGreedy);
  }
  // The greedy attempts are not given the token, so a stop is looked for ahead of each; the beam
  // receives it inside `limits`.
  if (isCancelled()) return std::nullopt;
  if (const auto line = table.ExtGreedy(table.start(), limits.movesLimit)) {
    return found(*line, face_down::DescribeExtGreedy);
  }
  if (const auto line = table.Beam(limits)) {
    // Drops the table, which this wording does not need, so that the call has the same shape as
    // the other two.
    return found(*line, [](auto&, auto& moves) { return face_down::DecodePath(moves); });
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> LayoutSolvabilitySolverFast::IsSolvable(const LayoutResult& layout,
                                                           std::span<const int> categoryWordCounts,
                                                           int movesLimit, int beamWidth,
                                                           int maxNodes, double timeLimitSeconds) {
  // Refuses before the table is built, so without a move to spend even a cleared layout counts as
  // unsolved.
  if (movesLimit <= 0) return std::nullopt;
  // The braces build a table with the default style, in which both flags are off.
  return Solve({layout, categoryWordCounts}, {movesLimit, beamWidth, maxNodes, timeLimitSeconds},
               nullptr);
}

namespace LayoutSolvabilitySolverFast2 {

std::optional<int> IsSolvable(const LayoutResult& layout, std::span<const int> categoryWordCounts,
                              int movesLimit, int beamWidth, int maxNodes, double timeLimitSeconds,
                              std::stop_token cancellation, std::vector<std::string>* solutionLog) {
  // Done before the first return, so that texts from an earlier call cannot be taken for this
  // one's line.
  if (solutionLog) solutionLog->clear();
  if (movesLimit <= 0) return std::nullopt;
  const face_down::Table table(layout, categoryWordCounts,
                               {.rewardsExposedCategoryCards = true, .opensFromWaste = true});
  BeamLimits limits{movesLimit, beamWidth, maxNodes, timeLimitSeconds};
  limits.cancellation = std::move(cancellation);
  return Solve(table, limits, solutionLog);
}

// GCC 12 takes the construction of any stop source for a read of uninitialised memory.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

std::optional<Winner> IsSolvableParallel(std::span<const LayoutResult> layouts,
                                         std::span<const int> categoryWordCounts, int movesLimit,
                                         int beamWidth, int maxNodes, double timeLimitSecondsEach) {
  std::stop_source race;
  std::optional<Winner> winner;
  const auto check = [&](int index) {
    // A thread that starts after the race is decided leaves without building a table.
    if (race.stop_requested()) return;
    try {
      const auto moves = IsSolvable(layouts[index], categoryWordCounts, movesLimit, beamWidth,
                                    maxNodes, timeLimitSecondsEach, race.get_token());
      // Exactly one request succeeds, so exactly one thread writes.
      if (moves && race.request_stop()) winner = {index, *moves};
    } catch (...) {
      // Whatever a check throws ends only that check. It is not logged, because only the main
      // thread may write to the log.
    }
  };

  // Declared after `race` and `winner`, which the threads use by reference. If starting a thread
  // throws, the vector is destroyed first and joins those already running while both still exist.
  std::vector<std::jthread> workers;
  workers.reserve(layouts.size());
  for (int index = 0; index < std::ssize(layouts); ++index) workers.emplace_back(check, index);
  // After the joins no thread can write `winner`, so it is read without a lock. With no layouts
  // there is nothing to join and the result is empty.
  for (std::jthread& worker : workers) worker.join();
  return winner;
}

}  // namespace LayoutSolvabilitySolverFast2

}  // namespace tessera
