// The parts of the game screen that differ between the tutorial and the later levels. These
// features are only locks; the templates decide what hides behind them.
#pragma once

#include "ecs/logic.h"

namespace tessera {

// Unlocked after the tutorial.
class BottomButtonsFeature final : public Feature {
 public:
  explicit BottomButtonsFeature(Context& context);
};

// Unlocked after the tutorial.
class SnackbarFeature final : public Feature {
 public:
  explicit SnackbarFeature(Context& context);
};

// Unlocked during the tutorial only.
class TutorialSnackbarFeature final : public Feature {
 public:
  explicit TutorialSnackbarFeature(Context& context);
};

// Badges need no logic of their own: each feature sets `Notification`, and the views follow it.
class NotificationsFeature final : public Feature {};

}  // namespace tessera
