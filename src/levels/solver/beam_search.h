// A search that advances one move a layer and keeps only the best-scored states of each layer.
//
// The game is given as a `Rules` object with the types `State` and `Move` and
//   void GenerateMoves(const State&, std::vector<Move>&) const;  // replaces the list
//   bool ApplyMove(State&, Move) const;
//   bool IsGoal(const State&) const;
//   int Score(const State&, int movesLeft) const;
//   std::uint64_t Hash(const State&) const;
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <ranges>
#include <stop_token>
#include <vector>

#include "levels/solver/hash_set.h"

namespace tessera {

// What becomes of a state that was met before. None enters a beam twice.
enum class Repeats {
  DroppedWithinLayer,
  // As above, but each meeting costs a node.
  CountedAsNodes,
  DroppedForGood,
};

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
  Repeats repeats = Repeats::DroppedWithinLayer;
  // The time limit and the cancellation are otherwise looked at before each layer.
  bool checksTimeEveryMove = false;
  std::stop_token cancellation;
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
  using Move = typename Rules::Move;

  BeamSearch(const Rules& rules, const BeamLimits& limits) : _rules(rules), _limits(limits) {}

  BeamOutcome Run(const State& start) && {
    Search(start);
    return _outcome;
  }

  // The moves that lead to the goal, first move first.
  std::optional<std::vector<Move>> FindLine(const State& start) && {
    _keepsTrail = true;
    Search(start);
    if (!_outcome.solvedDepth) return std::nullopt;
    std::vector<Move> line;
    int index = 0;
    for (const std::vector<Candidate>& layer : std::views::reverse(_trail)) {
      line.push_back(layer[index].move);
      index = layer[index].parent;
    }
    std::ranges::reverse(line);
    return line;
  }

 private:
  // Most candidates are dropped, so the states of the few that are kept are made again.
  struct Candidate {
    int score;
    int parent;
    Move move;
    std::uint64_t hash;
  };

  bool IsOutOfNodes() const { return _outcome.createdNodes >= _limits.maxNodes; }

  // Running out of nodes would break the circle, so it counts only while that cannot happen.
  bool IsCircling(int depth) {
    std::uint64_t digest = 0;
    for (const Candidate& best : _candidates) digest += best.hash;
    _widestLayer = std::max<std::int64_t>(_widestLayer, _outcome.createdNodes - _nodesBeforeLayer);
    return !_earlierBeams.Insert(digest) &&
           _outcome.createdNodes + _widestLayer * (_limits.movesLimit - depth) < _limits.maxNodes;
  }

  bool IsInterrupted() const {
    const std::chrono::duration<double> limit(_limits.timeLimitSeconds);
    return _limits.cancellation.stop_requested() ||
           (limit.count() > 0 && std::chrono::steady_clock::now() - _began > limit);
  }

  void Search(const State& start) {
    _beam = {start};
    _seen.Insert(_rules.Hash(start));
    for (int done = 0; done < _limits.movesLimit && !_beam.empty() && !IsInterrupted(); ++done) {
      Expand(done + 1);
      if (_outcome.solvedDepth || (_limits.stopsAtMaxNodes && IsOutOfNodes())) break;
      KeepBest();
      if (_limits.stopsWhenCircling && IsCircling(done + 1)) break;
    }
  }

  void Expand(int depth) {
    _candidates.clear();
    _nodesBeforeLayer = _outcome.createdNodes;
    if (_limits.repeats != Repeats::DroppedForGood) _seen.Clear();
    for (int parent = 0; parent < std::ssize(_beam); ++parent) {
      ++_outcome.expandedNodes;
      if (_rules.IsGoal(_beam[parent])) {
        _outcome.solvedDepth = depth - 1;
        return;
      }
      _rules.GenerateMoves(_beam[parent], _moves);
      for (const Move& move : _moves) {
        if (_limits.checksTimeEveryMove && IsInterrupted()) return;
        const bool spentNode = Try(parent, move, depth);
        if (_outcome.solvedDepth || (spentNode && IsOutOfNodes())) return;
      }
    }
  }

  // Returns whether the move cost a node.
  bool Try(int parent, const Move& move, int depth) {
    State child = _beam[parent];
    if (!_rules.ApplyMove(child, move)) return false;
    if (_rules.IsGoal(child)) {
      _outcome.solvedDepth = depth;
      if (_keepsTrail) _trail.push_back({{.parent = parent, .move = move}});
      return false;
    }
    if (const std::uint64_t hash = _rules.Hash(child); _seen.Insert(hash)) {
      _candidates.push_back({_rules.Score(child, _limits.movesLimit - depth), parent, move, hash});
    } else if (_limits.repeats != Repeats::CountedAsNodes) {
      return false;
    }
    ++_outcome.createdNodes;
    return true;
  }

  // Hashes break ties, so that the next beam does not depend on how the library sorts.
  void KeepBest() {
    const auto isBetter = [](const Candidate& a, const Candidate& b) {
      return a.score != b.score ? a.score > b.score : a.hash < b.hash;
    };
    if (const int width = std::max(1, _limits.beamWidth); std::ssize(_candidates) > width) {
      std::ranges::nth_element(_candidates, _candidates.begin() + width, isBetter);
      _candidates.erase(_candidates.begin() + width, _candidates.end());
    }
    std::ranges::sort(_candidates, isBetter);
    _parents.swap(_beam);
    _beam.clear();
    for (const Candidate& best : _candidates) {
      _rules.ApplyMove(_beam.emplace_back(_parents[best.parent]), best.move);
    }
    if (_keepsTrail) _trail.push_back(_candidates);
  }

  const Rules& _rules;
  BeamLimits _limits;
  std::chrono::steady_clock::time_point _began = std::chrono::steady_clock::now();
  BeamOutcome _outcome;
  std::vector<State> _beam;
  std::vector<State> _parents;
  std::vector<Candidate> _candidates;
  std::vector<Move> _moves;
  bool _keepsTrail = false;
  // How each state of each beam was reached.
  std::vector<std::vector<Candidate>> _trail;
  HashSet _seen;
  HashSet _earlierBeams;
  int _nodesBeforeLayer = 0;
  std::int64_t _widestLayer = 0;
};

}  // namespace tessera
