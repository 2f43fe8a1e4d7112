/*
 * Checks that loading a scene replaces or joins the present ones and that unloading goes by name.
 * Each test starts with one object marked to survive loads and one that is not, then reads the
 * names left under the root.
 */
#include "engine/scene/scene_loading.h"

#include "support/engine/scene_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class SceneLoadingTest : public SceneFixture {
 protected:
  SceneLoadingTest() {
    DefineTemplate("Scenes/Hall", R"({"name": "Hall"})");
    DefineTemplate("Scenes/Yard", R"({"name": "Yard"})");
    SceneLoading::KeepAcrossLoads(scene.Create("Kept"));
    scene.Create("Loose");
  }

  // Loading is a routine that may take several frames, so this steps the scene until it ends. The
  // names come in the order of the root's children.
  std::vector<std::string> NamesAfter(Routine change) {
    const RoutineHandle running = Routines::Current().Start({}, std::move(change));
    while (running.isRunning()) Step();
    std::vector<std::string> names;
    for (const auto& object : scene.root().children()) names.push_back(object->name());
    return names;
  }
};

TEST_F(SceneLoadingTest, ScenesReplaceOrJoinWhatIsThereAndLeaveByName) {
  EXPECT_THAT(NamesAfter(SceneLoading::Load("Scenes/Hall", false)), ElementsAre("Kept", "Hall"));
  EXPECT_THAT(NamesAfter(SceneLoading::Load("Scenes/Yard", true)),
              ElementsAre("Kept", "Hall", "Yard"));
  EXPECT_THAT(NamesAfter(SceneLoading::Unload("Hall")), ElementsAre("Kept", "Yard"));
}

TEST_F(SceneLoadingTest, AMissingSceneRemovesNothing) {
  // Loose is still there, so the scene must be found before anything is removed.
  EXPECT_THAT(NamesAfter(SceneLoading::Load("Scenes/Moon", false)), ElementsAre("Kept", "Loose"));
  EXPECT_TRUE(log.Contains("Scenes/Moon"));
}

}  // namespace
}  // namespace engine
