// Clean-up actions that run on request.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ECS {

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

// Runs its action at the first `Dispose` only.
class ActionDisposable final : public IDisposable {
 public:
  static const std::shared_ptr<ActionDisposable>& Empty() {
    static const auto empty = std::make_shared<ActionDisposable>();
    return empty;
  }

  explicit ActionDisposable(std::function<void()> action = {}) : _action(std::move(action)) {}

  void Dispose() override {
    if (const auto action = std::exchange(_action, {})) action();
  }

 private:
  std::function<void()> _action;
};

class DisposablesCollector final : public IDisposable {
 public:
  void Add(std::shared_ptr<IDisposable> disposable) {
    if (disposable) _disposables.push_back(std::move(disposable));
  }

  // What is added meanwhile is disposed too.
  void Dispose() override {
    for (std::size_t i = 0; i < _disposables.size(); ++i)
      std::shared_ptr(_disposables[i])->Dispose();
    _disposables.clear();
  }

 private:
  std::vector<std::shared_ptr<IDisposable>> _disposables;
};

}  // namespace ECS
