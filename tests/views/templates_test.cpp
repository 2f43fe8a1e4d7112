/*
 * Starts a headless host and inspects the templates in its resource folder without running a game.
 * ShippedTemplates turns the files on disk into load paths, and Root loads one and hands back its
 * prototype. TypesOf makes one script per registered name and keeps its runtime type, which
 * NamesOn then looks for among the scripts of an object. The tests build on these to check that
 * the templates load, that popups and screens carry one opening script, and that no object carries
 * two scripts that switch its visibility.
 */
#include <typeindex>

#include <gtest/gtest.h>

#include "engine/host/headless_host.h"
#include "engine/scene/template.h"

namespace tessera {
namespace {

using namespace engine;
namespace fs = std::filesystem;

class TemplatesTest : public testing::Test {
 protected:
  TemplatesTest() { host.Start(""); }

  // Paths are relative to the templates folder and lose their extension, so "templates/a/B.json"
  // becomes "a/B", the form that Load takes.
  std::vector<std::string> ShippedTemplates() const {
    const fs::path folder = host.resources.folder() / "templates";
    std::vector<std::string> paths;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
      if (!file.is_directory()) {
        paths.push_back(file.path().lexically_relative(folder).replace_extension());
      }
    }
    return paths;
  }

  const SceneObject& Root(const std::string& path) {
    return host.resources.Load<Template>(path)->prototype();
  }

  // Comparing types and not names means that two registered names which make the same class count
  // as one entry.
  static std::set<std::type_index> TypesOf(std::initializer_list<const char*> scripts) {
    std::set<std::type_index> types;
    for (const char* name : scripts) {
      const auto script = ScriptRegistry::Make(name);
      // Through a reference to a polymorphic class, typeid gives the type of the made script and
      // not Script itself.
      const Script& made = *script;
      types.emplace(typeid(made));
    }
    return types;
  }

  // The match is exact, so a script derived from a listed class is not found, while two scripts of
  // the same listed class give two entries.
  static std::vector<std::string> NamesOn(const SceneObject& object,
                                          const std::set<std::type_index>& types) {
    std::vector<std::string> found;
    for (const auto& script : object.scripts()) {
      const Script& each = *script;
      if (types.contains(typeid(each))) found.push_back(typeid(each).name());
    }
    return found;
  }

  // Counts each object by itself, so a parent and its child may carry one such script each. The
  // place grows with the recursion, as in "ShopView/Panel/Button", to name the object that failed.
  static void ExpectOneAtMost(const SceneObject& object, const std::set<std::type_index>& types,
                              const std::string& place) {
    EXPECT_LE(NamesOn(object, types).size(), 1) << place;
    for (const auto& child : object.children()) {
      ExpectOneAtMost(*child, types, place + "/" + child->name());
    }
  }

  HeadlessHost host;
};

TEST_F(TemplatesTest, EveryShippedTemplateLoads) {
  // The expectation is not fatal, so one run reports each template that fails to load.
  for (const std::string& path : ShippedTemplates()) {
    EXPECT_NO_THROW(host.resources.Load<Template>(path)) << path;
  }
}

// The logics open and close these by `Open` alone, and the two screens under them never close.
TEST_F(TemplatesTest, EveryScreenThatOpensHasOneWayOfOpeningAndTheTwoBelowHaveNone) {
  const auto windows = TypesOf({"PopupView", "FullscreenView", "PopupViewOLD"});
  for (const char* screen :
       {"ShopView", "SkinsView", "SettingsView", "LanguageSelectorPopup", "CheatsView",
        "RewardReceivedView", "MeetJokerPopup", "RateUsPopup", "OutOfMovesPopup",
        "LevelFinishedView", "LevelLoadingView", "GdprPopup"}) {
    // Exactly one is wanted: a screen without such a script fails as much as one with two.
    EXPECT_EQ(NamesOn(Root(screen), windows).size(), 1) << screen;
  }
  for (const char* screen : {"MainMenuView", "GameView"}) {
    EXPECT_TRUE(NamesOn(Root(screen), windows).empty()) << screen;
  }
}

// Two of these on one object would fight over whether it shows.
TEST_F(TemplatesTest, NoObjectIsShownAndHiddenByTwoScripts) {
  const auto switches = TypesOf({"PopupView",
                                 "FullscreenView",
                                 "PopupViewOLD",
                                 "BlockScreenView",
                                 "HiddenSelfView",
                                 "InvisibleBlockScreenView",
                                 "HideOnAnyPopupOpenView",
                                 "HideView",
                                 "ShowView",
                                 "ShowOnlyInView",
                                 "ShowInGameOnlyView",
                                 "ShowInMenuOnlyView",
                                 "DontShowInTutorialView",
                                 "ShowInDeveloperModeOnlyView",
                                 "TutorialStepsDependentView",
                                 "FeatureDependentView",
                                 "LockedToVisibleSelfView",
                                 "UnavailableToVisibleSelfView",
                                 "SnackbarView",
                                 "TutorialSnackbarView",
                                 "PreAdScreenView"});
  for (const std::string& path : ShippedTemplates()) ExpectOneAtMost(Root(path), switches, path);
}

}  // namespace
}  // namespace tessera
