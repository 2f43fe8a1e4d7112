/*
 * Plays clips through SDL_mixer on a device opened at the first Play. Speakers creates the Mixer
 * then, and the Mixer decodes a clip on first use and keeps the result for later plays. If the
 * device does not open, one warning is logged and later plays do nothing.
 */
#include "engine/audio/speakers.h"

#include <algorithm>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"
#include "engine/io/muted_terminal.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;

bool OpenDevice() {
  const MutedTerminal muted;
  return Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
}

}  // namespace

class Speakers::Mixer {
 public:
  Mixer() {
    if (_isOpen) {
      Mix_AllocateChannels(kVoices);
    } else {
      Log::Warning("[Audio] Playing without sound: {}", Mix_GetError());
    }
  }
  ~Mixer() {
    // Chunks have to be freed while the mixer is still open.
    _chunks.clear();
    if (_isOpen) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  void Play(const Asset<AudioClip>& clip, float volume) {
    Mix_Chunk* const chunk = _isOpen ? Decoded(clip) : nullptr;
    if (!chunk) return;
    constexpr int kAnyGroup = -1;
    int voice = Mix_GroupAvailable(kAnyGroup);
    // With all 32 voices busy, the one playing longest is cut off for the new sound.
    if (voice < 0) voice = Mix_GroupOldest(kAnyGroup);
    Mix_Volume(voice, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    Mix_PlayChannel(voice, chunk, 0);
  }

 private:
  using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

  // Null for a damaged clip, which is reported once.
  Mix_Chunk* Decoded(const Asset<AudioClip>& clip) {
    const auto [entry, isNew] = _chunks.try_emplace(clip, nullptr, Mix_FreeChunk);
    if (isNew) {
      // The stream reads the clip's bytes in place, and SDL_TRUE makes the loader free the stream,
      // even on failure.
      SDL_RWops* const wav =
          SDL_RWFromConstMem(clip->wav.data(), static_cast<int>(clip->wav.size()));
      entry->second.reset(Mix_LoadWAV_RW(wav, SDL_TRUE));
      if (!entry->second) Log::Error("[Audio] Cannot play {}: {}", clip->path, Mix_GetError());
    }
    return entry->second.get();
  }

  // Initialised before the constructor's body runs, which already tests it.
  bool _isOpen = OpenDevice();
  std::map<Asset<AudioClip>, Chunk> _chunks;
};

// Defined here, where Mixer is complete, as unique_ptr needs to delete it.
Speakers::Speakers() = default;

Speakers::~Speakers() = default;

void Speakers::Play(const Asset<AudioClip>& clip, float volume) {
  if (!_mixer) _mixer = std::make_unique<Mixer>();
  _mixer->Play(clip, volume);
}

}  // namespace engine
