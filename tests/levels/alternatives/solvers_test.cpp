/*
 * Runs six solvers, each with its own model of the table, on small spelled deals and pins the
 * moves they need, the limits that stop them and the lines they return. A map of adapters gives
 * them one signature, a deal and limits in and a yes or no out, so that the general tests can loop
 * over them by name. Returned lines are proved by playing them, ring moves on plain piles written
 * here and face-down moves on their own table. The rest covers single solvers: statistics, move
 * order, hashing, log text, scoring and races.
 */
#include <climits>

#include <gmock/gmock.h>

#include "levels/alternatives/solvers/face_down_table.h"
#include "levels/alternatives/solvers/move_texts.h"
#include "levels/alternatives/solvers/solver_category_count.h"
#include "levels/alternatives/solvers/solver_fast.h"
#include "levels/alternatives/solvers/solver_frugal.h"
#include "levels/alternatives/solvers/solver_path.h"
#include "levels/alternatives/solvers/solver_stats.h"
#include "levels/deal/layout_generator_random.h"
#include "levels/solver/solvability.h"
#include "support/levels/layouts.h"

namespace tessera {
namespace {

using namespace testing;
namespace Stats = LayoutSolvabilitySolverFinal_Stats;
namespace Path = LayoutSolvabilitySolver;
namespace Frugal = LayoutSolvabilitySolver2;
namespace Fast = LayoutSolvabilitySolverFast;
namespace Fast2 = LayoutSolvabilitySolverFast2;
namespace Count = LayoutSolvabilitySolverV2;

// Tests pass this and not 0, because the solvers do not agree on what 0 seconds means.
constexpr double kNoHurry = 600;

// Tests fill this by position as well, as in {moves} or {INT_MAX, INT_MAX} for moves and nodes, so
// the order of the fields matters. The solvers themselves take the beam before the nodes.
struct Limits {
  int moves = 30;
  int nodes = 100'000;
  double seconds = kNoHurry;
  int beam = 50;
};

using Solver = bool (*)(const SpelledLayout&, Limits);

// The adapters convert to plain function pointers, so they cannot capture anything. Stats takes no
// time limit and ignores seconds.
const std::map<std::string, Solver> kSolvers = {
    {"Stats",
     [](const SpelledLayout& d, Limits l) {
       return Stats::IsSolvable(d.layout, d.counts, l.moves, l.beam, l.nodes, false, 0).Solvable;
     }},
    {"Path",
     [](const SpelledLayout& d, Limits l) {
       return Path::IsSolvable(d.layout, d.counts, l.moves, l.beam, l.nodes, l.seconds).has_value();
     }},
    {"Frugal",
     [](const SpelledLayout& d, Limits l) {
       return Frugal::IsSolvable(d.layout, d.counts, l.moves, l.beam, l.nodes, l.seconds);
     }},
    {"Fast",
     [](const SpelledLayout& d, Limits l) {
       return Fast::IsSolvable(d.layout, d.counts, l.moves, l.beam, l.nodes, l.seconds).has_value();
     }},
    {"Fast2",
     [](const SpelledLayout& d, Limits l) {
       return Fast2::IsSolvable(d.layout, d.counts, l.moves, l.beam, l.nodes, l.seconds)
           .has_value();
     }},
    {"Count", [](const SpelledLayout& d, Limits l) {
       return Count::IsSolvable(d.layout, d.counts, l.moves, l.beam, l.nodes, l.seconds)
           .has_value();
     }}};

// The smallest budget that suffices; 0 when none does.
int FewestMoves(Solver solver, const SpelledLayout& deal) {
  // Budgets are tried from 0 upwards, so the first success is the smallest. A deal that needs 16
  // moves or more also ends as 0.
  for (int moves = 0; moves < 16; ++moves) {
    if (solver(deal, {moves})) return moves;
  }
  return 0;
}

TEST(Solvers, EachNeedTheMovesOfTheirOwnModel) {
  // The map sorts its names, so this list fixes which solver each column of expected moves belongs
  // to.
  const std::array names{"Stats", "Path", "Frugal", "Fast", "Fast2", "Count"};
  const struct {
    std::string why;
    SpelledLayout deal;
    // For "Aaa" beside an empty column, Path moves both words as one run, then A, then the run
    // again: 3 moves. The others have to shift the words one at a time and need 4. For the stock
    // "Aa", the ring solvers play both cards directly in 2 moves, while the others also pay for
    // two draws.
    std::array<int, 6> moves;
  } cases[] = {
      {"a clear table still needs a budget", Spell({""}), {1, 1, 1, 1, 1, 1}},
      {"a buried category card", Spell({"Aa"}), {0, 0, 0, 0, 0, 0}},
      {"face-down cards are no part of a run", Spell({"aaA"}), {1, 1, 1, 3, 3, 1}},
      {"only one solver moves any part of a run", Spell({"Aaa", ""}), {4, 3, 4, 4, 4, 4}},
      {"a ring needs no draws and starts at the bottom", Spell({""}, "Aa"), {4, 2, 2, 4, 4, 4}},
      {"without slots any number of categories can be open", Spell({"abBA"}), {0, 0, 0, 0, 0, 3}}};
  for (const auto& [why, deal, moves] : cases) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(FewestMoves(kSolvers.at(names[i]), deal), moves[i]) << names[i] << ": " << why;
    }
  }
}

TEST(Solvers, RefuseACategoryThatHasNoWordCount) {
  SpelledLayout deal = Spell({"aA", "B"});
  // The deal has two categories, so the valid numbers are 0 and 1, and 2 is the first without a
  // count.
  for (const int category : {-1, 2, 64}) {
    deal.layout.Placements[0].CategoryIndex = category;
    for (const auto& [name, solver] : kSolvers) EXPECT_THROW(solver(deal, {}), LayoutError) << name;
  }
}

TEST(Solvers, StopWhenTimeIsUp) {
  const SpelledLayout deal = Spell({"Aaa", ""});
  for (const auto& [name, solver] : kSolvers) {
    if (name == "Stats") continue;
    EXPECT_FALSE(solver(deal, {.seconds = 1e-12})) << name;
    // Zero means no time limit to Frugal, Fast, Fast2 and Count, but no time at all to Path, which
    // therefore has to fail.
    EXPECT_EQ(solver(deal, {.seconds = 0}), name != "Path") << name;
  }
}

TEST(Solvers, EndOrNarrowTheSearchWhenNodesAreSpent) {
  const SpelledLayout deal = Spell({"AaB", ""}, "b");
  for (const auto name : {"Stats", "Path", "Frugal"}) {
    EXPECT_TRUE(kSolvers.at(name)(deal, {.nodes = INT_MAX})) << name;
    EXPECT_FALSE(kSolvers.at(name)(deal, {.nodes = 3})) << name;
  }
  // The start is one node and the cleared table a second, so a budget of 1 ends before the win is
  // seen.
  EXPECT_FALSE(kSolvers.at("Path")(Spell({"A"}), {.nodes = 1})) << "the goal is a node too";
  EXPECT_TRUE(kSolvers.at("Fast")(Spell({"Aaa", ""}), {.nodes = 1})) << "by first moves alone";
}

// A beam width is a limit, not room to set aside: the widest one costs nothing until states fill
// it, and one below 1 still keeps a state.
TEST(Solvers, TakeAnyBeamWidth) {
  const SpelledLayout deal = Spell({"AaB", ""}, "b");
  for (const auto& [name, solver] : kSolvers) {
    EXPECT_TRUE(solver(deal, {.beam = INT_MAX})) << name;
    if (name == "Count") continue;  // which has a rule of its own for an empty beam
    for (const int width : {0, -1}) {
      EXPECT_EQ(solver(deal, {.beam = width}), solver(deal, {.beam = 1})) << name << width;
    }
  }
  EXPECT_TRUE(kSolvers.at("Path")(deal, {.beam = -1})) << "a single state finds the line";
}

TEST(Solvers, ThatVisitAStateOnceEndOnACyclingStock) {
  for (const auto name : {"Frugal", "Count"}) {
    // The b has nowhere to go and hides A, so the stock can merely go round. With moves and nodes
    // practically unlimited, the search ends because it meets no state that it has not visited
    // before.
    EXPECT_FALSE(kSolvers.at(name)(Spell({"Ab"}, "aa"), {INT_MAX, INT_MAX})) << name;
  }
}

TEST(StatsSolver, ReportsItsEffortAndReversesARecycledWaste) {
  const auto solve = [](const SpelledLayout& deal, bool greedyFirst, int moves = 50) {
    return Stats::IsSolvable(deal.layout, deal.counts, moves, 50, 1000, greedyFirst, 50);
  };
  EXPECT_EQ(solve(Spell({""}), false), (Stats::SolveStats{true, false, 0, 0, 1, 1}));
  EXPECT_EQ(solve(Spell({""}, "aA"), false), (Stats::SolveStats{true, false, 0, 4, 7, 11}));
  // The game's solver takes 11 steps.
  EXPECT_EQ(solve(Spell({""}, "BAba"), true), (Stats::SolveStats{true, true, 14}));
  // And 23 moves here, for it has to go through the stock once more.
  EXPECT_EQ(solve(Spell({"EDCab"}, "BeAdc"), false).BeamDepth, 20);
}

TEST(StatsSolver, LosesASecondCategoryCardWithinARun) {
  SpelledLayout deal = Spell({"aaA"});
  // Makes the bottom card of the run a category card too, so that a single run holds two of them.
  // One solver still clears it in 1 move, while Stats finds no solution with the same limits, even
  // with greedy play first.
  deal.layout.Placements[deal.layout.Tableau[0][0]].IsCategory = true;
  EXPECT_EQ(LayoutSolvabilitySolverFinal::IsSolvable(deal.layout, deal.counts, 9, 50, 1000, 0), 1);
  EXPECT_FALSE(Stats::IsSolvable(deal.layout, deal.counts, 9, 50, 1000, true, 9).Solvable);
}

// The ring table written out plainly, to hold the solver's lines against.
class RingReplay {
 public:
  explicit RingReplay(const SpelledLayout& deal) : _deal(deal) {}

  // Takes the cards from their source, checks that the target may receive them, then adds them and
  // checks their category. A failed ASSERT leaves just this function, so the caller has to check
  // for fatal failures after each move.
  void Play(ring::Move move) {
    using enum ring::MoveType;
    // The ring has no waste: a flip sends the front card to the end, and the front is the card
    // that can be played. The ring must not be empty here.
    if (move.Type == FlipStock) return void(std::ranges::rotate(_ring, _ring.begin() + 1));
    Pile run;
    if (move.Type == StockToTableau || move.Type == StockToFoundation) {
      // StockPos refers to the stock as dealt and does not shift when cards leave, whereas _ring
      // shrinks. Comparing the card ids checks that the move names the card that is now in front.
      ASSERT_EQ(_deal.layout.Stock.at(move.StockPos), _ring.at(0));
      run = {_ring[0]};
      _ring.erase(_ring.begin());
    } else {
      Pile& column = _columns.at(move.SrcCol);
      run.assign(column.end() - move.Len, column.end());
      column.resize(column.size() - move.Len);
    }
    const CardPlacement& top = card(run.back());
    const bool toColumn = move.Type == StockToTableau || move.Type == TableauToTableau;
    Pile& target = (toColumn ? _columns : _foundations).at(move.DstCol);
    if (toColumn) {
      // A column topped by a category card takes nothing more.
      ASSERT_TRUE(target.empty() || !card(target.back()).IsCategory);
    } else {
      // A category card opens an empty foundation, and words need one that is already open. The
      // top card of the run decides, so "aaA" can open one with its words beneath.
      ASSERT_EQ(target.empty(), top.IsCategory);
    }
    target.insert(target.end(), run.begin(), run.end());
    // Looks at the moved cards and the one they landed on; the minimum covers a target that was
    // empty.
    for (const int id : std::span(target).last(std::min(target.size(), run.size() + 1))) {
      ASSERT_EQ(card(id).CategoryIndex, top.CategoryIndex);
    }
    // The category card counts as well, so a category of 3 words is complete at 4 cards. Clearing
    // the pile frees the foundation for another category.
    if (!toColumn && std::ssize(target) > _deal.counts[top.CategoryIndex]) {
      target.clear();
      ++completed;
    }
  }

  int completed = 0;

 private:
  const CardPlacement& card(int id) const { return _deal.layout.Placements[id]; }

  // Held by reference, so the deal must outlive the replay. The order of these fields matters: the
  // initializers below read _deal, and _foundations takes its size from _columns, one foundation
  // for each column.
  const SpelledLayout& _deal;
  Pile _ring = _deal.layout.Stock;
  std::vector<Pile> _columns = _deal.layout.Tableau;
  std::vector<Pile> _foundations{_columns.size()};
};

TEST(Solvers, ReturnLinesThatClearTheTable) {
  const std::vector heights{3, 4, 5}, counts{3, 3, 4, 4, 2};
  int replayed = 0;
  for (int seed = 0; seed < 12; ++seed) {
    const SpelledLayout deal{LayoutGeneratorRandom::Generate(heights, counts, seed, true, 0, -1),
                             counts};
    if (const auto path = Path::IsSolvable(deal.layout, counts, 50, 20, 100'000, kNoHurry)) {
      RingReplay replay(deal);
      for (const ring::Move move : *path) ASSERT_NO_FATAL_FAILURE(replay.Play(move));
      // One completed foundation for each of the five counts means that no card is left over.
      EXPECT_EQ(replay.completed, 5);
      ++replayed;
    }
    // Each phase of the face-down solvers finds a line of its own.
    const face_down::Table table(deal.layout, counts, {.opensFromWaste = true});
    for (const auto& line : {table.Greedy(table.start(), 50), table.ExtGreedy(table.start(), 50),
                             table.Beam({50, 20, 100'000})}) {
      // A phase may fail on a deal that another one solves, so a missing line is skipped and not
      // reported.
      if (!line) continue;
      face_down::State state = table.start();
      for (const table::Move move : *line) ASSERT_TRUE(table.ApplyMove(state, move));
      EXPECT_TRUE(table.IsGoal(state));
      ++replayed;
    }
  }
  // Up to 48 lines could be replayed, four for each seed. The lower bound keeps the test from
  // passing when hardly a line was found.
  EXPECT_GT(replayed, 18);
}

std::vector<ring::Move> FirstMoves(const auto& rules) {
  std::vector<ring::Move> moves;
  rules.GenerateMoves(rules.start(), moves);
  return moves;
}

TEST(RingSolvers, OfferTheirMovesInTheirOwnOrder) {
  using M = ring::Move;
  const auto [layout, counts] = Spell({"aaa", "ba"}, "AB");
  const M play0 = M::StockToFoundation(0, 0), play1 = M::StockToFoundation(0, 1);
  const M cover0 = M::StockToTableau(0, 0), cover1 = M::StockToTableau(0, 1);
  // The a on top of column 1 accepts the a cards of column 0, so runs of 1, 2 and 3 cards can all
  // move there.
  const auto run = [](int length) { return M::TableauToTableau(0, 1, length); };
  const M back = M::TableauToTableau(1, 0, 1);
  EXPECT_THAT(
      FirstMoves(Path::Rules(layout, counts)),
      ElementsAre(play0, play1, cover0, cover1, M::FlipStock(), run(1), run(2), run(3), back));
  // Frugal offers the whole run and the single card but not the 2 in between, and flips last,
  // where Path flips before it moves columns. The last argument caps the list: with 1, just the
  // first move is left.
  EXPECT_THAT(FirstMoves(Frugal::Rules(layout, counts, 320)),
              ElementsAre(play0, play1, cover0, cover1, run(3), run(1), back, M::FlipStock()));
  EXPECT_THAT(FirstMoves(Frugal::Rules(layout, counts, 1)), ElementsAre(play0));

  const SpelledLayout lone = Spell({"A"}, "b");
  // Flipping a stock of one card would lead back to the same state, so it is not offered.
  EXPECT_THAT(FirstMoves(Path::Rules(lone.layout, lone.counts)), Not(Contains(M::FlipStock())));
}

TEST(FrugalSolver, TellsColumnsApartByTheirTopSixCards) {
  const auto hashAfterSwapping = [](int position) {
    auto [layout, counts] = Spell({"aaaaaaaA"});
    std::swap(layout.Tableau[0][0], layout.Tableau[0][position]);
    const Frugal::Rules rules(layout, counts, 320);
    return rules.Hash(rules.start());
  };
  // Of 8 cards, positions 0 and 1 lie below the top six, so swapping them leaves the hash
  // unchanged. Position 2 is the lowest that counts.
  EXPECT_EQ(hashAfterSwapping(1), hashAfterSwapping(0));
  EXPECT_NE(hashAfterSwapping(2), hashAfterSwapping(0));
}

std::vector<std::string> LogOf(const SpelledLayout& deal) {
  // The old entry must be gone afterwards, even if no line is found: the log has to hold exactly
  // one text for each move.
  std::vector<std::string> log{"stale"};
  const auto moves = Fast2::IsSolvable(deal.layout, deal.counts, 30, 50, 1000, 0, {}, &log);
  EXPECT_EQ(moves.value_or(0), std::ssize(log));
  return log;
}

TEST(FastSolver, WritesTheLineOfEachPhaseInItsOwnWords) {
  // The three deals are each won by a different phase, recognizable by its spacing and wording.
  // The c0H marks the category card, in contrast to the plain c0 of a word.
  EXPECT_THAT(LogOf(Spell({"a"}, "Aa")),
              ElementsAre("  1: DRAW", "  2: DRAW", "  3: W→F c0H→f0", "  4: W→F c0→f0",
                          "  5: T→F col0→f0 len=1 cat0"));
  EXPECT_THAT(LogOf(Spell({"Aa", ""})),
              ElementsAre("  1: T→T col0→col1 len=1 cat0", "    2: T→F col0→f0 len=1 cat0",
                          "    3: T→F col1→f0 len=1 cat0"));
  EXPECT_THAT(LogOf(Spell({"Aaa", ""})),
              ElementsAre("  1: T→T  col0→col1  len=1", "  2: T→T  col0→col1  len=1",
                          StartsWith("  3: T→"), StartsWith("  4: T→F  col1→fnd")));
  EXPECT_THAT(LogOf(Spell({"Aa"})), IsEmpty());
  // A move type without a name is printed as raw hexadecimal, where 171 appears as AB.
  EXPECT_EQ(face_down::DecodeMv(table::Move(table::MoveType{6}, 0, 171)), "?(0600AB00)");
}

TEST(FastSolver, SecondStyleRewardsExposedCategoryCardsAndOpensFromTheWaste) {
  auto [layout, counts] = Spell({"aA", "B"}, "Cc");
  const auto bonus = [&] {
    const face_down::Table plain(layout, counts), second(layout, counts, {true, true});
    return second.Score(second.start(), 0) - plain.Score(plain.start(), 0);
  };
  // Both columns show a category card, and together they are worth 1000. With 65 counts the bonus
  // disappears, although the cards are the same.
  EXPECT_EQ(bonus(), 1000);
  counts.resize(65);
  EXPECT_EQ(bonus(), 0);

  const SpelledLayout deal = Spell({""}, "Aa");
  for (const bool opens : {false, true}) {
    const face_down::Table table(deal.layout, deal.counts, {.opensFromWaste = opens});
    // Starts with one card already drawn. The column is empty, so both cards must come through the
    // waste, and a line is found only if the table may open from there.
    face_down::State drawn = table.start();
    drawn.cards.Draw();
    EXPECT_EQ(table.ExtGreedy(drawn, 9).has_value(), opens);
  }
}

TEST(FastSolver, RacesLayoutsAndSurvivesABrokenOne) {
  const SpelledLayout good = Spell({"aA"}, "bB");
  LayoutResult broken = good.layout;
  broken.Placements[0].CategoryIndex = 7;
  // Its stock cycles for ever, so only the winner's cancellation ends its check.
  const LayoutResult endless = Spell({"ABa"}, "b").layout;
  const auto race = [&](const std::vector<LayoutResult>& layouts, int moves) {
    return Fast2::IsSolvableParallel(layouts, good.counts, moves, 50, 1000, 0);
  };
  // The winner is reported by its index, 2, with its number of moves: A and a take one each, and
  // the stock takes two draws and two plays, 6 in all.
  EXPECT_THAT(race({endless, broken, good.layout}, INT_MAX / 2), Optional(FieldsAre(2, 6)));
  // With no winner to cancel the endless layout, the small budget of 30 has to end its check.
  EXPECT_FALSE(race({endless, broken}, 30));
  EXPECT_FALSE(race({}, 30));
}

TEST(CountSolver, PlaysGreedilyCardByCardAndCutsColumnsAtHoles) {
  auto [layout, counts] = Spell({"aaA"}, "Bb");
  // A hole followed by a card on top of the column. The solver must stop reading at the hole, so
  // the column still counts as "aaA".
  layout.Tableau[0].insert(layout.Tableau[0].end(), {kNone, 0});
  // Greedy play takes the column in 3 moves and the stock in 4, two draws and two plays. It is
  // accepted as soon as it fits the budget, so 7 is the answer although 5 is possible. With 6 it
  // no longer fits, and the beam search finds 1 + 4.
  EXPECT_EQ(Count::IsSolvable(layout, counts, 7), 7);
  EXPECT_EQ(Count::IsSolvable(layout, counts, 6), 5) << "the search moves the run at once";
  EXPECT_EQ(Count::IsSolvable(layout, counts, 6, 0), std::nullopt) << "not with an empty beam";

  const SpelledLayout lone = Spell({"A"});
  // A count of -1 makes Count give up, while Path still clears the lone category card.
  EXPECT_EQ(Count::IsSolvable(lone.layout, std::vector{-1}, 9), std::nullopt);
  EXPECT_TRUE(Path::IsSolvable(lone.layout, std::vector{-1}, 9, 50, 50, kNoHurry));
}

}  // namespace
}  // namespace tessera
