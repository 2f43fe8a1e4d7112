// The region masks, from which a shader draws any set of a picture's pieces with smooth edges.
//
// Pieces are dealt to the four colour channels so that neighbours never share one. A mask is two
// tiles side by side. In the left, a channel holds the signed distance to the nearest of its
// pieces: 0 is kMaskReach inside and 255 as far outside. In the right, it holds that piece's
// number. content/shaders/piece.frag reads them.
#pragma once

#include "content/files.h"

namespace tessera::content {

constexpr int kMaskVariants = 30;
constexpr float kMaskReach = 0.16f;  // table units

// The same for the same arguments. Pieces are numbered in reading order.
Bitmap MakeMask(int pieces, int variant);

void BuildMasks(const Path& output);

}  // namespace tessera::content
