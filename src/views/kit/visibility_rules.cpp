// Scripts that switch their own object on or off by where in the game the player is.
#include <algorithm>

#include "app/device/build_info.h"
#include "app/util/debug.h"
#include "app/view/host_view.h"
#include "play/level/tutorial_extensions.h"

namespace tessera {
namespace {

enum class HideType { InTutorial, InGame, InMainMenu };
// A name belongs to the enumerator at the same position, so both lists have to change together.
// The same goes for the two enumerations below.
constexpr auto EnumNames(HideType) {
  return std::to_array<std::string_view>({"InTutorial", "InGame", "InMainMenu"});
}

enum class ShowType { InTutorial, InGame, InMainMenu, InDeveloperMode };
constexpr auto EnumNames(ShowType) {
  return std::to_array<std::string_view>({"InTutorial", "InGame", "InMainMenu", "InDeveloperMode"});
}

// AnyHolds does not look for `Everywhere` or `InDeveloperMode`, so a rule that uses them has to
// test for them itself.
enum class CaseType { Everywhere, InTutorial, InGame, InMainMenu, InDeveloperMode };
constexpr auto EnumNames(CaseType) {
  return std::to_array<std::string_view>(
      {"Everywhere", "InTutorial", "InGame", "InMainMenu", "InDeveloperMode"});
}

template <class T>
bool Lists(const std::vector<T>& list, T value) {
  return std::ranges::find(list, value) != list.end();
}

// Runs Refresh once when the view is set up and again when a world id appears or the entity opens.
// A subclass supplies the decision in Refresh and may add events in Set.
class VisibilityRule : public HostView {
 protected:
  virtual void Refresh() = 0;

  // For any of the three enumerations.
  template <class Type>
  bool AnyHolds(const std::vector<Type>& types) const {
    // The world id picks exactly one of `InGame` and `InMainMenu`. `InTutorial` can hold beside
    // either, and the tutorial is looked up only if the list names it.
    return Lists(types, _context->hasWorldId() ? Type::InGame : Type::InMainMenu) ||
           (Lists(types, Type::InTutorial) && TutorialExtensions::IsTutorial(*_context));
  }

  // Refresh is virtual, so the handler reaches the subclass's version.
  Handler<> refresh() { return {*this, &VisibilityRule::Refresh}; }

  void Set() override {
    _linkedEntity->OnAnyWorldId(refresh());
    _linkedEntity->OnOpen(refresh());
    Refresh();
  }
};

// Also hears when a level is left.
class LevelVisibilityRule : public VisibilityRule {
 protected:
  void Set() override {
    // Subscribes before calling the base, whose Set ends with the first Refresh.
    _linkedEntity->OnAnyWorldIdRemoved(refresh());
    VisibilityRule::Set();
  }
};

// Only ever hides.
class HideView final : public LevelVisibilityRule {
  void Fields(FieldList& field) override { field("types", _types); }

  void Refresh() override {
    // Nothing here switches the object back on, so once hidden it stays hidden until other code
    // shows it.
    if (AnyHolds(_types)) object().SetActive(false);
  }

  std::vector<HideType> _types;
};
REGISTER_SCRIPT(HideView);

// Without `onlyIn`, only ever shows.
class ShowView final : public LevelVisibilityRule {
  void Fields(FieldList& field) override {
    field("types", _types);
    field("onlyIn", _onlyIn);
  }

  void Set() override {
    _linkedEntity->OnAnyEnterLevel(refresh());
    LevelVisibilityRule::Set();
  }

  void Refresh() override {
    // Developer mode is tested apart from AnyHolds, because `HideType` has no such value and the
    // shared template would not compile with it.
    const bool shown = AnyHolds(_types) || (Lists(_types, ShowType::InDeveloperMode) &&
                                            DeveloperExtensions::IsDeveloperMode());
    // A match shows the object. Without a match, `_onlyIn` hides it, and otherwise its state is
    // left alone.
    if (shown || _onlyIn) object().SetActive(shown);
  }

  std::vector<ShowType> _types;
  bool _onlyIn = false;
};
REGISTER_SCRIPT(ShowView);

// Sets its object on or off at every refresh, unlike the rules that work in one direction.
class ShowOnlyInView final : public LevelVisibilityRule {
  void Fields(FieldList& field) override {
    field("showCases", _showCases);
    field("excludeCases", _excludeCases);
  }

  bool Covers(const std::vector<CaseType>& cases) const {
    return Lists(cases, CaseType::Everywhere) || AnyHolds(cases);
  }

  void Refresh() override {
    const bool shown = Covers(_showCases) || (Lists(_showCases, CaseType::InDeveloperMode) &&
                                              DeveloperExtensions::IsDeveloperMode());
    // Exclusion wins over showing: with `Everywhere` to show and `InTutorial` to exclude, the
    // object is visible except in the tutorial.
    object().SetActive(shown && !Covers(_excludeCases));
  }

  std::vector<CaseType> _showCases;
  std::vector<CaseType> _excludeCases;
};
REGISTER_SCRIPT(ShowOnlyInView);

class ShowInGameOnlyView final : public VisibilityRule {
  // Follows the world id in both directions, so a refresh can show the object as well as hide it.
  void Refresh() override { object().SetActive(_context->hasWorldId()); }
};
REGISTER_SCRIPT(ShowInGameOnlyView);

class ShowInMenuOnlyView final : public VisibilityRule {
  void Refresh() override { object().SetActive(!_context->hasWorldId()); }
};
REGISTER_SCRIPT(ShowInMenuOnlyView);

// Decides once, when the view is set up. It listens to no event, so a tutorial that starts or ends
// later changes nothing here.
class DontShowInTutorialView final : public HostView {
  void Set() override {
    const bool isTutorial = TutorialExtensions::IsTutorial(*_context);
    Debug::BrightLog("TutorialExtensions.IsTutorial( _context ):{}", BoolText(isTutorial));
    if (isTutorial) object().SetActive(false);
  }
};
REGISTER_SCRIPT(DontShowInTutorialView);

class ShowInDeveloperModeOnlyView final : public HostView {
  // Developer mode is read this one time and not followed afterwards.
  void Set() override { object().SetActive(DeveloperExtensions::IsDeveloperMode()); }
};
REGISTER_SCRIPT(ShowInDeveloperModeOnlyView);

class TutorialStepsDependentView final : public VisibilityRule {
  void Fields(FieldList& field) override { field("ShowOnSteps", _showOnSteps); }

  // Does not call the base's Set, so this rule reacts to tutorial steps alone and not to the world
  // id or to opening.
  void Set() override {
    _linkedEntity->OnAnyTutorialStep(refresh());
    _linkedEntity->OnAnyTutorialStepRemoved(refresh());
    Refresh();
  }

  void Refresh() override {
    const bool hasStep = _context->hasTutorialStep();
    Debug::BrightLog("TutorialStepsDependentView - _context.hasTutorialStep: {}",
                     BoolText(hasStep));
    // Without a step the object is hidden whatever the list says, and the value below is not read.
    if (!hasStep) return object().SetActive(false);

    const int step = _context->tutorialStep().Value;
    Debug::BrightLog("TutorialStepsDependentView - _context.tutorialStep.Value: {}", step);
    // With steps 2 and 3 listed, the object shows at step 3 and goes at step 4. An empty list
    // keeps it hidden.
    object().SetActive(Lists(_showOnSteps, step));
  }

  std::vector<int> _showOnSteps;
};
REGISTER_SCRIPT(TutorialStepsDependentView);

// Only a marker: it never changes what is shown.
class ShowInLevel final : public HostView {
  void Fields(FieldList& field) override { field("LevelId", _levelId); }
  void Set() override {}

  int _levelId = 0;
};
REGISTER_SCRIPT(ShowInLevel);

}  // namespace
}  // namespace tessera
