/*
 * Checks the built jigsaw masks by reading them back as the shader would. Owners turns a mask into
 * one piece number per texel, ConnectedPatches flood-fills those numbers into areas, and the test
 * compares the areas with the rules for a good cut. It needs the built images in the assets
 * folder.
 */
#include "content/masks.h"

#include <algorithm>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/jigsaw.h"
#include "support/engine/folders.h"

namespace tessera::content {
namespace {

Bitmap BuiltMask(int pieces, int variant) {
  return ReadPng(engine::AssetsFolder() /
                 fmt::format("images/Regions/region_N{}_v{:03}.png", pieces, variant));
}

// The piece of each texel, as the shader finds it.
std::vector<int> Owners(const Bitmap& mask) {
  const auto channels = [](Bitmap::Pixel p) { return std::array{p.r, p.g, p.b, p.a}; };
  const int width = mask.width / 2;
  std::vector<int> owners;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The left half of the mask holds four distances per texel, the right half the piece number
      // belonging to each. The channel with the smallest distance wins, and above 128 the texel
      // belongs to no piece (-1).
      const auto distances = channels(mask.at(x, y));
      const auto nearest = std::ranges::min_element(distances) - distances.begin();
      owners.push_back(distances[nearest] <= 128 ? channels(mask.at(width + x, y))[nearest] : -1);
    }
  }
  return owners;
}

struct Patch {
  int owner;
  int area = 0;
  bool reachesEdge = false;
};

std::vector<Patch> ConnectedPatches(const Bitmap& mask) {
  // Differs from -1, so texels without a piece form patches of their own instead of being skipped.
  constexpr int kVisited = -2;
  const int width = mask.width / 2;
  std::vector<int> owners = Owners(mask);
  std::vector<Patch> patches;
  for (int start = 0; start < std::ssize(owners); ++start) {
    if (owners[start] == kVisited) continue;
    Patch& patch = patches.emplace_back(Patch{owners[start]});
    for (std::vector<std::pair<int, int>> open{{start % width, start / width}}; !open.empty();) {
      const auto [x, y] = open.back();
      open.pop_back();
      // Neighbours are pushed unchecked, so this test must come before the array is indexed.
      // Stepping off the mask is also what marks a patch as touching the edge.
      if (x < 0 || y < 0 || x == width || y == mask.height) {
        patch.reachesEdge = true;
      } else if (owners[y * width + x] == patch.owner) {
        owners[y * width + x] = kVisited;
        ++patch.area;
        // Diagonals count, because the tip of a piece's corner can be a single texel.
        for (int i = 0; i < 9; ++i) open.emplace_back(x + i % 3 - 1, y + i / 3 - 1);
      }
    }
  }
  return patches;
}

class Masks : public testing::TestWithParam<int> {};

TEST_P(Masks, EachVariantIsConnectedPiecesOfSimilarAreaThatReachTheEdge) {
  const int pieces = GetParam();
  std::set<std::multiset<int>> distinctCuts;
  for (int variant = 0; variant < kMaskVariants; ++variant) {
    SCOPED_TRACE(variant);
    std::vector<Patch> patches = ConnectedPatches(BuiltMask(pieces, variant));
    std::ranges::sort(patches, {}, &Patch::owner);
    // A piece in two parts, or a gap without an owner, adds a patch and fails here.
    ASSERT_EQ(std::ssize(patches), pieces);
    std::multiset<int> areas;
    for (int number = 0; const Patch& patch : patches) {
      EXPECT_EQ(patch.owner, number++);
      EXPECT_TRUE(patch.reachesEdge);
      areas.insert(patch.area);
    }
    EXPECT_LT(*areas.rbegin(), *areas.begin() * 1.3);
    distinctCuts.insert(areas);
  }
  EXPECT_EQ(std::ssize(distinctCuts), kMaskVariants);
  // Cutting one variant afresh must give the stored image texel for texel, so a changed cutter
  // needs its images built again.
  EXPECT_TRUE(MakeMask(pieces, 7).pixels == BuiltMask(pieces, 7).pixels);
}

INSTANTIATE_TEST_SUITE_P(Pieces, Masks, testing::Range(kFewestPieces, kMostPieces + 1));

}  // namespace
}  // namespace tessera::content
