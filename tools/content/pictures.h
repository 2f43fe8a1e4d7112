// Paints the puzzle pictures: a subject, a motif around it, and a patterned ground.
#pragma once

#include "content/files.h"

namespace tessera::content {

// Reads pictures.json, grounds.json and patterns/ from `sources` and writes <id>.png for each.
// Refuses ids that do not count up from 0, and two pictures that share both ground and pattern.
void BuildPictures(const Path& sources, const Path& output);

}  // namespace tessera::content
