// Finds the picture of a card skin.
#pragma once

#include <algorithm>

#include "app/config/skins_config.h"
#include "ecs/context.h"

namespace tessera {

// Null unless the entity has the `SkinName` of a configured skin.
inline Asset<Sprite> FindCardBack(Context& context, const Entity& skin) {
  if (!skin.hasSkinName() || !context.hasSkinsConfig()) return nullptr;
  const std::vector<CardSkinData>& skins = OrEmpty(context.skinsConfig().Value).CardSkins;
  const auto found = std::ranges::find(skins, skin.skinName().Value, &CardSkinData::Name);
  return found != skins.end() ? found->BackSide : nullptr;
}

}  // namespace tessera
