/*
 * Checks the parts of rendering that need no graphics device: camera conversions, batching, damage
 * tracking, asset errors and particles. BuildFrame still turns the scene into vertices and
 * batches, which the tests inspect directly, while DrawFrame has nothing to draw on and returns
 * false. Particle systems are moved on either by Simulate, with exact times, or by the scene's
 * Step.
 */
#include "engine/render/particle_system.h"
#include "engine/render/render_fixture.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class HeadlessRenderTest : public RenderFixture {
 protected:
  ParticleSystem& AddParticles(const std::string& fields) {
    return InstantiateJson(R"({"ParticleSystem": {)" + fields + "}}").Require<ParticleSystem>();
  }

  Graphics graphics;
};

TEST_F(HeadlessRenderTest, TheCameraConvertsBetweenScreenAndWorld) {
  camera.object().position({1, 2, 0});
  // Twice 10 units over 100 pixels make 5 pixels per unit, so the view is 12 units wide. The top
  // left corner is then (1 - 6, 2 + 10), or (-5, 12).
  camera.orthographicSize(10);

  EXPECT_FLOAT_EQ(camera.aspect(), 0.6f);
  EXPECT_LT(glm::distance(camera.ScreenToWorld({0, 100}), Vec2(-5, 12)), 1e-4f);
  EXPECT_LT(glm::distance(camera.WorldToScreen({7, -8}), Vec2(60, 0)), 1e-4f);
}

TEST_F(HeadlessRenderTest, TheMainCameraRunsAndHasNoTarget) {
  // A camera with a target cannot be the main one, and rendering it without a device must do no
  // harm.
  camera.targetTexture(std::make_shared<Texture>(Vec2i(4, 4)));
  camera.Render();
  EXPECT_EQ(Camera::Main(), nullptr);

  auto& nested = scene.Create("Nested", &scene.Create("Rig")).Add<Camera>();
  EXPECT_EQ(Camera::Main(), &nested);
  nested.enabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(HeadlessRenderTest, AlikeNeighboursShareABatchAndWhatCannotBeSeenIsDropped) {
  const Asset<Material> material = DefineMaterial("Fade", "");
  for (const float amount : {0.f, 0.f, 0.f, 1.f, 1.f}) {
    MeshRenderer& quad = AddQuad(kRed);
    quad.material(material);
    quad.properties().SetFloat("_Amount", amount);
    // These four cannot be seen: one is outside the view, one transparent, one inactive and one
    // without width. They lie between alike quads and lack their material, so they must be dropped
    // before batching or they would split the batches. What remains is five quads in two batches,
    // for amounts 0 and 1.
    AddQuad(kRed, {50, 0, 0});
    AddQuad(kRed.WithAlpha(0));
    AddQuad(kRed).object().SetActive(false);
    AddQuad(kRed).object().localScale({0, 1});
  }

  const Drawing& frame = graphics.BuildFrame();
  EXPECT_EQ(frame.batches.size(), 2u);
  EXPECT_EQ(frame.vertices.size(), 5 * Drawing::kQuadVertices);
  EXPECT_FALSE(graphics.DrawFrame());
}

TEST_F(HeadlessRenderTest, ASmallChangeDamagesOnlyItsSurroundings) {
  AddQuad(kBlue, {}, {6, 10});
  MeshRenderer& corner = AddQuad(kRed, {2, 3, 0}, {1, 1});
  DamageTracker tracker;
  tracker.Update(graphics.BuildFrame());

  corner.color(kGreen);
  // The corner covers x 45 to 55 and y 75 to 85. The damaged area grows outward to a coarser grid
  // and is cut at the screen's right edge, 60.
  EXPECT_EQ(tracker.Update(graphics.BuildFrame()), (Rect{{32, 64}, {60, 96}}));
}

TEST_F(HeadlessRenderTest, ADamagedAssetIsNamedAndAMissingOneIsNull) {
  resources.Override("images/Text.png", "not a picture at all, only text");
  resources.Override("materials/Lost.json", R"({"shader": "nowhere"})");
  // The misspelt key is deliberate: an unknown setting is an error that names the settings file,
  // not the picture.
  DefineImage("Typo", {1, 1}, {kRed}, R"({"boarder": 1})");

  EXPECT_EQ(resources.Load<Sprite>("Nowhere"), nullptr);
  EXPECT_THAT([&] { resources.Load<Sprite>("Text"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("images/Text.png")));
  EXPECT_THAT([&] { resources.Load<Sprite>("Typo"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("images/Typo.json")));
  EXPECT_THAT([&] { resources.Load<Material>("Lost"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("materials/Lost.json")));
  // The block would end at column 3 of a texture two wide.
  EXPECT_THROW(Texture({2, 2}, PixelFormat::Alpha).Write({1, 0}, {2, 2}, Bitmap({1, 1}).bytes),
               std::out_of_range);
}

TEST_F(HeadlessRenderTest, ParticlesComeInABurstThenAtTheirRateAndAgainWhenReEnabled) {
  ParticleSystem& system = AddParticles(R"("burst": 3, "rate": 4, "duration": 1, "lifetime": 2)");
  std::vector<int> counts{system.particleCount()};
  for (int i = 0; i < 5; ++i) {
    system.Simulate(0.625f);
    counts.push_back(system.particleCount());
  }
  // The first step emits 2 of the 2.5 particles due, and the second brings the total to 4, where
  // the duration ends. A particle's life starts at the end of the step that emits it, so at 2.5
  // seconds only the burst has died, and at 3.125 also the two from 0.625, which leaves 2.
  EXPECT_THAT(counts, testing::ElementsAre(3, 5, 7, 7, 4, 2));

  system.object().SetActive(false);
  system.object().SetActive(true);
  EXPECT_EQ(system.particleCount(), 3);
}

TEST_F(HeadlessRenderTest, ALoopKeepsEmittingUpToTheLimit) {
  ParticleSystem& system = AddParticles(
      R"("burst": 2, "loop": true, "duration": 0.1, "lifetime": 99, "maxParticles": 7)");
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_EQ(system.particleCount(), 7);
}

TEST_F(HeadlessRenderTest, APausedParticleMovesShrinksAndFadesOnlyWhenSimulated) {
  SceneObject& parent = AddParticles("").object();
  AddParticles(R"("burst": 1, "direction": 0, "speed": 2, "gravity": [0, -8], "size": 2,
                  "sizeOverLife": [1, 0], "colorOverLife": ["#FFFFFF", "#FFFFFF00"])")
      .object()
      .SetParent(&parent);
  auto& system = parent.Require<ParticleSystem>();
  // Vertex 2 is the top right corner of the first quad, so it shows position and size together.
  const auto topRight = [&] { return graphics.BuildFrame().vertices.at(2); };

  system.Pause();
  Step();
  // Pausing the parent also stops its child, and false keeps Simulate from reaching the child, so
  // nothing has moved yet.
  system.Simulate(0.5f, false);
  EXPECT_EQ(topRight().local, Vec2(1, 1));

  system.Simulate(0.5f);
  // After half its life the particle has size 1. Its centre went 2 * 0.5 = 1 to the right and 8 *
  // 0.25 / 2 = 1 down, and the corner adds 0.5 to both. Alpha is halfway from 255 to 0.
  EXPECT_EQ(topRight().local, Vec2(1.5f, -0.5f));
  EXPECT_EQ(topRight().color.back(), 128);

  system.Play();
  Step();
  EXPECT_LT(topRight().color.back(), 128);
}

}  // namespace
}  // namespace engine
