// A badge with how many of something the player owns. It hides at none.
#pragma once

#include "ecs/entity.h"
#include "engine/text/text.h"

namespace tessera {

class AmountOwnedView final : public Script {
 public:
  void Initialize(Subscriptions& subscriptions, Entity& entity);

  void Fields(FieldList& field) override { field("Lable", _lable); }

 private:
  void UpdateView();

  Handle<Text> _lable;
  Handle<Entity> _entity;
};

}  // namespace tessera
