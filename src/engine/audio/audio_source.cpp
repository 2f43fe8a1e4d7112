/*
 * Plays clips through the current Audio service, scaling each by the source's own volume.
 */
#include "engine/audio/audio_source.h"

namespace engine {

REGISTER_SCRIPT(AudioSource);

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip, float volumeScale) const {
  if (clip && isRunning()) Audio::Current().Play(clip, volume * volumeScale);
}

}  // namespace engine
