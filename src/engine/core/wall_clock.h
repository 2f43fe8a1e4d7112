// The device's date and time. It follows the system until it is set; from then on it stands still
// between calls of `Set` and `Advance`.
#pragma once

#include <optional>

#include "engine/core/date_time.h"
#include "engine/core/service.h"

namespace engine {

class WallClock : public Service<WallClock> {
 public:
  explicit WallClock(std::optional<DateTime> utcNow = {}) : _setTime(utcNow) {}

  DateTime utcNow() const;
  // A clock that was set is in the UTC zone, so that a run means the same everywhere.
  DateTime localNow() const;

  void Set(DateTime utcNow) { _setTime = utcNow; }
  void Advance(TimeSpan span) { Set(utcNow() + span); }

 private:
  std::optional<DateTime> _setTime;
};

}  // namespace engine
