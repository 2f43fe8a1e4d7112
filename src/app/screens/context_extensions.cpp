/*
 * Finds or makes view entities by their prefab id and shows them through the `Open` flag. The
 * openers go through GetOrCreateUniqueView, so a repeated call reuses the live entity instead of
 * making a second one. Closing only clears the flag; a view that was not made yet is not made for
 * that, and what happens to the entity afterwards depends on the flags set when it was opened.
 */
#include "app/screens/context_extensions.h"

#include "app/view/entity_extensions.h"

namespace tessera::ContextExtensions {
namespace {

constexpr char kLevelLoadingView[] = "LevelLoadingView";
constexpr char kInvisibleBlockScreenView[] = "InvisibleBlockScreenView";

Entity& OpenLastingScreen(Context& context, const std::string& id) {
  Entity& view = GetOrCreateUniqueView(context, id);
  view.isOpen(true);
  // Without this flag the pop-up scripts mark the entity destroyed once it has closed, and the
  // next opening has to build a new one.
  view.isDoNotDestroyOnClose(true);
  return view;
}

// A view that does not exist counts as closed.
bool IsOpen(Context& context, std::string_view id) {
  const Entity* view = GetUniqueView(context, id);
  return view && view->isOpen();
}

void Close(Context& context, std::string_view id) {
  if (Entity* view = GetUniqueView(context, id)) view->isOpen(false);
}

}  // namespace

Entity* GetUniqueView(Context& context, std::string_view id) {
  for (Entity* view : context.Select(Query::AllOf(Query::UniqueView, Query::PrefabId)).entities()) {
    // An entity marked destroyed is passed over even while the selection still holds it, so a new
    // view with the same id can be made beside it.
    if (view->prefabId().Value == id && !view->isDestroyed()) return view;
  }
  return nullptr;
}

Entity& GetOrCreateUniqueView(Context& context, const std::string& id) {
  if (Entity* existing = GetUniqueView(context, id)) return *existing;
  Entity& view = context.CreateEntity(id);
  // GetUniqueView selects on this flag; without it each call would make another entity.
  view.isUniqueView(true);
  EntityExtensions::SetUiPrefab(view, context, id);
  return view;
}

Entity& OpenLastingPopup(Context& context, const std::string& id) {
  Entity& view = OpenLastingScreen(context, id);
  view.isPopup(true);
  return view;
}

void OpenSkinsView(Context& context) { OpenLastingPopup(context, "SkinsView"); }

void OpenShop(Context& context) {
  OpenLastingScreen(context, "ShopView").isHideAdBannerOnOpen(true);
}

void OpenCheatsView(Context& context) {
  // Does not set `DoNotDestroyOnClose`, unlike the lasting pop-ups.
  Entity& view = GetOrCreateUniqueView(context, "CheatsView");
  view.isPopup(true);
  view.isOpen(true);
}

void OpenSettingsView(Context& context) { OpenLastingPopup(context, "SettingsView"); }

void OpenLanguageSelectorPopup(Context& context) {
  OpenLastingPopup(context, "LanguageSelectorPopup");
}

Entity& CreateLevelFinishedView(Context& context, int /*coinsRewardAmount*/) {
  return OpenLastingPopup(context, "LevelFinishedView");
}

void OpenLevelLoadingView(Context& context) {
  // While the view is open, a repeated call leaves its flags untouched.
  if (IsOpen(context, kLevelLoadingView)) return;
  Entity& view = OpenLastingPopup(context, kLevelLoadingView);
  view.isHideAdBannerOnOpen(true);
  view.isDoNotCloseOnWorldExit(true);
  view.isDoNotCloseOnLevelExitMainMenu(true);
}

void HideLevelLoadingView(Context& context) { Close(context, kLevelLoadingView); }

Entity& ShowMainMenuView(Context& context) {
  // Only makes sure that the view exists; this call does not set `Open`.
  return GetOrCreateUniqueView(context, "MainMenuView");
}

Entity& ShowGameView(Context& context) { return GetOrCreateUniqueView(context, "GameView"); }

void ShowInvisibleBlockScreen(Context& context) {
  OpenLastingScreen(context, kInvisibleBlockScreenView);
}

void HideInvisibleBlockScreen(Context& context) { Close(context, kInvisibleBlockScreenView); }

bool IsInvisibleBlockScreenShown(Context& context) {
  return IsOpen(context, kInvisibleBlockScreenView);
}

Entity& CreateWorldEntity(Context& context, int id) {
  // An id of 3 gives "World 3". There is no search for an existing one, so each call makes another
  // entity.
  Entity& world = context.CreateEntity("World " + std::to_string(id));
  world.isCleanupOnExitLevel(true);
  return world;
}

void OpenWorld(Context& context, int index) { context.SetEnterLevel(index); }

}  // namespace tessera::ContextExtensions
