// Sound on the system's audio device, which is opened for the first clip. Without one, it is
// silent.
#pragma once

#include <memory>

#include "engine/audio/audio.h"

namespace engine {

class Speakers final : public Audio {
 public:
  Speakers();
  ~Speakers() override;

  void Play(const Asset<AudioClip>& clip, float volume) override;

 private:
  class Mixer;

  std::unique_ptr<Mixer> _mixer;
};

}  // namespace engine
