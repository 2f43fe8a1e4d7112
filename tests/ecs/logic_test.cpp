/*
 * Runs whole frames of logics, signals and cleanup, and compares what was heard with the expected
 * order. Logics react to collected changes, signals then tell listeners, and cleanup removes what
 * lasts one frame. The handlers write into one shared list, which Frame returns and empties, so
 * each comparison covers a single frame.
 */
#include <gmock/gmock.h>

#include "ecs/cleanup.h"
#include "ecs/signals.h"

namespace tessera {
namespace {

using Heard = std::vector<std::string>;

class OnIndex final : public ReactiveLogic {
 public:
  OnIndex(Context& context, std::function<void(Entity&)> act)
      : ReactiveLogic(context, Query::Index), _act(std::move(act)) {}

 private:
  // Asked when the logic runs, not when the change happens: an entity frozen after its index was
  // set is still refused.
  bool Accept(const Entity& entity) override { return !entity.isFrozen(); }
  void Handle(std::span<Entity* const> entities) override {
    for (Entity* entity : entities) _act(*entity);
  }

  std::function<void(Entity&)> _act;
};

class Initially final : public InitializeLogic {
 public:
  Initially(Context& context, std::function<void()> act)
      : InitializeLogic(context), _act(std::move(act)) {}

  void Initialize() override { _act(); }

 private:
  std::function<void()> _act;
};

class FrameTest : public testing::Test {
 protected:
  // The order matters: signals come after the game's logics, so that changes made by those are
  // told in the same frame. The game group is shared, which lets a test add logics to it
  // afterwards.
  FrameTest() { root.Add(game).Add<SignalFeature>(context).Add<CleanupFeature>(context); }

  Heard Frame() {
    // If a logic throws, neither the cleanup nor the emptying of the list takes place in that
    // frame.
    root.Run();
    root.Cleanup();
    return std::exchange(heard, {});
  }

  Handler<> Note(const std::string& text) {
    return {kForever, [this, text] { heard.push_back(text); }};
  }

  auto NoteEntity(const std::string& prefix) {
    return [this, prefix](Entity& entity) { heard.push_back(prefix + entity.name()); };
  }

  Context context;
  std::shared_ptr<Feature> game = std::make_shared<Feature>();
  LogicGroup root;
  Entity& a = context.CreateEntity("A");
  Entity& b = context.CreateEntity("B");
  Heard heard;
};

TEST_F(FrameTest, AChangeReachesLaterLogicsNowAndEarlierOnesNextFrame) {
  game->Add<OnIndex>(context, NoteEntity("early "));
  game->Add<OnIndex>(context, [&](Entity& entity) {
    // Reacts to a alone, so its own change to b does not set off another one. The late logic sees
    // both entities at once, the early one meets b in the next frame.
    if (&entity == &a) b.SetIndex(0);
  });
  game->Add<OnIndex>(context, NoteEntity("late "));
  Entity& refused = context.CreateEntity("refused");
  refused.SetIndex(0);
  refused.isFrozen(true);
  a.SetIndex(0);

  EXPECT_EQ(Frame(), (Heard{"early A", "late A", "late B"}));
  EXPECT_EQ(Frame(), Heard{"early B"});
  EXPECT_EQ(Frame(), Heard{});
}

TEST_F(FrameTest, ChangesMadeWhileInitializingReachTheFirstRun) {
  game->Add<OnIndex>(context, NoteEntity(""));
  game->Add<Initially>(context, [&] { a.SetIndex(0); });
  root.Initialize();
  EXPECT_EQ(Frame(), Heard{"A"});
}

TEST_F(FrameTest, ALogicAddedDuringAPassRunsInItOnlyIfItsGroupHasNotBegun) {
  const auto slot = std::make_shared<Feature>();
  game->Add<OnIndex>(context, [&](Entity& entity) {
    if (&entity != &a) return;
    // This logic has collected b's change by the end of the pass, but its group was already
    // running, so it acts on it in the next frame. The slot has not begun and runs at once.
    game->Add<OnIndex>(context, NoteEntity("same group "));
    slot->Add<OnIndex>(context, NoteEntity("slot "));
    b.SetIndex(0);
  });
  game->Add(slot);
  a.SetIndex(0);
  EXPECT_EQ(Frame(), Heard{"slot B"});
  EXPECT_EQ(Frame(), Heard{"same group B"});
}

TEST_F(FrameTest, AnErrorEndsThePassAndLosesOnlyThatTurn) {
  game->Add<OnIndex>(context, [](Entity&) { throw std::runtime_error("broken"); });
  game->Add<OnIndex>(context, NoteEntity(""));
  a.SetIndex(0);
  EXPECT_THROW(Frame(), std::runtime_error);
  // The failing logic had already taken its batch and does not throw again. The second never got
  // its turn, so its change is still waiting.
  EXPECT_EQ(Frame(), Heard{"A"});
}

TEST_F(FrameTest, SignalsTellTheStateAtTheStepNotTheHistory) {
  a.OnRemainingMoves({kForever, [&](const RemainingMovesComponent& moves) {
                        heard.push_back(std::to_string(moves.Value));
                      }});
  a.OnRemainingMovesRemoved(Note("removed"));
  // Three changes in one frame give one signal with the final value. The change to b is not heard,
  // because the handlers listen to a alone.
  a.SetRemainingMoves(1);
  a.RemoveRemainingMoves();
  a.SetRemainingMoves(2);
  b.SetRemainingMoves(3);
  EXPECT_EQ(Frame(), Heard{"2"});

  a.SetRemainingMoves(4);
  a.RemoveRemainingMoves();
  EXPECT_EQ(Frame(), Heard{"removed"});
}

TEST_F(FrameTest, AnySignalsGoByChangedEntityThenHolderAndSurviveChangesToTheirLists) {
  Entity& late = context.CreateEntity("late");
  // Optional, because the handler has to refer to its own subscription before there is one to
  // assign.
  std::optional<Subscription> second;
  const Subscription first = a.OnAnyMoving({kForever, NoteEntity("a hears ")});
  a.OnAnyMoving({kForever, [&](Entity& changed) {
                   if (&changed != &b) return;
                   first.Stop();
                   second->Stop();
                   late.OnAnyMoving({kForever, NoteEntity("late hears ")});
                 }});
  second = a.OnAnyMoving(Note("stopped but still called"));
  // For b, the list of handlers is settled before the first call, so those stopped on the way are
  // still called and the newcomer is not. For a, changed second, only the newcomer is left.
  b.isMoving(true);
  a.isMoving(true);
  EXPECT_EQ(Frame(), (Heard{"a hears B", "stopped but still called", "late hears A"}));
}

TEST_F(FrameTest, ASubscriptionEndsWithItsEntityOrItsOwnerButNotWithItsHandle) {
  const Subscription stale = a.OnOpen(Note("stale"));
  stale.Stop();
  a.Destroy();
  Entity& reused = context.CreateEntity("reused");
  reused.OnOpen(Note("kept"));
  // The subscription belongs to the entity's earlier life, so starting it must not attach it to
  // the reused object.
  stale.Start();
  auto owner = std::make_unique<Tracked>();
  reused.OnOpen({*owner, [&] { heard.emplace_back("ownerless"); }});
  owner.reset();

  reused.isOpen(true);
  EXPECT_EQ(Frame(), Heard{"kept"});
}

TEST_F(FrameTest, OneFrameComponentsAreSignalledAndThenCleanedUp) {
  // Registered before the click handler yet heard after it, since the destroyed signal has the
  // last place in the signal table.
  a.OnDestroyed(Note("destroyed"));
  a.OnClick(Note("click"));
  a.isDestroyed(true);
  a.isClick(true);
  a.SetSnapshot(nullptr);
  b.isClick(true);
  context.isSavedataWrite(true);

  EXPECT_EQ(Frame(), (Heard{"click", "destroyed"}));
  // Cleanup destroys a and also the entity that was made to hold the save flag, while b merely
  // loses its click.
  EXPECT_EQ(context.GetEntities(), std::vector{&b});
  EXPECT_FALSE(b.isClick());
}

}  // namespace
}  // namespace tessera
