// The whole game, with short ways to its coins, products, ads and rewards.
#pragma once

#include <string>
#include <vector>

#include "support/game/table.h"

namespace tessera {

class EconomyFixture : public TableFixture {
 protected:
  using Names = std::vector<std::string>;

  GameSavedata& saved() { return *savedata().data.game; }
  GameSavedata Stored() const { return *StoredSavedata().data.game; }

  // To the main menu.
  void LaunchAtLevel(int level);

  Entity& FeatureEntity(std::string_view name) const;
  Entity& Product(int id) const { return *Handle(context().GetEntityWithIapId(id)); }
  double Coins() const;

  // Runs to the end of the frame that handles the result of the ad that was requested.
  void FinishAd(Entity& requester);
  void WatchAd(Entity& requester);

  // Lists the items that the reward pop-up shows until it closes; nothing if it is closed.
  Names TapThroughRewards();

  // Opens the screen, and lists its item views as "<template> <entity name>".
  Names ItemViewsOf(const std::string& screen, std::string_view parent);
};

}  // namespace tessera
