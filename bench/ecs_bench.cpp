// The entity framework's hot paths, with 200 entities and a selection and a change buffer watching.
#include "ecs/logic.h"
#include "support/allocations.h"

namespace ECS {
namespace {

constexpr int kEntityCount = 200;
constexpr int kIdleLogicCount = 300;

// One round changes every entity once and then clears the buffer, so that what it has gathered
// does not pile up from round to round. A round counts as 200 iterations, which makes the results
// per entity.
template <class Change>
void MeasureChange(benchmark::State& state, const Query& watched, Change change) {
  Context context;
  ChangeBuffer buffer = context.CreateChangeBuffer({watched.SetOrRemoved()});
  std::vector<Entity*> entities;
  entities.reserve(kEntityCount);
  for (int i = 0; i < kEntityCount; ++i) entities.push_back(&context.CreateEntity("Card"));
  const auto round = [&] {
    for (Entity* entity : entities) change(*entity);
    buffer.Clear();
  };
  // Two rounds go untimed, so that memory claimed on first use is not counted as a cost of every
  // change.
  round();
  round();

  const bench::AllocationCounter counter(state);
  while (state.KeepRunningBatch(kEntityCount)) round();
}

void ReplaceComponent(benchmark::State& state) {
  MeasureChange(state, Query::Position, [](Entity& entity) { entity.SetPosition({1, 2}); });
}
BENCHMARK(ReplaceComponent);

void AddAndRemoveFlag(benchmark::State& state) {
  MeasureChange(state, Query::Drag, [](Entity& entity) {
    // The flag ends as it began, so each round makes real changes again.
    entity.isDrag(true);
    entity.isDrag(false);
  });
}
BENCHMARK(AddAndRemoveFlag);

class IdleLogic final : public ReactiveLogic {
 public:
  explicit IdleLogic(Context& context) : ReactiveLogic(context, Query::Drag) {}

 private:
  void Handle(std::span<Entity* const>) override {}
};

void IdleReactiveLogics(benchmark::State& state) {
  Context context;
  for (int i = 0; i < kEntityCount; ++i) context.CreateEntity("Card");
  LogicGroup group;
  // No entity ever gets the Drag flag, so Run() only pays for finding 300 logics with nothing to
  // handle.
  for (int i = 0; i < kIdleLogicCount; ++i) group.Add<IdleLogic>(context);

  const bench::AllocationCounter counter(state);
  for (auto _ : state) group.Run();
}
BENCHMARK(IdleReactiveLogics);

}  // namespace
}  // namespace ECS
