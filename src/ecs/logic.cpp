#include "ecs/logic.h"

namespace ECS {
namespace {

template <class Kind>
void FileAs(ILogic* logic, std::vector<Kind*>& list) {
  if (auto* asKind = dynamic_cast<Kind*>(logic)) list.push_back(asKind);
}

// The lists only grow, so their length at the start of a pass is as good as a copy.
template <auto Step, class Kind>
void Pass(const std::vector<Kind*>& logics) {
  for (std::size_t i = 0, count = logics.size(); i < count; ++i) (logics[i]->*Step)();
}

}  // namespace

ReactiveLogic::ReactiveLogic(Context& context, const QueryChangeTypePair& change)
    : ReactiveLogic(context, std::span(&change, 1)) {}

ReactiveLogic::ReactiveLogic(Context& context, std::initializer_list<QueryChangeTypePair> changes)
    : ReactiveLogic(context, std::span(changes)) {}

ReactiveLogic::ReactiveLogic(Context& context, std::span<const QueryChangeTypePair> changes)
    : RunLogic(context), _changeBuffer(context.CreateChangeBuffer(changes)) {}

void ReactiveLogic::Run() {
  if (!_changeBuffer.changedEntities().empty()) TakeTurn();
}

// Out of line, so that an idle turn is one test.
[[gnu::noinline]] void ReactiveLogic::TakeTurn() {
  _buffer.clear();
  for (Entity* entity : _changeBuffer.changedEntities()) _buffer.push_back(entity);
  _changeBuffer.Clear();

  std::erase_if(_buffer, [this](const Entity* entity) { return !Accept(*entity); });
  if (!_buffer.empty()) Handle(_buffer);
}

LogicGroup& LogicGroup::Add(std::shared_ptr<ILogic> logic) {
  FileAs(logic.get(), _initializeLogicList);
  FileAs(logic.get(), _runLogicList);
  FileAs(logic.get(), _cleanupLogicList);
  FileAs(logic.get(), _shutdownLogicList);
  _logics.push_back(std::move(logic));
  return *this;
}

void LogicGroup::Initialize() { Pass<&IInitializeLogic::Initialize>(_initializeLogicList); }
void LogicGroup::Run() { Pass<&IRunLogic::Run>(_runLogicList); }
void LogicGroup::Cleanup() { Pass<&ICleanupLogic::Cleanup>(_cleanupLogicList); }
void LogicGroup::Shutdown() { Pass<&IShutdownLogic::Shutdown>(_shutdownLogicList); }

}  // namespace ECS
