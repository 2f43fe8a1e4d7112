/*
 * Chooses one move at a time from what is visible on the table. Habits are tried in a fixed order,
 * from collecting on a foundation down to building from the waste, and the first that yields a
 * move wins; otherwise the player taps the stock. The sole memory between calls is the count of
 * turnovers without a move, which first makes the player bolder and then makes it give up.
 */
#include "levels/player/plain_player.h"

#include <algorithm>

namespace tessera {
namespace {

using Choice = std::optional<PlayerMove>;
using enum PlayerMove::Kind;
constexpr int kWaste = PlayerMove::kWaste;

// After the second turnover the player has seen the whole stock without finding a move.
constexpr int kTurnoversUntilBold = 2;
constexpr int kTurnoversUntilGivingUp = 3;

// The habits of the player; each answers a move or nothing.
class Habits {
 public:
  explicit Habits(const SeenTable& table) : _table(table) {
    for (int column = 0; column < std::ssize(table.columns); ++column) {
      if (table.columns[column].run) _occupied.push_back(column);
    }
    // The sort is stable, so columns with equally many hidden cards keep their order from left to
    // right. The searches below take the first match and so favour the column that is quickest to
    // uncover.
    std::ranges::stable_sort(_occupied, {}, [&](int column) { return FaceDown(column); });
  }

  Choice Collect() const {
    for (const int column : _occupied) {
      if (const Choice move = ToItsFoundation(column)) return move;
    }
    return _table.wasteTop && !_table.wasteTop->hasCategoryCard ? ToItsFoundation(kWaste)
                                                                : Choice();
  }

  Choice JoinRuns() const {
    for (const int column : _occupied) {
      if (const Choice move = OntoItsRun(column)) return move;
    }
    return std::nullopt;
  }

  // Moving a run with nothing hidden under it would only trade one empty column for another, so
  // such columns are passed over.
  Choice UncoverIntoEmptyColumn() const {
    const auto covering =
        std::ranges::find_if(_occupied, [&](int column) { return FaceDown(column) > 0; });
    return covering == _occupied.end() ? Choice() : ToEmptyColumn(*covering);
  }

  // The last free foundation waits for a category that shows in a column.
  Choice OpenFromWaste(bool isBold) const {
    if (!_table.wasteTop || !_table.wasteTop->hasCategoryCard) return std::nullopt;
    // Opening is harmless while another foundation stays free, useful when a column already shows
    // a run of the category, and no longer worth delaying once no card lies face down.
    const bool isSafe = std::ranges::count(_table.foundations, std::optional<int>()) > 1 ||
                        OntoItsRun(kWaste) ||
                        std::ranges::all_of(_occupied, [&](int at) { return FaceDown(at) == 0; });
    return isSafe || isBold ? ToItsFoundation(kWaste) : Choice();
  }

  // A category card would close the run to the rest of its category.
  Choice BuildFromWaste() const {
    if (!_table.wasteTop || _table.wasteTop->hasCategoryCard) return std::nullopt;
    const Choice move = OntoItsRun(kWaste);
    return move ? move : ToEmptyColumn(kWaste);
  }

 private:
  int FaceDown(int column) const { return _table.columns[column].faceDownCards; }

  const SeenRun& RunAt(int from) const {
    return from == kWaste ? *_table.wasteTop : *_table.columns[from].run;
  }

  Choice ToItsFoundation(int from) const {
    const SeenRun& run = RunAt(from);
    // A run with its category card looks for a free foundation, any other for the one open for its
    // category. With foundations {2, none, 5}, a run of category 5 goes to slot 2, or to slot 1 if
    // it has the category card.
    const auto slot = std::ranges::find(
        _table.foundations, run.hasCategoryCard ? std::nullopt : std::optional(run.category));
    if (slot == _table.foundations.end()) return std::nullopt;
    return PlayerMove{ToFoundation, from, static_cast<int>(slot - _table.foundations.begin())};
  }

  Choice OntoItsRun(int from) const {
    for (const int to : _occupied) {
      if (to != from && !RunAt(to).hasCategoryCard && RunAt(to).category == RunAt(from).category) {
        return PlayerMove{ToColumn, from, to};
      }
    }
    return std::nullopt;
  }

  Choice ToEmptyColumn(int from) const {
    for (int to = 0; to < std::ssize(_table.columns); ++to) {
      if (!_table.columns[to].run) return PlayerMove{ToColumn, from, to};
    }
    return std::nullopt;
  }

  const SeenTable& _table;
  // The columns that hold cards, the shallowest first.
  std::vector<int> _occupied;
};

}  // namespace

std::optional<PlayerMove> PlainPlayer::NextMove(const SeenTable& table) {
  const Habits habits(table);
  // All five moves are worked out before the loop starts, which is fine because the habits change
  // nothing; the order of the list is the order of preference.
  for (const Choice& move :
       {habits.Collect(), habits.JoinRuns(), habits.UncoverIntoEmptyColumn(),
        habits.OpenFromWaste(_idleTurnovers >= kTurnoversUntilBold), habits.BuildFromWaste()}) {
    if (!move) continue;
    _idleTurnovers = 0;
    return move;
  }
  // The count rises only when the stock is empty and the waste is not, that is, when the tap would
  // turn the waste over. The first two times it does so, and the third ends the game; with both
  // piles empty there is nothing to wait for.
  if (table.stockCards == 0 && (!table.wasteTop || ++_idleTurnovers >= kTurnoversUntilGivingUp)) {
    return std::nullopt;
  }
  return PlayerMove{TapStock};
}

}  // namespace tessera
