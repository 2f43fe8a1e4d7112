/*
 * Tests subscriptions, streams, the message bus and disposables by counting or spelling out which
 * actions ran. Handlers that belong to a Recorder append a letter to its string, so one comparison
 * checks both who was called and in what order. The expected strings depend on the order in which
 * handlers were attached, stopped and started again, so moving a line in a test usually changes
 * its result.
 */
#include <gmock/gmock.h>

#include "ecs/reactive/disposables.h"
#include "ecs/reactive/message_bus.h"
#include "ecs/reactive/stream.h"

namespace ECS {
namespace {

// The Got pair takes the arguments of a stream and the plain pair takes none. Tests use both,
// because a stream detaches the two kinds by different rules.
class Recorder : public engine::Tracked {
 public:
  void G() { calls += 'g'; }
  void H() { calls += 'h'; }
  void GotG(int, const std::string&) { G(); }
  void GotH(int, const std::string&) { H(); }
  // Empties the record as it reads it, so the next comparison sees only later calls.
  std::string Take() { return std::exchange(calls, {}); }

  std::string calls;
};

TEST(Subscriptions, EachActionRunsOncePerChangeOfState) {
  std::string steps;
  Subscriptions all;
  const Subscription subscription([&] { steps += '+'; }, [&] { steps += '-'; });
  subscription.AddTo(all);
  subscription.AddTo(all);
  all.Pause();
  all.Pause();
  all.Start();
  all.CancelAll();
  all.Start();
  // Adding the subscription twice gives a single '+'. The second Pause adds nothing, Start gives
  // the second '+', CancelAll the last '-', and the Start after that finds nothing to run.
  EXPECT_EQ(steps, "+-+-");
}

TEST(Subscriptions, AnActionMayChangeTheCollectionBeingWalked) {
  int stops = 0;
  Subscriptions all;
  all.Add({nullptr, [&] {
             for (int i = 0; i < 20; ++i) all.Add({nullptr, [&] { ++stops; }});
           }});
  // One more, so that the walk goes on after the collection has grown.
  all.Add({nullptr, [&] { stops += 100; }});
  all.CancelAll();
  // The 20 subscriptions added during the walk are not part of it. They stop at the second
  // CancelAll, which does not repeat the first two: 100 + 20 = 120.
  EXPECT_EQ(stops, 100);
  all.CancelAll();
  EXPECT_EQ(stops, 120);

  // Starting walks what was there when it began, likewise.
  Subscriptions more;
  int starts = 0;
  bool hasStarted = false;
  more.Add({[&] {
              // The first start comes with adding and returns here. The second comes from
              // more.Start() and adds to the collection during the walk.
              if (!std::exchange(hasStarted, true)) return;
              for (int i = 0; i < 20; ++i) more.Add({nullptr, nullptr});
            },
            nullptr});
  more.Add({[&] { ++starts; }, nullptr});
  more.Pause();
  more.Start();
  EXPECT_EQ(starts, 2);
}

TEST(Stream, StoppingRemovesTheLastEqualHandlerAndStartingAppends) {
  Recorder recorder;
  Stream<int, std::string> stream;
  const Subscription first = stream.Subscribe({recorder, &Recorder::GotH});
  const Subscription g = stream.Subscribe({recorder, &Recorder::GotG});
  stream.Subscribe({recorder, &Recorder::GotH});
  // The handlers are H, G, H. Equal handlers cannot be told apart, so stopping the first
  // subscription takes away the last H and leaves "hg".
  first.Stop();
  stream.Send(1, "");
  EXPECT_EQ(recorder.Take(), "hg");

  g.Stop();
  stream.Subscribe({recorder, [&](int, const std::string& text) { recorder.calls += text; }});
  // G comes back at the end, behind the handler that was added while it was stopped.
  g.Start();
  stream.Send(1, "!");
  EXPECT_EQ(recorder.Take(), "h!g");
}

TEST(Stream, EachSubscriptionOfAnActionWithoutArgumentsDetachesItsOwn) {
  Recorder recorder;
  Stream<int, std::string> stream;
  const Subscription first = stream.Subscribe({recorder, &Recorder::H});
  stream.Subscribe({recorder, &Recorder::G});
  const Subscription second = stream.Subscribe({recorder, &Recorder::H});
  // Here the H that goes is the first one, which leaves G before H. Started again, it joins at the
  // end, so stopping the second subscription gives "gh" once more.
  first.Stop();
  stream.Send(1, "");
  EXPECT_EQ(recorder.Take(), "gh");

  first.Start();
  second.Stop();
  stream.Send(1, "");
  EXPECT_EQ(recorder.Take(), "gh");
  second.Start();
  stream.Send(1, "");
  EXPECT_EQ(recorder.Take(), "ghh");
}

TEST(Stream, ASendKeepsItsHandlersEvenIfOneDestroysTheStream) {
  Recorder recorder;
  auto stream = std::make_unique<EmptyStream>();
  stream->Subscribe({kForever, [&] { stream.reset(); }});
  const Subscription subscription = stream->Subscribe({recorder, &Recorder::H});
  stream->Send();
  // The stream is gone by now, so a subscription must bear being stopped after its stream.
  subscription.Stop();
  EXPECT_EQ(recorder.calls, "h");
}

struct Ping : IMessage {};
struct LoudPing : Ping {};

TEST(MessageBus, DeliversByExactClassToEachDistinctHandlerOnce) {
  Recorder recorder;
  const Subscription first = MessageBus::Subscribe<Ping>({recorder, &Recorder::H});
  MessageBus::Subscribe<Ping>({recorder, &Recorder::H});
  MessageBus::Send(Ping());
  MessageBus::Send(LoudPing());
  // The type named in the call does not matter: the object is still a LoudPing, and the handler
  // for Ping is not called. The single "h" comes from the first Send, and stopping one
  // subscription is enough to silence the doubled handler.
  MessageBus::Send<Ping>(LoudPing());
  first.Stop();
  MessageBus::Send(Ping());
  EXPECT_EQ(recorder.calls, "h");
}

TEST(MessageBus, AHandlerMayReplaceItselfDuringASend) {
  Recorder recorder;
  std::optional<Subscription> self;
  self = MessageBus::Subscribe<Ping>({recorder, [&, note = std::string(40, '.')] {
                                        // This stops the handler while it runs. The bus must keep
                                        // the callable alive until it returns, since note is read
                                        // afterwards; 40 characters are more than common strings
                                        // store in place, so the text lives on the heap.
                                        std::exchange(self, std::nullopt)->Stop();
                                        MessageBus::Subscribe<Ping>({recorder, &Recorder::G});
                                        recorder.calls += note.front();
                                      }});
  MessageBus::Send(Ping());
  MessageBus::Send(Ping());
  EXPECT_EQ(recorder.calls, ".g");
}

TEST(Disposables, EachActionRunsOnce) {
  int runs = 0;
  const auto action = std::make_shared<ActionDisposable>([&] { ++runs; });
  DisposablesCollector collector;
  // The collector also has to accept a null pointer and the same action twice.
  for (const auto& each : {action, {}, ActionDisposable::Empty(), action}) collector.Add(each);
  collector.Dispose();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace ECS
