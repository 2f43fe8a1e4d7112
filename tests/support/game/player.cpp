/*
 * Plays levels through the interface as a person would. Look() reduces the table to what can be
 * seen, a PlainPlayer picks a move from that, and Play() carries it out and checks that it had an
 * effect. PlayLevel() repeats this while it closes pop-ups, waits out animations and restarts lost
 * attempts; PlayLevels() goes from one level to the next. A level that is lost comes back as an
 * outcome with an error, whereas a table that misbehaves throws.
 */
#include "support/game/player.h"

#include <map>

#include "play/cards/card_queries.h"

namespace tessera {
namespace {

using namespace CardExtensions;
using enum PlayerMove::Kind;

// Categories are numbered in the order the player first sees them; only equality matters.
class CategoryNumbers {
 public:
  // The size is read before the insertion, so the first category gets 0 and the next 1. A known
  // category keeps its number.
  int operator()(const Entity& card) {
    return _numbers.try_emplace(std::string(CategoryOf(card)), std::ssize(_numbers)).first->second;
  }

 private:
  std::map<std::string, int, std::less<>> _numbers;
};

// A joker takes on any category, so the player reads it as one of its own that nothing matches.
constexpr int kJokerCategory = -1;

// The last card is the top one, and it alone gives the run its category. A category card counts
// wherever it lies in the run.
std::optional<SeenRun> RunOf(const Entities& faceUp, CategoryNumbers& number) {
  if (faceUp.empty()) return std::nullopt;
  const Entity& top = *faceUp.back();
  SeenRun run{.category = top.isJokerCard() ? kJokerCategory : number(top)};
  run.hasCategoryCard =
      std::ranges::any_of(faceUp, [](Entity* card) { return card->isCategoryCard(); });
  return run;
}

Entity& TopCard(const Table& table, int from) {
  Context& context = table.context();
  const Entities pile = from == PlayerMove::kWaste
                            ? SortedByIndex(GetWasteCards(context))
                            : GetTableauCardsSortedByIndex(context, table.Column(from));
  if (pile.empty()) throw std::runtime_error(fmt::format("Nothing to take from {}", from));
  return *pile.back();
}

// Cards in motion count as dealing too, so this also holds for a while after an ordinary move.
bool IsDealing(const Table& table) {
  return table.IsShown("LevelLoadingView") || !table.context().hasWorldId() ||
         !table.context().Select(Query::Moving).entities().empty();
}

// What stands between the player and the table for a while, and cannot be closed yet.
bool IsInTheWay(const Table& table) {
  static constexpr std::string_view kScreens[] = {"InvisibleBlockScreenView", "BlockScreenView",
                                                  "PreAdScreenView", "InterstitialPlaceholder",
                                                  "RewardedPlaceholder"};
  return std::ranges::any_of(kScreens,
                             [&](std::string_view screen) { return table.IsShown(screen); });
}

// Waits out what keeps the table from the player: the deal, a pop-up that is on its way.
void Settle(Table& table) {
  table.Step(2);
  if (!table.RunUntil([&] { return !IsDealing(table); }, 10)) {
    throw std::runtime_error("The table did not settle");
  }
}

}  // namespace

SeenTable Look(const Table& table) {
  Context& context = table.context();
  // Made anew for each look, so numbers can be compared within one SeenTable but not between two.
  CategoryNumbers number;
  SeenTable seen{.stockCards = static_cast<int>(GetStockCards(context).size())};
  Entities waste = SortedByIndex(GetWasteCards(context));
  // Only the top card of the waste is passed on, as a run of one.
  if (!waste.empty()) seen.wasteTop = RunOf({waste.back()}, number);
  for (Entity* column : GetTableaus(context)) {
    Entities faceUp;
    int faceDown = 0;
    for (Entity* card : GetTableauCardsSortedByIndex(context, *column)) {
      if (card->isBackSide()) {
        ++faceDown;
      } else {
        faceUp.push_back(card);
      }
    }
    seen.columns.push_back({RunOf(faceUp, number), faceDown});
  }
  for (Entity* slot : GetFoundations(context)) {
    const Entities cards = GetCardsDroppedToFoundation(context, *slot);
    // A slot is known by its first card, and an empty one has no category.
    seen.foundations.push_back(cards.empty() ? std::nullopt
                                             : std::optional(number(*cards.front())));
  }
  return seen;
}

// Throws when neither the piles nor the number of moves has changed. Otherwise PlayLevel() could
// choose the same refused move again and again.
void Play(Table& table, const PlayerMove& move) {
  const std::string before = table.Piles();
  const int moves = table.Moves();
  if (move.kind == TapStock) {
    table.TapStock();
  } else {
    table.Move(TopCard(table, move.from),
               move.kind == ToColumn ? table.OnColumn(move.to) : table.OnSlot(move.to));
  }
  if (table.Piles() == before && moves == table.Moves()) {
    throw std::runtime_error(
        fmt::format("The move {} from {} to {} was refused at {}, {} moves left",
                    static_cast<int>(move.kind), move.from, move.to, before, moves));
  }
}

// Closes at most one thing and returns true, so that the caller looks at the table afresh before
// it does anything else.
bool GetPastPopup(Table& table) {
  static constexpr std::string_view kWaysOut[] = {"CloseAdButton", "MeetJokerPopup/GotItButton",
                                                  "RateUsPopup/LaterButton"};
  for (std::string_view button : kWaysOut) {
    if (table.IsShown(button)) {
      table.Tap(button);
      table.Step(2);
      return true;
    }
  }
  // This view has no button of its own here; a tap on its middle closes it.
  if (table.IsOpen("RewardReceivedView") && table.IsShown("RewardReceivedView")) {
    table.Tap("RewardReceivedView");
    table.Step(2);
    return true;
  }
  return false;
}

LevelOutcome PlayLevel(Table& table, int tries) {
  Settle(table);
  LevelOutcome outcome{.id = table.context().worldId().Value};
  PlainPlayer player;
  const auto restart = [&](std::string_view why) {
    // With three tries, the first two failures restart the level and the third ends it with an
    // error.
    if (++outcome.restarts >= tries) {
      outcome.error = fmt::format("{} at {}", why, table.Piles());
      return false;
    }
    // The pop-up offers its own restart; a player who is merely stuck has to go through the
    // settings.
    if (table.IsOpen("OutOfMovesPopup")) {
      table.Tap("OutOfMovesPopup/RestartButton");
    } else {
      table.Tap("SettingsButton");
      table.RunFor(0.5);
      table.Tap("SettingsView/RestartButton");
    }
    // A new player, so that nothing remembered from the lost attempt affects the next.
    player = {};
    table.WaitForLevel();
    return true;
  };
  // Enough for the longest level, and for the pop-ups in between.
  for (int step = 0; step < 2000; ++step) {
    // Has to come before IsDealing(), which also holds without a world id and would have the loop
    // wait until its steps run out. A different id means that the game has already moved on to
    // another level.
    if (table.IsOpen("LevelFinishedView") || !table.context().hasWorldId() ||
        table.context().worldId().Value != outcome.id) {
      outcome.won = true;
      return outcome;
    }
    // Tried before the wait below, because a screen that is in the way may by now offer a way out.
    if (GetPastPopup(table)) continue;
    if (table.IsOpen("OutOfMovesPopup")) {
      if (!restart("Out of moves")) return outcome;
      continue;
    }
    if (IsDealing(table) || IsInTheWay(table)) {
      table.Step();
      continue;
    }
    // Reached only when the table is at rest, so the player never judges cards in flight.
    const std::optional<PlayerMove> move = player.NextMove(Look(table));
    if (!move) {
      if (!restart("Stuck")) return outcome;
      continue;
    }
    Play(table, *move);
  }
  outcome.error = fmt::format("No end at {}", table.Piles());
  return outcome;
}

// Stops at the first level that is not won, whose outcome is then the last in the list. After a
// win it also waits for the following level, so the table is ready for more play.
std::vector<LevelOutcome> PlayLevels(Table& table, int count, int tries) {
  std::vector<LevelOutcome> outcomes;
  for (int level = 0; level < count; ++level) {
    outcomes.push_back(PlayLevel(table, tries));
    if (!outcomes.back().won) break;
    // PlayLevel() can report a win before the button has appeared.
    if (!table.RunUntil([&] { return table.IsShown("LevelFinishedView/ContinueButton"); }, 20)) {
      throw std::runtime_error(
          fmt::format("Level {} was won but never finished", outcomes.back().id));
    }
    table.Tap("LevelFinishedView/ContinueButton");
    table.WaitForLevel();
  }
  return outcomes;
}

}  // namespace tessera
