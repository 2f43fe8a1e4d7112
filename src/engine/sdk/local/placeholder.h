// What the local stand-ins show in place of an ad or a form: a template under "Sdk/" on a canvas of
// its own, above the game. The scene owns it until it closes.
//   seconds       the length of its countdown, in real time; none by default
//   countdown     a text for the seconds left
//   progress      an image that fills meanwhile
//   revealed      an object to show once the countdown has run out; without one it closes, accepted
//   message       the text that `Say` sets
// A "PlaceholderButton" below it closes it, as accepted if the button has "accepts".
#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/script.h"

namespace engine {

class Image;
class Text;

// In density-independent units. The game reserves this room once, so it must not follow the window.
inline constexpr float kPlaceholderBannerHeight = 60;

class Placeholder final : public Script {
 public:
  // Null, with a line in the log, when the template is missing or damaged.
  static Placeholder* Open(std::string_view path);

  void Say(std::string text);
  // Only the first call counts.
  void Close(bool accepted);

  void Fields(FieldList& field) override;

  Event<bool> onClosed;

 private:
  void OnCreate() override;
  void ShowTimeSpent(float share);
  void OnTimeUp();

  float _seconds = 0;
  Handle<Text> _countdown;
  Handle<Image> _progress;
  Handle<SceneObject> _revealed;
  Handle<Text> _message;
};

}  // namespace engine
