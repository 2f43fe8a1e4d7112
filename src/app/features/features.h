// A part of the game that can be locked or unavailable has one entity, found by its name, with the
// flags `Locked` and `Available`.
#pragma once

#include <string_view>

#include "ecs/context.h"

namespace tessera {

namespace Features {

inline constexpr char Shop[] = "Shop";
inline constexpr char CloudSave[] = "CloudSave";
inline constexpr char Upgrade[] = "Upgrade";
inline constexpr char Undo[] = "Undo";
inline constexpr char UndoBooster[] = "UndoBooster";
inline constexpr char HintBooster[] = "HintBooster";
inline constexpr char JokerBooster[] = "JokerBooster";
inline constexpr char CoinsCurrency[] = "CoinsCurrency";
inline constexpr char CardSkins[] = "CardSkins";
inline constexpr char BackgoundSkins[] = "BackgoundSkins";
inline constexpr char ExtraMovesForCoins[] = "ExtraMovesForCoins";
inline constexpr char ExtraMovesForAd[] = "ExtraMovesForAd";
inline constexpr char BottomButtons[] = "BottomButtons";
inline constexpr char Snackbar[] = "Snackbar";
inline constexpr char TutorialSnackbar[] = "TutorialSnackbar";
inline constexpr char ForcedAds[] = "ForcedAds";
inline constexpr char Banner[] = "Banner";
inline constexpr char DelayedInterstitialAd[] = "DelayedInterstitialAd";
inline constexpr char Music[] = "Music";
inline constexpr char Sounds[] = "Sounds";
inline constexpr char Haptic[] = "Haptic";
inline constexpr char ServerTime[] = "ServerTime";
inline constexpr char NoAds[] = "NoAds";
inline constexpr char ResetDaily[] = "ResetDaily";

}  // namespace Features

namespace FeatureExtensions {

// Unlocked, and not yet available.
Entity& CreateFeatureEntity(Context& context, std::string_view name);

// Null for a feature without an entity.
Entity* GetFeatureEntity(const Context& context, std::string_view name);

bool IsFeature(const Entity& entity, std::string_view name);
bool IsFeatureUnlocked(const Context& context, std::string_view name);
bool IsFeatureUnlockedAndAvailable(const Context& context, std::string_view name);

}  // namespace FeatureExtensions

}  // namespace tessera
