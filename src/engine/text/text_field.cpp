/*
 * Edits the string held by a label, keeping just the focus and the blink time itself. While
 * focused, an update blinks the caret, applies typed keys and then looks for touches elsewhere.
 */
#include "engine/text/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_clock.h"
#include "engine/text/utf8.h"
#include "engine/ui/input.h"

namespace engine {
namespace {

constexpr float kBlinkSeconds = 1;

}  // namespace

REGISTER_SCRIPT(TextField);

void TextField::OnPointerClick(const PointerEvent&) { Focus(true); }

void TextField::Fields(FieldList& field) {
  field("label", _label);
  field("characterLimit", _characterLimit);
}

void TextField::OnCreate() {
  UiScript::OnCreate();
  // Typed tags must stay visible as characters.
  _label->richText(false);
  _label->wordWrap(false);
}

void TextField::OnDisable() {
  UiScript::OnDisable();
  Focus(false);
}

void TextField::Update() {
  if (!_isFocused) return;
  _secondsSinceEdit += FrameClock::Current().unscaledDeltaTime();
  // Visible in the first half of each period: at 1.3 seconds the remainder 0.3 shows it, at 1.7
  // the remainder 0.7 hides it.
  _label->showsCaret(std::fmod(_secondsSinceEdit, kBlinkSeconds) < kBlinkSeconds / 2);

  const Input& input = Input::Current();
  if (!input.typedText().empty()) Type(input.typedText());
  const auto beganElsewhere = [this](const Touch& touch) {
    return touch.phase == TouchPhase::Began && !rectTransform().Contains(touch.position);
  };
  // Comes after Type, which would otherwise take the focus back in the same frame.
  if (std::ranges::any_of(input.touches(), beganElsewhere)) Focus(false);
}

void TextField::Type(std::string_view typed) {
  const std::size_t enter = typed.find(Input::kEnter);
  std::u32string characters = Utf8::Decode(text());
  // Keys after Enter are dropped; without Enter, `substr` takes everything.
  for (const char32_t key : Utf8::Decode(typed.substr(0, enter))) {
    if (key == Input::kBackspace) {
      if (!characters.empty()) characters.pop_back();
    } else if (characters.size() < _characterLimit) {
      characters += key;
    }
  }
  text(Utf8::Encode(characters));
  // Typing restarts the blink, so the caret stays visible meanwhile.
  Focus(enter == std::string_view::npos);
}

void TextField::Focus(bool focused) {
  _isFocused = focused;
  _secondsSinceEdit = 0;
  if (_label) _label->showsCaret(focused);
}

}  // namespace engine
