// A line of text that the player edits at its end. A tap on a graphic of its object gives it the
// keyboard; Enter or a touch elsewhere takes it away.
//   label           the `Text` that holds and shows what is typed
//   characterLimit  how many characters can be typed
#pragma once

#include <string>

#include "engine/text/text.h"
#include "engine/ui/event_system.h"

namespace engine {

class TextField final : public UiScript<>, public PressTarget {
 public:
  const std::string& text() const { return _label->text(); }
  void text(std::string value) { _label->text(std::move(value)); }

  bool isFocused() const { return _isFocused; }

  void OnPointerClick(const PointerEvent& event) override;
  void Fields(FieldList& field) override;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void Update() override;

  void Type(std::string_view typed);
  void Focus(bool focused);

  Handle<Text> _label;
  std::size_t _characterLimit = 32;
  bool _isFocused = false;
  float _secondsSinceEdit = 0;
};

}  // namespace engine
