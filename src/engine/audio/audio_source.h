#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/script.h"

namespace engine {

// A place in the scene from which sounds are played.
class AudioSource final : public Script {
 public:
  void Fields(FieldList& field) override { field("volume", volume); }

  // Overlaps whatever is playing. Does nothing without a clip or while the script is not running.
  void PlayOneShot(const Asset<AudioClip>& clip, float volumeScale = 1) const;

  float volume = 1;
};

}  // namespace engine
