// Short sounds, and the service that plays them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/io/resources.h"

namespace engine {

// The file "sounds/<path>.wav". It is decoded when it is first heard.
struct AudioClip {
  static Asset<AudioClip> Load(Resources& resources, std::string_view path);

  std::string path;
  std::string wav;
};

class Audio : public Service<Audio> {
 public:
  virtual ~Audio() = default;

  // Plays once, over whatever is playing. `volume` runs from 0 to 1.
  virtual void Play(const Asset<AudioClip>& clip, float volume) = 0;
};

// Notes what would have been heard.
class RecordingAudio final : public Audio {
 public:
  struct Sound {
    std::string path;
    float volume = 1;

    friend bool operator==(const Sound&, const Sound&) = default;
  };

  void Play(const Asset<AudioClip>& clip, float volume) override {
    played.push_back({clip->path, volume});
  }

  std::vector<Sound> played;
};

}  // namespace engine
