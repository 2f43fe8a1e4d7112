// A search that advances one move a layer and keeps only the best-scored states of each layer.
//
// The game is given as a `Rules` object with the types `State` and `Move` and
//   void GenerateMoves(const State&, std::vector<Move>&) const;  // replaces the list
//   bool ApplyMove(State&, Move) const;
//   bool IsGoal(const State&) const;
//   int Score(const State&, int movesLeft) const;
//   std::uint64_t Hash(const State&) const;
//
// A state is admitted once a layer, however often it was met in earlier ones.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "levels/solver/hash_set.h"

namespace tessera {

struct BeamLimits {
  int movesLimit = 0;
  int beamWidth = 1;
  // Once this many nodes exist, a layer ends with its first new node.
  int maxNodes = 1;
  // 0 or less for no limit.
  double timeLimitSeconds = 0;
  // Whether running out of nodes ends the search instead of narrowing it.
  bool stopsAtMaxNodes = false;
  // Whether to give up on meeting an earlier beam again. Where `movesLeft` does not change the
  // order of a layer's scores, the search would only circle from there, so the answer stays the
  // same.
  bool stopsWhenCircling = false;
};

struct BeamOutcome {
  // The length of the line that was found.
  std::optional<int> solvedDepth;
  int expandedNodes = 0;
  int createdNodes = 1;
};

template <class Rules>
class BeamSearch {
 public:
  using State = typename Rules::State;

  BeamSearch(const Rules& rules, const BeamLimits& limits) : _rules(rules), _limits(limits) {}

  BeamOutcome Run(const State& start) && {
    const auto began = std::chrono::steady_clock::now();
    const auto isLate = [&] {
      const std::chrono::duration<double> limit(_limits.timeLimitSeconds);
      return limit.count() > 0 && std::chrono::steady_clock::now() - began > limit;
    };
    _beam = {start};
    for (int depth = 1; depth <= _limits.movesLimit && !_beam.empty() && !isLate(); ++depth) {
      Expand(depth);
      if (_outcome.solvedDepth || (_limits.stopsAtMaxNodes && IsOutOfNodes())) break;
      KeepBest();
      if (_limits.stopsWhenCircling && IsCircling(depth)) break;
    }
    return _outcome;
  }

 private:
  struct Candidate {
    int score;
    int child;
    std::uint64_t hash;
  };

  bool IsOutOfNodes() const { return _outcome.createdNodes >= _limits.maxNodes; }

  // Running out of nodes would break the circle, so it counts only while that cannot happen.
  bool IsCircling(int depth) {
    std::uint64_t digest = 0;
    for (const Candidate& best : _candidates) digest += best.hash;
    _widestLayer = std::max<std::int64_t>(_widestLayer, std::ssize(_children));
    return !_earlierBeams.Insert(digest) &&
           _outcome.createdNodes + _widestLayer * (_limits.movesLimit - depth) < _limits.maxNodes;
  }

  void Expand(int depth) {
    _children.clear();
    _candidates.clear();
    _seen.Clear();
    for (const State& parent : _beam) {
      ++_outcome.expandedNodes;
      if (_rules.IsGoal(parent)) {
        _outcome.solvedDepth = depth - 1;
        return;
      }
      _rules.GenerateMoves(parent, _moves);
      for (const auto& move : _moves) {
        const bool admitted = Admit(parent, move, depth);
        if (_outcome.solvedDepth || (admitted && IsOutOfNodes())) return;
      }
    }
  }

  bool Admit(const State& parent, const typename Rules::Move& move, int depth) {
    State& child = _children.emplace_back(parent);
    if (_rules.ApplyMove(child, move)) {
      if (_rules.IsGoal(child)) {
        _outcome.solvedDepth = depth;
      } else if (const std::uint64_t hash = _rules.Hash(child); _seen.Insert(hash)) {
        _candidates.push_back({_rules.Score(child, _limits.movesLimit - depth),
                               static_cast<int>(_candidates.size()), hash});
        ++_outcome.createdNodes;
        return true;
      }
    }
    _children.pop_back();
    return false;
  }

  // Hashes break ties, so that the next beam does not depend on how the library sorts.
  void KeepBest() {
    const auto isBetter = [](const Candidate& a, const Candidate& b) {
      return a.score != b.score ? a.score > b.score : a.hash < b.hash;
    };
    if (const int width = std::max(1, _limits.beamWidth); std::ssize(_candidates) > width) {
      std::ranges::nth_element(_candidates, _candidates.begin() + width, isBetter);
      _candidates.resize(width);
    }
    std::ranges::sort(_candidates, isBetter);
    _beam.clear();
    for (const Candidate& best : _candidates) _beam.push_back(std::move(_children[best.child]));
  }

  const Rules& _rules;
  BeamLimits _limits;
  BeamOutcome _outcome;
  std::vector<State> _beam;
  std::vector<State> _children;
  std::vector<Candidate> _candidates;
  std::vector<typename Rules::Move> _moves;
  HashSet _seen;
  HashSet _earlierBeams;
  std::int64_t _widestLayer = 0;
};

}  // namespace tessera
