// The one clock of the frame loop. The host advances it; everything else reads it.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/service.h"

namespace engine {

class FrameClock : public Service<FrameClock> {
 public:
  // A stall must not make animations skip or timers jump.
  static constexpr float kLongestFrameSeconds = 0.1f;

  void Advance(float seconds) {
    _unscaledDeltaTime = std::clamp(seconds, 0.f, kLongestFrameSeconds);
    _unscaledTime += _unscaledDeltaTime;
    ++_frame;
  }

  float deltaTime() const { return _unscaledDeltaTime * _timeScale; }
  float unscaledDeltaTime() const { return _unscaledDeltaTime; }
  double unscaledTime() const { return _unscaledTime; }
  std::uint64_t frame() const { return _frame; }

  float timeScale() const { return _timeScale; }
  void timeScale(float scale) { _timeScale = scale; }

 private:
  float _unscaledDeltaTime = 0;
  float _timeScale = 1;
  double _unscaledTime = 0;
  std::uint64_t _frame = 0;
};

}  // namespace engine
