// How the cards look: the skins that the player chooses from, and the themes.
#pragma once

#include <string>
#include <vector>

#include "app/config/scriptable_config.h"
#include "engine/render/texture.h"

namespace tessera {

// The part that card and background skins share: the name, the conditions for unlocking and
// whether the skin is still offered. The numbers default to 0 and RemovedFromSale to false.
struct SkinConfigDataBase {
  std::string Name;
  int LevelToUnlock = 0;
  int AdsWatchCountToUnlock = 0;
  std::string AdPlacement;
  bool RemovedFromSale = false;

  void Fields(engine::FieldList& field) {
    field("Name", Name);
    field("LevelToUnlock", LevelToUnlock);
    field("AdsWatchCountToUnlock", AdsWatchCountToUnlock);
    field("AdPlacement", AdPlacement);
    field("RemovedFromSale", RemovedFromSale);
  }
};

struct CardSkinData : SkinConfigDataBase {
  engine::Asset<engine::Sprite> BackSide;

  // Hides the base version, which is not virtual. The explicit call binds the shared fields;
  // without it the name and the unlock conditions would keep their defaults.
  void Fields(engine::FieldList& field) {
    SkinConfigDataBase::Fields(field);
    field("BackSide", BackSide);
  }
};

struct BackgroundSkinData : SkinConfigDataBase {
  engine::Asset<engine::Sprite> FieldSprite;

  void Fields(engine::FieldList& field) {
    SkinConfigDataBase::Fields(field);
    field("FieldSprite", FieldSprite);
  }
};

// Each kind of skin has its own list because the records differ in their sprite field, so code
// that handles both kinds has to visit both lists.
struct ISkinsConfig {
  std::vector<CardSkinData> CardSkins;
  std::vector<BackgroundSkinData> BackgroundSkins;

  void Fields(engine::FieldList& field) {
    field("CardSkins", CardSkins);
    field("BackgroundSkins", BackgroundSkins);
  }
};

using ScriptableSkinsConfig = ScriptableConfig<ISkinsConfig>;

// One complete look for the cards. It is a part of IThemeConfig and not an asset itself.
struct CardsThemeData {
  engine::Asset<engine::Sprite> BackSideBackground;
  engine::Asset<engine::Sprite> RegularBackground;
  engine::Asset<engine::Sprite> CategoryBackground;
  engine::Asset<engine::Sprite> CategoryCornerIcon;
  engine::Asset<engine::Sprite> JokerBackground;
  engine::Color TextColor;
  engine::Color FieldColor;

  void Fields(engine::FieldList& field) {
    field("BackSideBackground", BackSideBackground);
    field("RegularBackground", RegularBackground);
    field("CategoryBackground", CategoryBackground);
    field("CategoryCornerIcon", CategoryCornerIcon);
    field("JokerBackground", JokerBackground);
    field("TextColor", TextColor);
    field("FieldColor", FieldColor);
  }
};

struct IThemeConfig {
  CardsThemeData Cards;

  void Fields(engine::FieldList& field) { field("Cards", Cards); }
};

using ScriptableThemeConfig = ScriptableConfig<IThemeConfig>;

struct IThemeListConfig {
  // In the data each entry is a name, which the codec for configurations resolves while the list
  // is read: "Dark" loads "config/Dark.json". A name without a loadable configuration is reported
  // as a failure of the list, so the codec does not quietly accept a null entry.
  std::vector<engine::Asset<ScriptableThemeConfig>> Themes;

  void Fields(engine::FieldList& field) { field("Themes", Themes); }
};

using ScriptableThemeListConfig = ScriptableConfig<IThemeListConfig>;

}  // namespace tessera
