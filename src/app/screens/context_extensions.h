// Opens screens and pop-ups. Each is one entity, named after its template and made on first use;
// it shows while it has `Open`.
#pragma once

#include <string>
#include <string_view>

#include "ecs/context.h"

namespace tessera::ContextExtensions {

inline bool IsView(const Entity& entity, std::string_view id) {
  return entity.hasPrefabId() && entity.prefabId().Value == id;
}

// Null when the view does not exist yet, or is about to be destroyed.
Entity* GetUniqueView(Context& context, std::string_view id);
Entity& GetOrCreateUniqueView(Context& context, const std::string& id);

// Opens a pop-up that stays, hidden, after it closes.
Entity& OpenLastingPopup(Context& context, const std::string& id);

void OpenSkinsView(Context& context);
void OpenShop(Context& context);
void OpenCheatsView(Context& context);
void OpenSettingsView(Context& context);
void OpenLanguageSelectorPopup(Context& context);
Entity& CreateLevelFinishedView(Context& context, int coinsRewardAmount);

void OpenLevelLoadingView(Context& context);
void HideLevelLoadingView(Context& context);

Entity& ShowMainMenuView(Context& context);
Entity& ShowGameView(Context& context);

// Swallows all input during a scripted sequence.
void ShowInvisibleBlockScreen(Context& context);
void HideInvisibleBlockScreen(Context& context);
bool IsInvisibleBlockScreenShown(Context& context);

Entity& CreateWorldEntity(Context& context, int id);
void OpenWorld(Context& context, int index);

}  // namespace tessera::ContextExtensions
