// Plays the sounds and vibrations that were asked for, and keeps the player's switches for them in
// the saved game.
#pragma once

#include "ecs/logic.h"

namespace tessera {

// The music switch is only kept: there is no music.
class AudioFeature final : public Feature {
 public:
  explicit AudioFeature(Context& context);
};

class HapticFeature final : public Feature {
 public:
  explicit HapticFeature(Context& context);
};

}  // namespace tessera
