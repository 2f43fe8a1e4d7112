// The smart mixer with a difficulty. At 1 it mixes much like that one. Towards 0 more columns show
// a category card, each above more of its own words, and categories stay together.
#pragma once

#include <span>

#include "levels/deal/layout_smart_mixer.h"

namespace tessera::LayoutSmartMixerV2 {

using LayoutSmartMixer::Mix;

// The inherited settings are those of difficulty 1.
struct Options : LayoutSmartMixer::Options {
  float Difficulty = 1;
};

Mix MixToGreedySolvable(const LayoutResult& input, std::span<const int> categoryWordCounts,
                        const Options& opt = {});

LayoutResult MixOnce(const LayoutResult& input, std::span<const int> tableauHeights,
                     std::span<const int> categoryWordCounts, engine::Random& rng,
                     const Options& opt);

}  // namespace tessera::LayoutSmartMixerV2
