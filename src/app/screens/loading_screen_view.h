// Covers the start-up, and removes itself once the game logic is running.
#pragma once

#include "ecs/context.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"

namespace tessera {

class LoadingScreenView final : public Script {
 public:
  void Initialize(Context& context);

 private:
  void Fields(FieldList& field) override;
  void OnCreate() override { _animatedCanvasGroup->alpha(1); }
  void FadeOut();

  Handle<CanvasGroup> _animatedCanvasGroup;
  Handle<Text> _buildInfo;
  Handle<Entity> _appListener;
};

}  // namespace tessera
