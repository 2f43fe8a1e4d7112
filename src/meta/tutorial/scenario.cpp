/*
 * Runs the tutorial as one coroutine over a fixed table of lessons. For each lesson it freezes the
 * table, looks up the cards and the pile by name and index, unfreezes just those, and draws guides
 * until `TutorialStep` reaches the lesson's number. The step is advanced elsewhere, by the
 * player's moves, and is only read here. A lesson whose entities cannot be found ends the sequence
 * early, through the same closing steps as a finished one.
 */
#include "meta/tutorial/scenario.h"

#include <algorithm>
#include <array>
#include <optional>

#include "app/config/layout_config.h"
#include "app/util/debug.h"
#include "levels/puzzle_type.h"
#include "levels/tutorial_deal.h"
#include "meta/tutorial/guides.h"
#include "meta/tutorial/tutorial_snackbar_message.h"
#include "play/cards/card_queries.h"

namespace tessera {
namespace {

using enum TutorialSnackbarMessage;

// The loading screen is still up.
constexpr double kOpeningSeconds = 1;
constexpr double kDelayBeforeMove = 0.5;
constexpr std::size_t kLongestRun = 4;

struct Target {
  enum class Kind { Waste, Foundation, Tableau };

  Kind kind;
  int index = 0;
  // Where in the pile the first card will lie.
  int place = 0;
};

// The index and the place stay 0 and are not used for this kind, since `GetPile` returns the stock
// and `Show` marks the card itself.
constexpr Target kTapStock{Target::Kind::Waste};
constexpr Target ToSlot(int index) { return {Target::Kind::Foundation, index}; }
constexpr Target ToColumn(int index, int place) { return {Target::Kind::Tableau, index, place}; }

struct Lesson {
  // From the bottom of the run up; the rest are empty.
  std::array<std::string_view, kLongestRun> cards;
  Target target;
  // Without one the last message stays.
  std::optional<TutorialSnackbarMessage> message = std::nullopt;
};

// The order is binding: a lesson's position, counted from 1, is the step that completes it, and
// its places assume that the earlier moves were made. "Monday" goes to place 2 of column 1, so
// "Tuesday" follows at place 3.
constexpr Lesson kLessons[] = {
    {{"Seasons"}, ToSlot(1), TutorialMessage1},
    {{"Winter"}, ToSlot(1)},
    {{"Autumn"}, ToSlot(1)},
    {{"Games"}, ToSlot(2)},
    {{"Domino"}, ToSlot(2)},
    {{"Monday"}, ToColumn(1, 2), TutorialMessage2},
    {{"Tuesday"}, ToColumn(1, 3)},
    {{"Friday", "Monday", "Tuesday"}, ToColumn(0, 2)},
    {{"Airplane"}, kTapStock, TutorialMessage3},
    {{"Airplane"}, ToSlot(0)},
    {{"Days"}, kTapStock},
    {{"Days"}, ToSlot(0), TutorialMessage4},
    {{"Wednesday", "Friday", "Monday", "Tuesday"}, ToSlot(0)},
    {{"Thursday"}, ToSlot(0)},
    {{"Puzzle"}, ToColumn(0, 0), TutorialMessage5},
};

Entity* GetCard(Context& context, std::string_view word) {
  const std::string id = LevelExtensions::CorrectTutorialWordId(word);
  for (Entity* card : context.Select(Query::AllOf(Query::Card, Query::Word)).entities()) {
    if (card->word().Id == id) return card;
  }
  Debug::Error("[ForcedTutorial] Card with word id: {} is not found!", id);
  return nullptr;
}

Entity* GetPile(const Entities& piles, std::string_view kind, int index) {
  for (Entity* pile : piles) {
    if (pile->index().Value == index) return pile;
  }
  Debug::Error("[ForcedTutorial] {} with index: {} is not found!", kind, index);
  return nullptr;
}

// The pile that the player has to touch or drop on.
Entity* GetPile(Context& context, const Target& target) {
  using namespace CardExtensions;
  if (target.kind == Target::Kind::Waste) return GetStock(context);
  return target.kind == Target::Kind::Foundation
             ? GetPile(GetFoundations(context), "Foundation", target.index)
             : GetPile(GetTableaus(context), "Tableau", target.index);
}

// The entities of a lesson.
struct Move {
  Entities cards;
  Entity* pile = nullptr;
};

std::optional<Move> LookUp(Context& context, const Lesson& lesson) {
  Move move{.cards = {}, .pile = GetPile(context, lesson.target)};
  for (const std::string_view word : lesson.cards) {
    // A missing card is stored as null instead of ending the loop, so every missing card of the
    // lesson is logged before the null count rejects the move.
    if (!word.empty()) move.cards.push_back(GetCard(context, word));
  }
  if (!move.pile || std::ranges::count(move.cards, nullptr) > 0) return std::nullopt;
  return move;
}

// Also takes `Tutorial` from the cards of the last lesson.
void FreezeAll(Context& context, bool frozen) {
  const Query onTable = Query::AnyOf(Query::Card, Query::Foundation, Query::Tableau);
  for (Entity* entity : context.Select(onTable).GetEntities()) {
    entity->isFrozen(frozen);
    entity->isTutorial(false);
  }
}

// Words fan out card by card; the pieces of a picture lie on one another.
Vec2 PlaceIn(Context& context, const Entity& pile, int place) {
  const bool fansOut = PuzzleTypeExtensions::GetPuzzleType(context) == PuzzleType::Words;
  // At place 3 a word card lies three offsets from the pile, a picture piece only one. Place 0 is
  // the pile's own position in both cases.
  const auto steps = static_cast<float>(fansOut ? place : std::min(place, 1));
  return pile.position().Value +
         Vec2(0, steps * OrEmpty(context.layoutConfig().Value).TableauLayout.OffsetInDeck);
}

// Expects a table that `FreezeAll` has just frozen. A tap needs only its card released; a drag
// also marks its cards with `Tutorial`, whose later removal ends their ghosts, and opens the
// target pile.
void Allow(const Move& move, const Target& target) {
  for (Entity* card : move.cards) card->isFrozen(false);
  if (target.kind == Target::Kind::Waste) return;
  for (Entity* card : move.cards) card->isTutorial(true);
  move.pile->isFrozen(false);
}

void Show(Context& context, const Move& move, const Target& target, TutorialGuides& guides) {
  if (target.kind == Target::Kind::Waste) {
    return guides.ShowTap(move.cards.back()->position().Value);
  }
  guides.ShowDropPlace(PlaceIn(context, *move.pile, target.place));
  // Each card of the run aims one place further than the one below it. For "Friday", "Monday",
  // "Tuesday" to place 2 the targets are places 2, 3 and 4, and "Tuesday", the last, carries the
  // hand.
  for (int place = target.place; Entity * card : move.cards) {
    guides.ShowDrag(*card, PlaceIn(context, *move.pile, place++), card == move.cards.back());
  }
}

// The guides are made anew when a change of the window moves the table from under them.
Routine Teach(Context& context, const Move& move, Target target, int step) {
  // Compares with "at least", so the lesson also ends if the counter has already gone past its
  // step.
  const auto isLearnt = [&] { return context.tutorialStep().Value >= step; };
  TutorialGuides guides(context);
  Allow(move, target);
  // The loop reads the play area's value, so it has to exist first.
  co_await Until([&] { return context.hasPlayArea(); });
  while (!isLearnt()) {
    const Rect table = context.playArea().Value;
    Show(context, move, target, guides);
    // Wakes for either reason; the guides are cleared in both cases, and the loop condition then
    // decides whether to draw them again for the new area.
    co_await Until([&] { return isLearnt() || context.playArea().Value != table; });
    guides.Clear();
  }
}

}  // namespace

Routine TutorialScenario(Context& context) {
  for (int step = 1; const Lesson& lesson : kLessons) {
    if (lesson.message) context.SetTutorialSnackbarMessage(*lesson.message);
    FreezeAll(context, true);
    if (step == 1) co_await Seconds(kOpeningSeconds);
    co_await Seconds(kDelayBeforeMove);

    // Looked up only after the delays, so that the pointers are fresh when the lesson begins.
    const std::optional<Move> move = LookUp(context, lesson);
    if (!move) break;
    const int taught = step++;
    co_await Teach(context, *move, lesson.target, taught);
  }
  // Reached after the last lesson and after a failed lookup alike, so the table does not stay
  // frozen.
  context.SetTutorialSnackbarMessage(TutorialMessage6);
  FreezeAll(context, false);
}

}  // namespace tessera
