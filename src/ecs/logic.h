// Logics are the game's behaviour. A group owns its logics and runs them, depth first, in the order
// in which they were added, so a change reaches later logics in the same frame and earlier ones in
// the next.
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "ecs/context.h"

namespace ECS {

// Tracked, so that a logic can bind handlers and callbacks to itself.
class ILogic : public engine::Tracked {};

class IInitializeLogic : public virtual ILogic {
 public:
  virtual void Initialize() = 0;
};

class IRunLogic : public virtual ILogic {
 public:
  virtual void Run() = 0;
};

class ICleanupLogic : public virtual ILogic {
 public:
  virtual void Cleanup() = 0;
};

class IShutdownLogic : public virtual ILogic {
 public:
  virtual void Shutdown() = 0;
};

// A logic of one kind that works on a context.
template <class Kind>
class ContextLogic : public Kind {
 public:
  explicit ContextLogic(Context& context) : _context(context) {}

 protected:
  Context& _context;
};

using InitializeLogic = ContextLogic<IInitializeLogic>;
using RunLogic = ContextLogic<IRunLogic>;

// At each turn, handles the entities that changed since its last one. It collects from its
// construction on. (Inside one, the engine's handles are spelled `engine::Handle`.)
class ReactiveLogic : public RunLogic {
 public:
  void Run() final;

 protected:
  // A plain query stands for its `Set()`.
  ReactiveLogic(Context& context, const QueryChangeTypePair& change);
  ReactiveLogic(Context& context, std::initializer_list<QueryChangeTypePair> changes);
  ReactiveLogic(Context& context, std::span<const QueryChangeTypePair> changes);

 private:
  // Sees the entity as it is now, which may be destroyed or even reused.
  virtual bool Accept(const Entity& /*entity*/) { return true; }
  // Not called without entities.
  virtual void Handle(std::span<Entity* const> entities) = 0;

  void TakeTurn();

  ChangeBuffer _changeBuffer;
  std::vector<Entity*> _buffer;
};

class LogicGroup : public IInitializeLogic,
                   public IRunLogic,
                   public ICleanupLogic,
                   public IShutdownLogic {
 public:
  // A logic added during this group's pass takes part from the next one.
  LogicGroup& Add(std::shared_ptr<ILogic> logic);

  template <class Logic, class... Args>
  LogicGroup& Add(Args&&... args) {
    return Add(std::unique_ptr<ILogic>(std::make_unique<Logic>(std::forward<Args>(args)...)));
  }

  void Initialize() override;
  void Run() override;
  void Cleanup() override;
  void Shutdown() override;

 private:
  std::vector<std::shared_ptr<ILogic>> _logics;
  std::vector<IInitializeLogic*> _initializeLogicList;
  std::vector<IRunLogic*> _runLogicList;
  std::vector<ICleanupLogic*> _cleanupLogicList;
  std::vector<IShutdownLogic*> _shutdownLogicList;
};

// The group of one feature of the game, which adds its logics in its constructor.
class Feature : public LogicGroup {};

class Module : public LogicGroup {};

}  // namespace ECS
