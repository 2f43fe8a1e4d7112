// The base of every view that shows an entity. The proxy at the root of its template links it, and
// unlinks it when the entity is marked `Destroyed`.
//
// A view binds its handlers, tweens and delayed calls to itself (`{*this, ...}`), and they end with
// it. It keeps in `_subs` what has to end as soon as it is unlinked.
#pragma once

#include "ecs/context.h"
#include "engine/scene/scene_object.h"

namespace tessera {

class IView {
 public:
  virtual void Link(Context& context, Entity& entity) = 0;
  virtual void Unlink() = 0;

 protected:
  ~IView() = default;
};

class HostView : public Script, public IView {
 public:
  void Link(Context& context, Entity& entity) final {
    _context = &context;
    _linkedEntity = &entity;
    Set();
  }

  void Unlink() final {
    _subs.CancelAll();
    Remove();
  }

 protected:
  // Subscribes, and shows the first state.
  virtual void Set() = 0;
  virtual void Remove() {}

  Handle<Context> _context;
  Handle<Entity> _linkedEntity;
  Subscriptions _subs;
};

}  // namespace tessera
