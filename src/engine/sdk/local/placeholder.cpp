/*
 * Shows a template from the scene and reports once how it was closed. `Open` instantiates the
 * template, and `OnCreate` starts the countdown if it has a length. From then on a button press or
 * the end of the countdown leads to `Close`, which raises `onClosed` with the outcome.
 */
#include "engine/sdk/local/placeholder.h"

#include <cmath>

#include "engine/animation/animate.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

class PlaceholderButton final : public Script, public PressTarget {
 public:
  void Fields(FieldList& field) override { field("accepts", _accepts); }

 private:
  static constexpr float kPressedScale = 0.94f;

  void OnPointerDown(const PointerEvent&) override { object().localScale(kPressedScale); }
  void OnPointerUp(const PointerEvent&) override { object().localScale(1); }
  void OnPointerClick(const PointerEvent&) override {
    Handle(object().GetInParents<Placeholder>())->Close(_accepts);
  }

  bool _accepts = false;
};

// Keeps its rectangle as high as a banner, just above the bottom of the safe area.
class PlaceholderStrip final : public UiScript<> {
  void Update() override {
    const Screen& screen = Screen::Current();
    // Density turns the height into pixels, and this factor turns pixels into canvas units. With
    // density 2 and a scale factor of 4, the strip is 60 * 2 / 4 = 30 units high. Both are read
    // again at each update, so the strip follows a changed window.
    const float unitsPerPixel = 1 / Canvas::scaleFactor();
    rectTransform().sizeDelta({0, kPlaceholderBannerHeight * screen.density() * unitsPerPixel});
    rectTransform().anchoredPosition({0, screen.safeArea().min.y * unitsPerPixel});
  }
};

}  // namespace

REGISTER_SCRIPT(Placeholder);
REGISTER_SCRIPT(PlaceholderButton);
REGISTER_SCRIPT(PlaceholderStrip);

Placeholder* Placeholder::Open(std::string_view path) {
  Placeholder* placeholder = nullptr;
  Guarded("a placeholder", [&] {
    if (SceneObject* root = Scene::Current().Instantiate(path)) {
      placeholder = &root->Require<Placeholder>();
    }
  });
  if (!placeholder) Log::Error("[Placeholder] Cannot show \"{}\"", path);
  return placeholder;
}

void Placeholder::Say(std::string text) { _message->text(std::move(text)); }

void Placeholder::Close(bool accepted) {
  // A button and the countdown can both end up here. The first call deactivates the object, so a
  // later one returns before `onClosed` is raised again.
  if (!object().activeSelf()) return;
  object().SetActive(false);
  object().Destroy();
  onClosed.Raise(accepted);
}

void Placeholder::Fields(FieldList& field) {
  field("seconds", _seconds);
  field("countdown", _countdown);
  field("progress", _progress);
  field("revealed", _revealed);
  field("message", _message);
}

void Placeholder::OnCreate() {
  // Without a countdown nothing closes it by itself; it waits for a button or a call of `Close`.
  if (_seconds <= 0) return;
  Animate::Progress(*this, _seconds, [this](float share) { ShowTimeSpent(share); })
      .Ease(Ease::Linear)
      .Unscaled()
      .OnComplete(*this, [this] { OnTimeUp(); });
}

void Placeholder::ShowTimeSpent(float share) {
  // Rounded up, so 5 seconds at a share of 0.5 show "3", and "0" appears only when the time is up.
  if (_countdown) _countdown->text(fmt::format("{:.0f}", std::ceil(_seconds * (1 - share))));
  if (_progress) _progress->fillAmount(share);
}

void Placeholder::OnTimeUp() { _revealed ? _revealed->SetActive(true) : Close(true); }

}  // namespace engine
