/*
 * Plays the tutorial from the markers that the game shows. A lesson waits for the hand, taps the
 * marked place or drags the marked run to its target, and then has to raise the step by exactly
 * one. The rest of the level is won by a fixed list of moves, which fits just the table that the
 * last lesson leaves.
 */
#include "support/game/tutorial.h"

#include "engine/render/camera.h"
#include "levels/tutorial_deal.h"
#include "play/cards/card_queries.h"

namespace tessera {
namespace {

Vec2 PlaceOf(const Table& table, std::string_view guide) {
  return Vec2(table.Shown(guide).position());
}

void WaitFor(Table& table, std::string_view path) {
  if (table.RunUntil([&] { return table.IsShown(path) && !table.IsShown("LevelLoadingView"); })) {
    return;
  }
  throw std::runtime_error(fmt::format("No \"{}\" came at {}", path, table.Piles()));
}

}  // namespace

void WaitForLesson(Table& table) { WaitFor(table, "Hand"); }

void FollowLesson(Table& table) {
  WaitForLesson(table);
  // Read before the touch, to compare with the step after it.
  const int step = table.context().tutorialStep().Value;
  const Camera& camera = *table.context().mainCamera().Value;
  if (table.IsShown("TapPlace")) {
    table.Tap(camera.WorldToScreen(PlaceOf(table, "TapPlace")));
  } else {
    const Entities run =
        CardExtensions::SortedByIndex(table.context().Select(Query::Tutorial).GetEntities());
    // Sorting puts the lowest card of the run first, and that is the one to grab.
    table.Move(*run.at(0), PlaceOf(table, "DropPlace"));
  }
  table.Step(2);
  if (table.context().tutorialStep().Value == step + 1) return;
  throw std::runtime_error(fmt::format("Lesson {} was not passed at {}", step + 1, table.Piles()));
}

void FinishTutorial(Table& table) {
  const auto collect = [&table](std::string_view word, int slot) {
    table.Move(LevelExtensions::CorrectTutorialWordId(word), table.OnSlot(slot));
  };
  collect("Summer", 1);
  collect("Spring", 1);
  collect("Puzzle", 2);
  collect("Cards", 2);
  // This has to come before the last move, which takes a card that the stock gives up.
  table.TapStock();
  collect("Chess", 2);
  WaitFor(table, "LevelFinishedView");
}

void PlayTutorial(Table& table) {
  for (int lesson = 0; lesson < kTutorialLessons; ++lesson) FollowLesson(table);
  FinishTutorial(table);
}

}  // namespace tessera
