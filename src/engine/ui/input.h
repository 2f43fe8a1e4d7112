// The player's fingers, wheel and keyboard, one frame at a time. The host feeds events as they
// come; everyone else reads the frame. Positions are screen pixels from the bottom left, and the
// left mouse button is finger 0.
#pragma once

#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};

  bool isLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

  friend bool operator==(const Touch&, const Touch&) = default;
};

class Input : public Service<Input> {
 public:
  // The editing keys travel in the typed text, so that they keep their order.
  static constexpr char kBackspace = '\b';
  static constexpr char kEnter = '\n';

  // In the order of their finger ids.
  std::span<const Touch> touches() const { return _touches; }
  // Notches turned in this frame: y is positive away from the player, x to the right.
  Vec2 wheel() const { return _wheel; }
  // UTF-8.
  const std::string& typedText() const { return _typedText; }
  // Where finger 0 was last seen, pressed or not.
  Vec2 mousePosition() const { return _mousePosition; }

  // Events wait for `BeginFrame`. Pressing a finger that is down only moves it; releasing one that
  // is up does nothing.
  void Press(int fingerId, Vec2 position);
  void Move(int fingerId, Vec2 position);
  void Release(int fingerId, Vec2 position);
  void CancelTouches();
  void TurnWheel(Vec2 notches) { _pendingWheel += notches; }
  void Type(std::string_view text) { _pendingText += text; }

  // Takes each finger one step on. Its press, its last move and its release each get a frame of
  // their own, however fast they came.
  void BeginFrame();

  // For a pass outside the frames, such as that of a pause: fingers that are down read as
  // stationary, and nothing that happened in the last frame is reported again.
  void BeginExtraPass();

 private:
  struct Finger {
    // As the host last told; the frames may lag behind.
    bool isDown = false;
    Vec2 position{0};
    std::deque<Touch> pending;
  };

  std::map<int, Finger> _fingers;
  Vec2 _pendingWheel{0};
  std::string _pendingText;

  std::vector<Touch> _touches;
  Vec2 _wheel{0};
  std::string _typedText;
  Vec2 _mousePosition{0};
};

}  // namespace engine
