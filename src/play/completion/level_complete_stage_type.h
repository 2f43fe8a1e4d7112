// What follows a won level, in order. A stage starts when the unique component is set to it; the
// last is asked for by the continue button of the level-finished pop-up.
#pragma once

namespace tessera {

enum class LevelCompleteStageType {
  CoinSmallReward,
  OpenLevelFinishView,
  CoinBigRewardAndContinue
};

}  // namespace tessera
