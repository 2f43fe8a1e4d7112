/*
 * Checks the scene's core: script callbacks, handles and events, transforms, copying, templates
 * and routines. Probe logs each callback with its object's name, so tests compare whole sequences
 * of calls, and its fields show what templates and copies set. Step runs one frame; destruction
 * waits for its end, and routines move on with it.
 */
#include "engine/core/event.h"
#include "engine/scene/template.h"
#include "support/engine/scene_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class Probe final : public Script {
 public:
  void Fields(FieldList& field) override {
    field("count", count);
    field("color", color);
    // Templates give the peer by an object's name, which is resolved to the Probe on that object.
    field("peer", peer);
  }

  int count = 0;
  Color color;
  Handle<Probe> peer;

 private:
  void Note(std::string_view call) const { Log::Info("{} {}", call, object().name()); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};
REGISTER_SCRIPT(Probe);

using SceneTest = SceneFixture;

TEST_F(SceneTest, ScriptsOnInactiveObjectsAreCreatedButRunOnlyWhileActive) {
  SceneObject& a = InstantiateJson(
      R"({"name":"a", "Probe":{}, "children":[{"name":"b", "active":false, "Probe":{}}]})");
  Step();
  EXPECT_THAT(log.lines(), ElementsAre("create a", "create b", "enable a", "start a", "update a"));

  log.Clear();
  a.SetActive(false);
  // Switching b on under an inactive parent calls nothing yet; b is enabled only when a is.
  a.Find("b")->SetActive(true);
  Step();
  a.SetActive(true);
  a.Destroy();
  Step();
  // OnStart runs once in a script's life, so a is enabled again without a second start while b
  // gets its first. Both still update in the frame in which a is destroyed, and the parent goes
  // before its child.
  EXPECT_THAT(log.lines(),
              ElementsAre("disable a", "enable a", "enable b", "start b", "update a", "update b",
                          "disable a", "destroy a", "disable b", "destroy b"));
}

TEST_F(SceneTest, HandlesAndListenersEndWithTheirObjectEvenWhenItsSlotIsReused) {
  const Handle object(&scene.Create("doomed"));
  Event<> event;
  int calls = 0;
  event.Add(*object, [&] { ++calls; });
  object->Destroy();
  // Destroying twice must be harmless. Until the frame ends the object still exists, so the first
  // Raise below reaches the listener.
  object->Destroy();
  event.Raise();
  EXPECT_TRUE(object) << "destruction waits for the end of the frame";

  Step();
  // Takes the slot that was freed, so a handle or listener that remembered only the slot would now
  // wrongly lead to this object.
  scene.Create("successor");
  event.Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(object);
  EXPECT_THROW(object->name(), EmptyHandleError);
}

TEST_F(SceneTest, WorldPositionGoesThroughTheParentsTransform) {
  SceneObject& parent = InstantiateJson(R"({"position":[10,0,-5], "rotation":90, "scale":2})");
  SceneObject& child = scene.Create("child", &parent);
  child.layoutOrigin({1, 0});
  child.position({10, 6, -6});
  // The child is (0, 6) from its parent. Turned back by 90 degrees that is (6, 0), halved by the
  // scale (3, 0), and less the layout origin (2, 0). Depth is only shifted, not scaled: -6 + 5 =
  // -1.
  EXPECT_LT(glm::distance(child.localPosition(), Vec3(2, 0, -1)), 1e-5f);
  EXPECT_LT(glm::distance(child.position(), Vec3(10, 6, -6)), 1e-5f);
}

TEST_F(SceneTest, ACopyRemapsInnerReferencesAndKeepsOuterOnes) {
  SceneObject& root = InstantiateJson(R"({"name":"root", "Probe":{}, "children":[
      {"name":"a", "Probe":{"peer":"b"}, "children":[{"name":"b", "Probe":{"peer":"root"}}]}]})");
  // Set after loading, so the copy must take live values, not those of the template.
  root.Find("a")->Require<Probe>().count = 7;

  SceneObject& copy = scene.Copy(*root.Find("a"));
  const Probe& probe = copy.Require<Probe>();
  EXPECT_EQ(probe.count, 7);
  // b lies inside the copied part, so the copy of a points to the copy of b. The root lies
  // outside, so the copied b still points to the original.
  EXPECT_EQ(&probe.peer->object(), copy.Find("b"));
  EXPECT_EQ(&probe.peer->peer->object(), &root);
}

TEST_F(SceneTest, TemplatesIncludeOthersAndDrawOnThePalette) {
  resources.Override("palette.json", R"({"red":"#FF0000", "loud":{"count":9, "color":"@red/20"}})");
  // A parameter has a default that the including side can replace through "with", and here n
  // becomes 4. The style brings count 9 and red at 20 percent alpha from the palette; "set" then
  // overrides the count alone, so Title ends with 3 and keeps the colour. Children of the include
  // land in the slot, Body, where the peer's name is still found.
  DefineTemplate("Kit/Frame", R"({"params":{"n":1}, "Probe":{"count":"$n"}, "children":[
      {"name":"Title", "Probe":{"style":"@loud"}}, {"name":"Body", "slot":true}]})");
  SceneObject& popup = InstantiateJson(R"({"include":"Kit/Frame", "with":{"n":4},
      "Probe":{"peer":"Extra"}, "set":{"Title":{"Probe":{"count":3}}},
      "children":[{"name":"Extra", "Probe":{}}]})");

  EXPECT_EQ(popup.Require<Probe>().count, 4);
  EXPECT_EQ(&popup.Require<Probe>().peer->object(), popup.Find("Body/Extra"));
  EXPECT_EQ(popup.Find("Title")->Require<Probe>().count, 3);
  EXPECT_EQ(popup.Find("Title")->Require<Probe>().color, (Color{1, 0, 0, 0.2f}));
}

TEST_F(SceneTest, ASlotIsInheritedButNotTakenFromAChild) {
  DefineTemplate("Frame", R"({"children":[{"name":"Body", "slot":true}]})");
  DefineTemplate("Extends", R"({"include":"Frame"})");
  // Here the frame is only a child, so its slot belongs to that child and the new object does not
  // go into it.
  DefineTemplate("Contains", R"({"children":[{"include":"Frame"}]})");
  EXPECT_TRUE(
      InstantiateJson(R"({"include":"Extends", "children":[{"name":"x"}]})").Find("Body/x"));
  EXPECT_FALSE(
      InstantiateJson(R"({"include":"Contains", "children":[{"name":"x"}]})").Find("Body/x"));
}

TEST_F(SceneTest, AMistakeInATemplateNamesTheFileAndThePlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"children":[{"name":"x", "Nope":{}}]})", "Bad.json: in Bad/x: Nope: unknown script"},
      {R"({"Probe":{"cuont":1}})", "Bad.json: in Bad: Probe.cuont: unknown field"},
      {R"({"Probe":{"peer":"y"}})", "Probe.peer: nothing of the right kind is named \"y\""},
      {R"({"Probe":{"color":"@nope"}})", "Bad.json: the palette has no @nope"},
      {R"({"include":"Bad"})", "Bad.json: it includes itself"},
      {R"({"scale":)", "Bad.json: "},
  };
  for (const auto& [json, message] : cases) {
    // New resources for each case keep one broken template from being remembered in the next.
    Resources fresh(AssetsFolder());
    fresh.Override("templates/Bad.json", json);
    EXPECT_THAT([&] { scene.Instantiate("Bad"); },
                ThrowsMessage<TemplateError>(HasSubstr(message)));
  }
  // A template that fails must leave no half-built objects in the scene.
  EXPECT_THAT(scene.root().children(), testing::SizeIs(0));
}

TEST_F(SceneTest, APathThatCouldLeaveTheAssetsIsMissing) {
  // Proves that the file exists, so the misses below come from the form of the paths.
  ASSERT_TRUE(resources.ReadFile("palette.json"));
  const std::string paths[] = {"../assets/palette.json", AssetsFolder() / "palette.json",
                               std::string("palette.json\0x", 14)};
  for (const std::string& path : paths) EXPECT_FALSE(resources.ReadFile(path)) << path;
}

// Holds a reference across its wait, so the caller's variable must outlive the routine.
Routine Inner(int& stage) {
  co_await Seconds(0.1);
  ++stage;
}

// Raises stage before the first wait, after Inner and after the condition, so the number tells how
// far it got.
Routine Outer(int& stage, const bool& open) {
  ++stage;
  co_await Inner(stage);
  co_await Until([&] { return open; });
  ++stage;
  co_await NextFrame();
  throw std::runtime_error("broken");
}

TEST_F(SceneTest, ARoutineWaitsForTimeConditionsAndOtherRoutines) {
  int stage = 0;
  bool open = false;
  const RoutineHandle routine = Routines::Current().Start({}, Outer(stage, open));
  std::vector<int> stages{stage};
  for (int frame = 1; frame <= 5; ++frame) {
    open = frame == 4;
    Step(0.06f);
    stages.push_back(stage);
  }
  // Start runs the routine up to its first wait, so stage is 1 at once. The 0.1 seconds are over
  // in the second frame, at 0.12. The condition holds in the fourth frame alone, and the fifth
  // brings the exception, which ends the routine and goes to the log.
  EXPECT_THAT(stages, ElementsAre(1, 1, 2, 2, 3, 3));
  EXPECT_FALSE(routine.isRunning());
  EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(SceneTest, ARoutineEndsSilentlyWhenStoppedOrWhenItsScriptIsDisabledOrGone) {
  int stage = 0;
  // Inner would raise stage once its wait is over. Each of the three is ended before that in
  // another way: by its handle, by disabling its script's object and by destroying its owner.
  Routines::Current().Start({}, Inner(stage)).Stop();
  Probe& disabled = scene.Create("disabled").Add<Probe>();
  disabled.StartRoutine(Inner(stage));
  disabled.object().SetActive(false);
  SceneObject& doomed = scene.Create("doomed");
  Routines::Current().Start(doomed, Inner(stage));
  doomed.Destroy();

  for (int frame = 0; frame < 5; ++frame) Step();
  EXPECT_EQ(stage, 0);
  EXPECT_THAT(log.errors(), IsEmpty());
}

}  // namespace
}  // namespace engine
