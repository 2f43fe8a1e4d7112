// The two message bars: why something was refused, and what the tutorial teaches.
#include "app/text/localizer.h"
#include "app/view/host_view.h"
#include "engine/animation/animate.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "meta/tutorial/tutorial_snackbar_message.h"
#include "play/moves/snackbar_message.h"

namespace tessera {
namespace {

using Localizer::Ui;

// There is no default case, so a compiler that checks enum switches can point out a message that
// was given no text. A value without a case goes on to the return after the switch.
std::string TextOf(SnackbarMessage message) {
  using enum SnackbarMessage;
  switch (message) {
    case UndoUseNothingToUndo: return Ui.UndoUseNothingToUndo();
    case UndoUseOnceInARow: return Ui.UndoUseOnceInARow();
    case DifferentCategories: return Ui.DifferentCategories();
    case RegularCardToFoundation: return Ui.RegularCardToFoundation();
    case CategoryCardToEmptyFoundation: return Ui.CategoryCardToEmptyFoundation();
    case JokerToFoundation: return Ui.JokerToFoundation();
    case JokerCantMoveInStack: return Ui.JokerCantMoveInStack();
    case HintAlreadyActive: return Ui.HintAlreadyActive();
    case DropOnCategoryCardInTableau: return Ui.DropOnCategoryCardInTableau();
  }
  return "";
}

std::string TextOf(TutorialSnackbarMessage message) {
  using enum TutorialSnackbarMessage;
  switch (message) {
    case TutorialMessage1: return Ui.ForcedTutorialMessage1();
    case TutorialMessage2: return Ui.ForcedTutorialMessage2();
    case TutorialMessage3: return Ui.ForcedTutorialMessage3();
    case TutorialMessage4: return Ui.ForcedTutorialMessage4();
    case TutorialMessage5: return Ui.ForcedTutorialMessage5();
    case TutorialMessage6: return Ui.ForcedTutorialMessage6();
  }
  return "";
}

class MessageBar : public HostView {
 protected:
  void Fields(FieldList& field) override { field("Message", _message); }

  // An empty text hides the bar.
  void Show(const std::string& text) {
    if (_message) _message->text(text);
    object().SetActive(!text.empty());
  }

 private:
  Handle<Text> _message;
};

class SnackbarView final : public MessageBar {
  // A message is up for 4 s in all: 3 at full strength and 1 while it fades.
  static constexpr float kShowSeconds = 3;
  static constexpr float kFadeSeconds = 1;

  void Fields(FieldList& field) override {
    MessageBar::Fields(field);
    field("CanvasGroup", _canvasGroup);
  }

  void Set() override {
    _linkedEntity->OnAnySnackbarMessage({*this, &SnackbarView::OnMessage});
    // Hidden until the first message. The listener has to work while the object is inactive,
    // because it is OnMessage that shows the bar.
    object().SetActive(false);
  }

  // The sequence ends by touching this view's object, so it must not run on once the view is
  // removed.
  void Remove() override { _sequence.Kill(); }

  void OnMessage() {
    if (!_context->hasSnackbarMessage()) return;
    Show(TextOf(_context->snackbarMessage().Value));
    // Show hides the bar for an empty text, and then there is nothing to time. Without a canvas
    // group there is nothing to fade, and the bar stays up.
    if (!object().activeSelf() || !_canvasGroup) return;
    // A message may arrive while the last one is still showing. Left running, the old sequence
    // would fade and hide the new text too early.
    _sequence.Kill();
    // The last fade may have left the group partly or wholly transparent, so the new message
    // starts from full strength.
    _canvasGroup->alpha(1);
    _sequence = Animate::Sequence(*this)
                    .AppendInterval(kShowSeconds)
                    .Append(Animate::Fade(*_canvasGroup, 0, kFadeSeconds))
                    .OnComplete(*this, [this] { object().SetActive(false); });
  }

  Handle<CanvasGroup> _canvasGroup;
  Tween _sequence;
};
REGISTER_SCRIPT(SnackbarView);

// Unlike the other bar this one has no timer: once shown it stays until a later message or other
// code changes it.
class TutorialSnackbarView final : public MessageBar {
  void Set() override {
    _linkedEntity->OnAnyTutorialSnackbarMessage({*this, &TutorialSnackbarView::UpdateView});
    // A lesson stays up for as long as it takes, so it may see the language change.
    _linkedEntity->OnAnyLocale({*this, [this] {
                                  // Show switches the bar on for any text that is not empty, so
                                  // without this check a language change would bring back a lesson
                                  // that is already hidden.
                                  if (object().activeSelf()) UpdateView();
                                }});
    object().SetActive(false);
  }

  void UpdateView() {
    // With no message component there is nothing to draw, and the bar is left as it is, not
    // hidden.
    if (!_context->hasTutorialSnackbarMessage()) return;
    Show(TextOf(_context->tutorialSnackbarMessage().Value));
  }
};
REGISTER_SCRIPT(TutorialSnackbarView);

}  // namespace
}  // namespace tessera
