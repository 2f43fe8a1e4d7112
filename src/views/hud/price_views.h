// The price of an entity other than the one that the template is linked to.
#pragma once

#include "ecs/context.h"
#include "engine/text/text.h"

namespace tessera {

class PriceView final : public Script {
 public:
  void Set(Context& context, Entity& entity);

  void Fields(FieldList& field) override { field("Text", _text); }

 private:
  void OnDestroy() override { _subscriptions.CancelAll(); }

  Handle<Text> _text;
  Subscriptions _subscriptions;
};

}  // namespace tessera
