// The tokens by which the attribution service knows the game and its events: the asset
// "AdjustConfig".
#pragma once

#include <map>
#include <string>

#include "engine/core/fields.h"

namespace tessera {

struct IAdjustConfig {
  // A secret: never log it.
  std::string AdjustAppToken;
  std::string AdvertisementEventToken;
  std::string LevelEventToken;
  std::string BoostersEventToken;
  std::string SoftEventToken;
  std::string TutorialCompleteEventToken;
  // By level id.
  std::map<std::string, std::string> LevelMilestoneEventTokens;

  void Fields(engine::FieldList& field) {
    field("AdjustAppToken", AdjustAppToken);
    field("AdvertisementEventToken", AdvertisementEventToken);
    field("LevelEventToken", LevelEventToken);
    field("BoostersEventToken", BoostersEventToken);
    field("SoftEventToken", SoftEventToken);
    field("TutorialCompleteEventToken", TutorialCompleteEventToken);
    field("LevelMilestoneEventTokens", LevelMilestoneEventTokens);
  }
};

}  // namespace tessera
