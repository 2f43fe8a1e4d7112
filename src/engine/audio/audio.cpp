/*
 * Loads a clip's undecoded bytes and its path from the resources, giving null when no file is
 * read.
 */
#include "engine/audio/audio.h"

namespace engine {

Asset<AudioClip> AudioClip::Load(Resources& resources, std::string_view path) {
  std::optional<std::string> wav = resources.ReadFile("sounds/" + std::string(path) + ".wav");
  return wav ? std::make_shared<AudioClip>(AudioClip{std::string(path), std::move(*wav)}) : nullptr;
}

}  // namespace engine
