/*
 * Draws a card with the real piece materials into an offscreen image and compares pixels with the
 * colours of card and picture. Draw sets up texture, mask, piece list, material and camera in one
 * go, and OuterPartOf picks a pixel for each piece to look at.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine/offscreen_graphics.h"
#include "support/engine/scene_fixture.h"

namespace engine {
namespace {

constexpr Color kCard{1, 1, 1};
constexpr Color kPicture{1, 0, 0};

// A white card that fills the screen, with a plain red picture cut into two by three pieces.
class PieceShader : public SceneFixture {
 protected:
  Bitmap Draw(const char* material, std::vector<float> regions, PropertyBlock properties = {}) {
    auto picture = std::make_shared<Texture>(Vec2i(1));
    picture->Write(Vec2i(0), Vec2i(1), std::array<std::uint8_t, 4>{255, 0, 0, 255});
    properties.SetTexture("_MainTex", picture);
    properties.SetTexture("_RegionTex", resources.Load<Texture>("Regions/region_N6_v000"));
    // Taken before the list is padded, as the count is what tells the shader where the real
    // entries end. The padding is 3, a genuine piece number, so reading too far would show piece
    // 3.
    properties.SetInt("_RegionsCount", std::ssize(regions));
    regions.resize(16, 3);  // Slots beyond the count hold stale numbers.
    properties.SetFloatArray("_Regions", regions);
    quad.properties() = properties;
    quad.material(resources.Load<Material>(material));
    // The orthographic size is half the visible height, so 4.6 units span 230 pixels, and 3.3
    // units at 50 pixels each span 165: the quad fits the screen exactly.
    quad.size({3.3f, 4.6f});
    camera.orthographicSize(2.3f);
    camera.clearColor(kCard);
    return offscreen.graphics.Capture();
  }

  static Color OuterPartOf(int piece, const Bitmap& card) {
    // Odd pieces lie in the right column and each pair is one row further on. Piece 5 gives x =
    // 145 and y = 195 - 2 * 80 = 35.
    return card.At(piece % 2 ? 145 : 20, 195 - piece / 2 * 80);
  }

  Screen screen{{165, 230}};
  OffscreenGraphics offscreen;
  Camera& camera = scene.Create("Camera").Add<Camera>();
  MeshRenderer& quad = scene.Create("Quad").Add<MeshRenderer>();
};

TEST_F(PieceShader, ShowsTheListedPiecesAndNoOthersUntilTheyDissolve) {
  const Bitmap card = Draw("Piece", {5, 0, 2});
  for (const int shown : {0, 2, 5}) EXPECT_THAT(OuterPartOf(shown, card), IsColor(kPicture));
  for (const int hidden : {1, 3, 4}) EXPECT_THAT(OuterPartOf(hidden, card), IsColor(kCard));

  PropertyBlock dissolved;
  dissolved.SetFloat("_Dissolve", 1);
  EXPECT_TRUE(Draw("Piece", {5, 0, 2}, dissolved).bytes == Draw("Piece", {}).bytes);
}

TEST_F(PieceShader, JoinedPiecesLeaveNoGapsInsideTheMargin) {
  const Bitmap card = Draw("Piece", {0, 1, 2, 3, 4, 5});
  // Green is 0 in the picture and 1 on the card, so the highest green found reveals any gap
  // between pieces.
  float palest = 0;
  for (int y = 15; y < 215; ++y)
    for (int x = 15; x < 150; ++x) palest = std::max(palest, card.At(x, y).g);
  EXPECT_LT(palest, 0.2f);
  EXPECT_THAT(card.At(5, 100), IsColor(kCard));
}

TEST_F(PieceShader, OnlyACategoryCardShowsTheWholePictureWashedOut) {
  const Bitmap plain = Draw("PieceShadow", {0});
  EXPECT_LT(OuterPartOf(0, plain).r, 0.8f);
  EXPECT_THAT(OuterPartOf(5, plain), IsColor(kCard));

  PropertyBlock category;
  category.SetFloat("_ShowBackDesaturated", 0.45f);
  // No piece is listed here, so the colour comes from the washed-out picture alone: red stays 1
  // while green and blue rise from 0 to 0.45.
  EXPECT_THAT(OuterPartOf(5, Draw("PieceShadow", {}, category)), IsColor({1, 0.45f, 0.45f}));
}

}  // namespace
}  // namespace engine
