/*
 * Renders small scenes offscreen and reads back pixels, textures and shader values to check how
 * cards dissolve, cast shadows and are cropped to pieces. The scenes are written as JSON, and the
 * fixture holds the screen and the graphics that they draw with. Stepping runs the scripts, after
 * which a test looks at what they have drawn or set.
 */
#include "engine/render/screen.h"
#include "support/engine/offscreen_graphics.h"
#include "support/engine/scene_fixture.h"
#include "views/cards/dissolve.h"
#include "views/cards/region_piece.h"
#include "views/cards/screen_shadows.h"

namespace tessera {
namespace {

using namespace engine;

class CardShadingTest : public SceneFixture {
 protected:
  // Scripts let go of the graphics as they end.
  void TearDown() override {
    // Destroy marks the objects and DestroyDoomed ends them, here, while the graphics still exist.
    // Members of this class are destroyed before those of its base, so waiting for the destructors
    // would be too late.
    for (const auto& object : scene.root().children()) object->Destroy();
    scene.DestroyDoomed();
  }

  // Takes a share of the screen, from 0 up to but not including 1; 0.5 is the middle.
  Color PixelAt(Vec2 share) {
    const Vec2i pixel = share * Vec2(screen.size());
    return offscreen.graphics.Capture().At(pixel.x, pixel.y);
  }

  // The index names the metadata as well as the piece, so pieces made from different texts do not
  // share a resource. The scale of 2 by 4 is what a piece keeps when it is left alone.
  SceneObject& MakePiece(const std::string& meta, int index) {
    resources.Override("text/Meta" + std::to_string(index), meta);
    return InstantiateJson(fmt::format(
        R"({{"name": "Piece", "scale": [2, 4], "MeshRenderer": {{}},
             "RegionPieceFromMeta": {{"metaJson": "Meta{0}", "pieceIndex": {0}}}}})",
        index));
  }

  Screen screen;
  OffscreenGraphics offscreen;
};

TEST_F(CardShadingTest, ADissolvingSpriteMeltsAwayAndIsSwitchedOff) {
  InstantiateJson(R"({"Camera": {}})");
  SceneObject& card = InstantiateJson(R"({"DissolveSpritesAndHideGlyph": {}, "DissolveOut": {},
      "SpriteRenderer": {"sprite": "Cards/Regular", "material": "Dissolve"}})");
  EXPECT_GT(PixelAt(Vec2(0.5f)).r, 0.9f);
  card.Require<DissolveSpritesAndHideGlyph>().SetProgress(7);
  EXPECT_THAT(PixelAt(Vec2(0.5f)), IsColor({0, 0, 0, 1}));

  card.Require<DissolveOut>().PlayAndDisable();
  // The card is still on after 0.3 seconds and off after 0.6, so it is switched off at the end of
  // the dissolve and not at its start.
  for (int frame = 0; frame < 3; ++frame) Step(0.1f);
  EXPECT_TRUE(card.activeSelf());
  for (int frame = 0; frame < 3; ++frame) Step(0.1f);
  EXPECT_FALSE(card.activeSelf());
}

TEST_F(CardShadingTest, TheScreenShadowIsABlurredMaskOfTheCasters) {
  // The two meshes meet at x = 0, the caster to the left and the bystander to the right. The mask
  // 8 is 1 << 3, which takes in the caster's layer alone.
  InstantiateJson(R"({"Camera": {}, "children": [
      {"name": "Caster", "layer": 3, "position": [-5, 0], "MeshRenderer": {"size": 10}},
      {"name": "Bystander", "position": [5, 0], "MeshRenderer": {"size": 10}}]})");
  SceneObject& manager = InstantiateJson(R"({"Camera": {}, "PuzzleScreenShadowManager":
      {"maskCamera": ".", "shadowMaskLayer": 8, "blurMat": "Blur"}})");
  Step();

  const auto shadow = offscreen.graphics.globals().GetTexture("_PuzzleShadowTex");
  ASSERT_EQ(shadow->size(), screen.size() / 4);
  const Bitmap picture = offscreen.graphics.device()->ReadTexture(*shadow);
  const Vec2i middle = shadow->size() / 2;
  EXPECT_THAT(picture.At(middle.x - 8, middle.y), IsColor({1, 1, 1, 1}));
  // The blur spreads the edge here, so any grey from 0.2 to 0.8 will do. Eight pixels to either
  // side the mask has its full value again.
  EXPECT_NEAR(picture.At(middle.x, middle.y).r, 0.5f, 0.3f);
  EXPECT_THAT(picture.At(middle.x + 8, middle.y), IsColor({0, 0, 0, 1}));

  // Once switched off, the manager must not leave its texture behind for other materials to read.
  manager.SetActive(false);
  EXPECT_EQ(offscreen.graphics.globals().GetTexture("_PuzzleShadowTex"), nullptr);
}

TEST_F(CardShadingTest, AFixedShadowSurvivesADownsampleOfZero) {
  SceneObject& shadow = InstantiateJson(R"({"Camera": {}, "MeshRenderer": {"material": "Dissolve"},
      "PuzzleShadowBlurRT": {"maskCamera": ".", "blurMat": "Blur", "receiverRenderer": ".",
                             "rtWidth": 4, "rtHeight": 64, "downsample": 0}})");
  Step();
  const auto texture = shadow.Require<Renderer>().material()->properties.GetTexture("_ShadowTex");
  // A downsample of 0 does not divide the size: the height stays 64, and the width of 4 is raised
  // to 16.
  EXPECT_EQ(texture->size(), Vec2i(16, 64));
  EXPECT_GT(texture->version(), 0);
}

TEST_F(CardShadingTest, APieceIsCroppedToItsRegionOrLeftAloneWithAWarning) {
  const std::string meta = R"({"width": 100, "height": 200, "seed": 1, "regions": [
      {"index": 1, "uvx": 0.5, "uvw": 0.5, "uvh": 0.25, "offsetXpx": 25, "offsetYpx": -75}]})";
  const SceneObject& piece = MakePiece(meta, 1);
  // The scale is (2 * 0.5, 4 * 0.25). The offsets are shares of the picture times the old scale:
  // 25 / 100 * 2 = 0.5 and -75 / 200 * 4 = -1.5. The region has no "uvy", which counts as 0.
  EXPECT_EQ(piece.localScale(), Vec2(1, 1));
  EXPECT_EQ(piece.localPosition(), Vec3(0.5f, -1.5f, 0));
  EXPECT_EQ(piece.Require<Renderer>().properties().GetVector("_UvRect"),
            Vec4(0.5f, 0, 0.5f, 0.25f));

  // Neither a missing region nor broken JSON may change the piece.
  EXPECT_EQ(MakePiece(meta, 2).localScale(), Vec2(2, 4));
  EXPECT_TRUE(log.Contains("Piece: pieceIndex 2 not found in meta."));
  EXPECT_EQ(MakePiece("{", 3).localScale(), Vec2(2, 4));
  EXPECT_TRUE(log.Contains("Piece: metaJson parse failed or empty regions."));
}

}  // namespace
}  // namespace tessera
