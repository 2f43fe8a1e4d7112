/*
 * Plays the forced tutorial lesson by lesson and checks its messages, its guides, what it freezes
 * and what it saves. WaitForLesson has to come before a lesson's state is read or tried, and
 * FollowLesson then makes the move that the lesson asks for. Tests that leave, restart or damage
 * the table also look in the log for the scenario's complaint about a card it cannot find. The
 * last test goes on past the first victory to the popup that introduces the joker.
 */
#include "support/game/tutorial.h"

#include "app/text/localizer.h"
#include "levels/tutorial_deal.h"
#include "meta/tutorial/tutorial_snackbar_message.h"
#include "play/cards/card_queries.h"

namespace tessera {
namespace {

class TutorialTest : public TableFixture {
 protected:
  Entity& Named(std::string_view word) const {
    return Card(LevelExtensions::CorrectTutorialWordId(word));
  }

  int Steps() const { return context().tutorialStep().Value; }
  // The enum counts from zero; adding one gives the numbers 1 to 5, a single digit each, which the
  // screen test strings together.
  int Message() const { return static_cast<int>(context().tutorialSnackbarMessage().Value) + 1; }
  bool IsAnythingFrozen() const { return !context().Select(Query::Frozen).entities().empty(); }

  void FollowLessons(int count) {
    for (int lesson = 0; lesson < count; ++lesson) FollowLesson(*this);
  }

  // Drops the loose cards on all three slots and columns. A card that belongs to the lesson is
  // tried on frozen piles alone, since a free pile may be the very move the lesson wants, and the
  // stock is left alone for the same reason while its tap guide is shown.
  void TryEverythingButTheLesson() {
    if (!IsShown("TapPlace")) TapStock();
    for (Entity* card : context().Select(Query::Draggable).GetEntities()) {
      const bool isTopOfPile = card->isTopInDeck() || card->isInWaste();
      for (int pile = 0; isTopOfPile && pile < 3; ++pile) {
        if (!card->isTutorial() || Slot(pile).isFrozen()) Move(*card, OnSlot(pile));
        if (!card->isTutorial() || Column(pile).isFrozen()) Move(*card, OnColumn(pile));
      }
    }
  }
};

class TutorialScreenTest : public TutorialTest, public testing::WithParamInterface<Vec2i> {};

TEST_P(TutorialScreenTest, FollowingTheHandWinsTheLevel) {
  screen.Resize(GetParam());
  const auto shoot = [this](std::string_view name) {
    // The width keeps the pictures of the three window sizes apart.
    Screenshot(fmt::format("{}-{}", screen.width(), name));
  };
  Launch();

  std::string messages;
  std::vector<int> stockLessons;
  for (int lesson = 1; lesson <= kTutorialLessons; ++lesson) {
    WaitForLesson(*this);
    RunFor(0.55);
    shoot(fmt::format("lesson{:02}", lesson));
    messages += std::to_string(Message());
    if (IsShown("TapPlace")) stockLessons.push_back(lesson);
    FollowLesson(*this);
  }
  // One digit per lesson: message 1 stays for lessons 1 to 5, message 2 for 6 to 8, message 3 for
  // 9 to 11, message 4 for 12 to 14 and message 5 for lesson 15.
  EXPECT_EQ(messages, "111112223334445");
  EXPECT_THAT(stockLessons, testing::ElementsAre(9, 11));

  RunFor(2);
  shoot("lesson16");
  EXPECT_EQ(TextOf("TutorialSnackbar"), Localizer::Ui.ForcedTutorialMessage6());
  EXPECT_FALSE(IsAnythingFrozen() || IsShown("Hand") || IsShown("GhostCard") || IsShown("Ring"));
  FinishTutorial(*this);
  EXPECT_EQ(StoredSavedata().data.game->level->id, 2);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TutorialScreenTest,
                         testing::Values(Vec2i(540, 1080), Vec2i(360, 840), Vec2i(768, 1024)));

TEST_F(TutorialTest, NoOtherMoveIsTakenDuringALesson) {
  Launch();
  for (int lesson = 0; lesson < kTutorialLessons; ++lesson) {
    WaitForLesson(*this);
    const std::string piles = Piles();
    TryEverythingButTheLesson();
    ASSERT_EQ(Piles(), piles) << "lesson " << lesson + 1;
    // The step counts finished lessons, so it is still 0 during the first; a refused move must not
    // advance it.
    ASSERT_EQ(Steps(), lesson);
    FollowLesson(*this);
  }
}

TEST_F(TutorialTest, TheGuidesFollowTheTableWhenTheWindowChanges) {
  Launch();
  WaitForLesson(*this);
  const Vec2 before = OnSlot(1);
  screen.Resize({768, 1024});
  RunFor(0.2);
  // If the slot had not moved, the check below would pass with a guide that never followed.
  ASSERT_NE(OnSlot(1), before);
  EXPECT_EQ(Vec2(Shown("DropPlace").position()), OnSlot(1));
}

TEST_F(TutorialTest, StopsWithItsLevelAndStartsAfreshOnEachEntry) {
  Launch();
  FollowLessons(6);
  WaitForLesson(*this);
  LeaveToMenu();
  RunFor(2);
  EXPECT_FALSE(IsShown("Hand") || IsShown("Ring"));

  // The level was left in its seventh lesson, yet coming back begins with the first, as the full
  // play-through after the restart needs too.
  ContinueLevel();
  FollowLessons(2);
  context().isRestart(true);
  WaitForLevel();
  EXPECT_EQ(Message(), 1);
  PlayTutorial(*this);
  EXPECT_FALSE(log.Contains("[ForcedTutorial]"));
}

// Between two lessons the scenario waits a moment; leaving then must not let it look for the cards
// of a table that is gone.
TEST_F(TutorialTest, LeavingBetweenLessonsEndsTheScenarioThere) {
  Launch();
  // No wait for the seventh lesson follows, which puts the leaving into the pause after the sixth.
  FollowLessons(6);
  LeaveToMenu();
  RunFor(2);
  EXPECT_FALSE(log.Contains("[ForcedTutorial]"));
}

TEST_F(TutorialTest, AMissingCardEndsTheLessonsWithTheTableFree) {
  Launch();
  WaitForLesson(*this);
  // With another word the card no longer answers to id 10, so the scenario's search for it fails;
  // it must then lift its freezing, or the player would be stuck.
  Named("Winter").SetWord("Lost");
  FollowLesson(*this);
  RunFor(1);
  EXPECT_TRUE(log.Contains("[ForcedTutorial] Card with word id: 10 is not found!"));
  EXPECT_FALSE(IsAnythingFrozen());
}

TEST_F(TutorialTest, TheJokerIsIntroducedOnceWhenTheNextDealHasLanded) {
  Launch();
  PlayTutorial(*this);
  // Time enough for the popup to show up wrongly over the finished level.
  RunFor(0.5);
  EXPECT_FALSE(IsOpen("MeetJokerPopup"));
  Tap("ContinueButton");
  ASSERT_TRUE(RunUntil([&] { return IsOpen("MeetJokerPopup"); }));
  EXPECT_FALSE(context().Select(Query::AnyOf(Query::Populate, Query::Moving)).GetSingleEntity());
  EXPECT_FALSE(IsAnythingFrozen() || IsShown("TutorialSnackbar"));

  // It has not been read until it is closed, and waits for the level.
  Relaunch();
  EXPECT_FALSE(IsOpen("MeetJokerPopup"));
  ContinueLevel();
  RunFor(0.5);
  Screenshot("meet-joker");
  Tap("MeetJokerPopup/GotItButton");
  Step();
  EXPECT_TRUE(StoredSavedata().data.game->tutorial.isMeetJokerShown);
  TapStock();
  EXPECT_FALSE(IsOpen("MeetJokerPopup"));
}

}  // namespace
}  // namespace tessera
