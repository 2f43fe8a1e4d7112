/*
 * Sets up the locks for three parts of the game screen. The bottom buttons and the snackbar are
 * created locked until level 2 and are opened by the shared `FeatureUnlockLogic`. The tutorial
 * snackbar has no level to wait for: its lock is recomputed from the tutorial state whenever the
 * current level id changes.
 */
#include "meta/unlocks/hud_features.h"

#include "app/features/features.h"
#include "meta/unlocks/unlocks.h"
#include "play/level/tutorial_extensions.h"

namespace tessera {
namespace {

class AfterTutorialFeatureInitializeLogic final : public InitializeLogic {
 public:
  AfterTutorialFeatureInitializeLogic(Context& context, const char* feature)
      : InitializeLogic(context), _feature(feature) {}

  void Initialize() override {
    MakeFeatureLockedUntil(_context.CreateEntity(_feature), _feature, kFirstLevelAfterTutorial);
  }

 private:
  // Only a view of the caller's characters, so the name must outlive the logic.
  std::string_view _feature;
};

class TutorialSnackbarFeatureInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override { CreateLockedFeature(_context, Features::TutorialSnackbar); }
};

class TutorialSnackbarFeatureUnlockLogic final : public ReactiveLogic {
 public:
  explicit TutorialSnackbarFeatureUnlockLogic(Context& context)
      : ReactiveLogic(context, Query::CurrentLevelId) {}

 private:
  void Handle(std::span<Entity* const>) override {
    Entity* feature = FeatureExtensions::GetFeatureEntity(_context, Features::TutorialSnackbar);
    // Works in both directions: the lock is lifted in the tutorial and put back on the next level
    // id outside it.
    if (feature) feature->isLocked(!TutorialExtensions::IsTutorial(_context));
  }
};

}  // namespace

BottomButtonsFeature::BottomButtonsFeature(Context& context) {
  Add<AfterTutorialFeatureInitializeLogic>(context, Features::BottomButtons);
  // Must be given the same name as the initializer above, because the unlock logic finds its
  // entity by that name.
  Add<FeatureUnlockLogic>(context, Features::BottomButtons);
}

SnackbarFeature::SnackbarFeature(Context& context) {
  Add<AfterTutorialFeatureInitializeLogic>(context, Features::Snackbar);
  Add<FeatureUnlockLogic>(context, Features::Snackbar);
}

TutorialSnackbarFeature::TutorialSnackbarFeature(Context& context) {
  Add<TutorialSnackbarFeatureInitializeLogic>(context);
  Add<TutorialSnackbarFeatureUnlockLogic>(context);
}

}  // namespace tessera
