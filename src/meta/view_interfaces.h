// All that the economy asks of the view scripts above it, which implement these.
#pragma once

#include <queue>

#include "ecs/context.h"

namespace tessera {

// The script of the "ShopView" screen: where each kind of item goes.
class IShopView {
 public:
  virtual SceneObject& coinBundlesParentTransform() const = 0;
  virtual SceneObject& boosterPacksParentTransform() const = 0;
  virtual SceneObject& offersParentTransform() const = 0;

 protected:
  ~IShopView() = default;
};

// The script of the "SkinsView" screen.
class ISkinsView {
 public:
  virtual SceneObject& cardSkinsParentTransform() const = 0;

 protected:
  ~ISkinsView() = default;
};

// The script of "OutOfMovesPopup".
class IOutOfMovesPopup {
 public:
  virtual SceneObject& buttonsParent() const = 0;

 protected:
  ~IOutOfMovesPopup() = default;
};

using RewardQueue = std::queue<Handle<Entity>>;

// The script of the "RewardReceivedView" pop-up.
class IRewardReceivedView {
 public:
  // Presents the rewards one by one, in place of any earlier ones, and then closes the pop-up.
  virtual void Initialize(Context& context, Entity& popupEntity, RewardQueue rewards) = 0;
  // The pop-up was closed.
  virtual void Remove() = 0;

 protected:
  ~IRewardReceivedView() = default;
};

}  // namespace tessera
