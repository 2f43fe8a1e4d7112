/*
 * Converts mouse and touch positions to pixels from the bottom left and passes them to `Input`
 * under small finger numbers. The mouse is finger 0. A touching finger takes a free number from 1
 * up when first seen and gives it back when lifted.
 */
#include "engine/host/input_translator.h"

#include <algorithm>

#include <SDL_events.h>

#include "engine/render/screen.h"
#include "engine/ui/input.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 0;

// From the window's pixels, which count from its top left.
Vec2 OnScreen(Vec2 pixel) {
  const Screen& screen = Screen::Current();
  // In a window 1080 high with the origin at (0, 40), pixel (100, 80) flips to (100, 1000) and
  // ends as (100, 960).
  return Vec2(pixel.x, static_cast<float>(screen.windowSize().y) - pixel.y) - Vec2(screen.origin());
}

// SDL counts the mouse in window units, which can be larger than pixels, so the density is applied
// before the flip.
Vec2 MouseOnScreen(int x, int y) { return OnScreen(Vec2(x, y) * Screen::Current().density()); }

void TranslateButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 position = MouseOnScreen(event.x, event.y);
  if (event.state == SDL_PRESSED) {
    Input::Current().Press(kMouseFinger, position);
  } else {
    Input::Current().Release(kMouseFinger, position);
  }
}

void TranslateKey(SDL_Keycode key) {
  // These keys produce no text event, so they are typed from here.
  if (key == SDLK_BACKSPACE) Input::Current().Type({&Input::kBackspace, 1});
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::Current().Type({&Input::kEnter, 1});
}

}  // namespace

void InputTranslator::Translate(const SDL_Event& event) {
  Input& input = Input::Current();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return TranslateButton(event.button);
    case SDL_MOUSEMOTION:
      return input.Move(kMouseFinger, MouseOnScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return input.TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return TranslateFinger(event);
    case SDL_TEXTINPUT: return input.Type(event.text.text);
    case SDL_KEYDOWN: return TranslateKey(event.key.keysym.sym);
  }
}

void InputTranslator::TranslateFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // A touch pad reports its fingers too, but it already drives the mouse.
  if (touch.windowID == 0) return;
  // Touch positions run from 0 to 1 across the window: (0.5, 0.25) in 1000 by 2000 pixels is pixel
  // (500, 500).
  const Vec2 position = OnScreen(Vec2(touch.x, touch.y) * Vec2(Screen::Current().windowSize()));
  // `try_emplace` keeps the number of a finger already known and drops the fresh one. The fresh
  // number is worked out before the insertion, so the new entry cannot get in its own way.
  const int finger =
      _fingerIds.try_emplace({touch.touchId, touch.fingerId}, FreeFingerId()).first->second;
  if (event.type == SDL_FINGERDOWN) {
    Input::Current().Press(finger, position);
  } else if (event.type == SDL_FINGERMOTION) {
    Input::Current().Move(finger, position);
  } else {
    Input::Current().Release(finger, position);
    // Comes after the release, which still needs the number, and frees it for another finger.
    _fingerIds.erase({touch.touchId, touch.fingerId});
  }
}

int InputTranslator::FreeFingerId() const {
  // Finds the lowest number not in use: with 1 and 3 taken, the answer is 2.
  int id = kMouseFinger + 1;
  while (std::ranges::any_of(_fingerIds, [id](const auto& entry) { return entry.second == id; })) {
    ++id;
  }
  return id;
}

}  // namespace engine
