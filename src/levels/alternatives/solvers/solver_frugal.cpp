/*
 * Gives the beam search a cheaper view of the ring table and answers only whether a line exists.
 * The order in which moves are generated matters, because the cap cuts the list from its end. The
 * hash matters as much, because states with equal hashes are taken for repeats and the later one
 * is dropped.
 */
#include "levels/alternatives/solvers/solver_frugal.h"

#include <algorithm>

#include "levels/alternatives/solvers/hash_mixer.h"

namespace tessera::LayoutSolvabilitySolver2 {

constexpr int kFoundationCardScore = 100;
constexpr std::size_t kHashedColumnDepth = 6;

void Rules::GenerateMoves(const State& state, std::vector<Move>& moves) const {
  moves.clear();
  AddStockMoves(state, moves);
  for (int from = 0; from < model().TableauCols; ++from) {
    const int run = table::RunLength(model(), state, from);
    if (run == 0) continue;
    AddMovesToFoundation(state, from, run, moves);
    // A run of 5 is offered with lengths 5 and 1 and nothing between.
    if (run > 1) AddMovesToFoundation(state, from, 1, moves);
    for (int to = 0; to < model().TableauCols; ++to) {
      if (!CanMoveRun(state, from, to)) continue;
      moves.push_back(Move::TableauToTableau(from, to, run));
      if (run > 1) moves.push_back(Move::TableauToTableau(from, to, 1));
    }
  }
  // Added last, so it is the first move to go when the cap bites: with 12 moves and a cap of 10,
  // the flip and the move before it are lost.
  if (CanFlip(state)) moves.push_back(Move::FlipStock());
  // A negative cap is raised to 0, since `resize` would read it as a huge unsigned size.
  if (std::ssize(moves) > _maxMovesPerNode) moves.resize(std::max(0, _maxMovesPerNode));
}

int Rules::Score(const State& state, int /*movesLeft*/) const {
  return Progress(state, kFoundationCardScore);
}

std::uint64_t Rules::Hash(const State& state) const {
  HashMixer hash;
  // The sizes mark where each pile ends. Without them, a waste of 3, 5 with a stock of 7 would
  // hash like a waste of 3 with a stock of 5, 7.
  hash.Mix(state.Waste().size()).Mix(state.Waste()).Mix(state.Stock().size()).Mix(state.Stock());
  for (int i = 0; i < model().TableauCols; ++i) {
    const State::Cards column = state.Column(i);
    hash.Mix(state.FoundationCat(i)).Mix(state.FoundationCount(i));
    // In a column of 9 the lowest 3 cards count only through the size, so states that differ in
    // nothing else there share a hash.
    hash.Mix(column.size()).Mix(column.last(std::min(column.size(), kHashedColumnDepth)));
  }
  return hash.Mix(state.RemainingCards()).Mix(state.CompletedCategories()).value();
}

bool IsSolvable(const LayoutResult& layout, std::span<const int> categoryWordCounts, int movesLimit,
                int beamWidth, int maxNodes, double timeLimitSeconds, int maxMovesPerNode) {
  if (movesLimit <= 0) return false;
  const Rules rules(layout, categoryWordCounts, maxMovesPerNode);
  const BeamLimits limits{.movesLimit = movesLimit,
                          .beamWidth = beamWidth,
                          .maxNodes = maxNodes,
                          .timeLimitSeconds = timeLimitSeconds,
                          .repeats = Repeats::DroppedForGood,
                          .checksTimeEveryMove = true};
  // A start that is already cleared gives an empty line, which still counts as solvable.
  return ring::Search(rules, limits).has_value();
}

}  // namespace tessera::LayoutSolvabilitySolver2
