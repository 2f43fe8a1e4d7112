// Synthesises the game's sounds from short scores.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/files.h"

namespace tessera::content {

constexpr int kSampleRate = 44100;

// Mono samples from -1 to 1.
using Samples = std::vector<double>;

// Every sound of the recipe file's text, by name, brought to a common loudness.
std::map<std::string, Samples> Synthesize(const std::string& recipes);

// Writes <name>.wav for each sound.
void BuildSounds(const Path& recipes, const Path& output);

}  // namespace tessera::content
