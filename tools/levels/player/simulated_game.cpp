/*
 * Plays dealt levels to their end with the plain player and counts how they turn out. The table
 * keeps the solver's full state, shows the player only the top runs and the numbers of hidden
 * cards, and translates the player's answer into a solver move. Which cards lie face down is
 * tracked here beside the state, and must be brought up to date after every move.
 */
#include "levels/player/simulated_game.h"

#include <algorithm>

#include "levels/level_dealer.h"
#include "levels/player/plain_player.h"
#include "levels/solver/table.h"

namespace tessera {
namespace {

// The solvers' table, with the cards that lie face down hidden.
class SimulatedTable {
 public:
  SimulatedTable(const LayoutResult& layout, std::span<const int> categoryWordCounts)
      : _model(layout, categoryWordCounts),
        _state(table::State::CreateStart(_model, layout)),
        _faceDown(ColumnHeights(layout)) {
    // The counts start as the full heights of the columns, and this turns up the top card of each.
    TurnUpTopCards();
  }

  bool isCleared() const { return _state.IsGoal(); }

  SeenTable Look() const {
    SeenTable seen{.wasteTop = TopOf(_state.Waste()),
                   .stockCards = static_cast<int>(_state.Stock().size())};
    // One index serves for both, as the table has as many foundations as columns.
    for (int index = 0; index < _model.TableauCols; ++index) {
      seen.columns.push_back({TopOf(_state.Column(index)), _faceDown[index]});
      const int category = _state.FoundationCat(index);
      seen.foundations.push_back(category == kNone ? std::nullopt : std::optional(category));
    }
    return seen;
  }

  void Play(const PlayerMove& move) {
    // A refused move is an error in the player and not a lost game, so it ends the run.
    if (!table::ApplyMove(_model, _state, Translate(move))) {
      throw std::logic_error("The player broke the rules");
    }
    TurnUpTopCards();
  }

 private:
  int Height(int column) const { return static_cast<int>(_state.Column(column).size()); }

  // A category card takes no card on top of it, so it is the top card of its run.
  std::optional<SeenRun> TopOf(table::State::Cards pile) const {
    if (pile.empty()) return std::nullopt;
    return SeenRun{_model.CardCategory[pile.back()], _model.CardIsCategory[pile.back()]};
  }

  table::Move Translate(const PlayerMove& move) const {
    using enum table::MoveType;
    if (move.kind == PlayerMove::Kind::TapStock) {
      return table::Move(_state.Stock().empty() ? Recycle : Draw);
    }
    const bool toColumn = move.kind == PlayerMove::Kind::ToColumn;
    if (move.from == PlayerMove::kWaste) {
      return table::Move(toColumn ? WasteToTableau : WasteToFoundation, 0, move.to, 1);
    }
    // The whole face-up run moves: a column of 5 cards with 3 face down sends 2.
    return table::Move(toColumn ? TableauToTableau : TableauToFoundation, move.from, move.to,
                       Height(move.from) - _faceDown[move.from]);
  }

  void TurnUpTopCards() {
    for (int column = 0; column < _model.TableauCols; ++column) {
      // The count can only fall. When 3 hidden cards are all that is left, it drops to 2 and one
      // card turns up; cards laid on top do not change it, and an empty column has 0.
      _faceDown[column] = std::min(_faceDown[column], std::max(0, Height(column) - 1));
    }
  }

  table::Model _model;
  table::State _state;
  std::vector<int> _faceDown;
};

}  // namespace

std::optional<int> PlayOut(const LayoutResult& layout, std::span<const int> categoryWordCounts) {
  SimulatedTable table(layout, categoryWordCounts);
  PlainPlayer player;
  // Every action counts as a move, taps on the stock included.
  int moves = 0;
  for (; !table.isCleared(); ++moves) {
    const std::optional<PlayerMove> move = player.NextMove(table.Look());
    if (!move) return std::nullopt;
    table.Play(*move);
  }
  return moves;
}

PlayRecord PlayLevel(const LevelDesc& level, int deals) {
  PlayRecord record{.deals = deals};
  for (int deal = 0; deal < deals; ++deal) {
    const std::optional<int> moves = PlayOut(LevelDealer::Deal(level), level.WordCounts());
    if (!moves) {
      // A deal that is cleared but over the limit counts neither as stuck nor as won, so it shows
      // only as the remainder of `deals`. Spare moves add up over the wins: a limit of 40 and 33
      // moves played adds 7.
      ++record.stuck;
    } else if (*moves <= level.MovesLimit) {
      ++record.wins;
      record.spareMoves += level.MovesLimit - *moves;
    }
  }
  return record;
}

}  // namespace tessera
