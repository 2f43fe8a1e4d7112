/*
 * Draws small scenes into an offscreen window and compares single pixels or whole pictures. Tests
 * place quads and sprites with the fixture's helpers, then either Capture a picture or call
 * DrawFrame, which tells whether anything had to be drawn. The fixture shows ten pixels for each
 * unit with the world's origin at pixel (30, 50), and rows count from the bottom, so expected
 * pixels can be worked out by hand. Several tests aim at what is kept between frames: the redrawn
 * area, the textures on the device and the errors already reported.
 */
#include "engine/render/render_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DrawingTest : public RenderFixture {
 protected:
  // Captures a new picture at each call, so a test that needs many pixels of one picture should
  // keep the Bitmap instead.
  Color PixelAt(int x, int y) { return graphics.Capture().At(x, y); }
  Color Centre() { return PixelAt(30, 50); }

  // Wider than the fixture's screen of 60 by 100, which leaves room for tests that resize the
  // screen up to 100 by 100.
  OffscreenGraphics offscreen{{100, 100}};
  Graphics& graphics = offscreen.graphics;
};

TEST_F(DrawingTest, ASpriteStandsUprightWhereTheCameraSeesIt) {
  // At one pixel per unit the flag is 2 by 2 units around (1, 2), so it covers x 30 to 49 and y 60
  // to 79. Its first pixel, red, belongs at the bottom left, and the half transparent white at the
  // top right mixes with the blue behind it to (0.5, 0.5, 1).
  DefineImage("Flag", {2, 2}, {kRed, kGreen, kBlue, kWhite.WithAlpha(0.5f)},
              R"({"filter": "Nearest", "pixelsPerUnit": 1})");
  InstantiateJson(R"({"position": [1, 2], "SpriteRenderer": {"sprite": "Flag"}})");
  camera.clearColor(kBlue);

  const Bitmap frame = graphics.Capture();
  EXPECT_THAT(frame.At(30, 60), IsColor(kRed));
  EXPECT_THAT(frame.At(49, 60), IsColor(kGreen));
  EXPECT_THAT(frame.At(49, 79), IsColor({0.5f, 0.5f, 1}));
  EXPECT_THAT(frame.At(29, 60), IsColor(kBlue));
  EXPECT_THAT(frame.At(50, 79), IsColor(kBlue));
  EXPECT_EQ(Bitmap::FromPng(frame.ToPng()).bytes, frame.bytes);
}

TEST_F(DrawingTest, NearerCoversFartherThenLaterCoversEarlierAndTheOverlayCoversAll) {
  TestGroup& canvas = AddGroup();
  canvas.overlay = true;
  // Overlay positions are screen pixels, so (30, 50) is the centre and the quad is 4 pixels wide.
  // Depth does not count there: the white quad at 900 covers the red one at -900 because it comes
  // later.
  AddQuad(kRed, {30, 50, -900}, {4, 4}, &canvas.object());
  AddQuad(kWhite, {30, 50, 900}, {4, 4}, &canvas.object());
  // Many quads at one depth show that equal depths keep their order, which an unstable sort could
  // break in a longer list. Blue comes last but lies farther away, so it shows only beside the
  // others, as at x 45.
  for (int i = 0; i < 40; ++i) AddQuad(kRed, {0, 0, -1});
  MeshRenderer& last = AddQuad(kGreen, {0, 0, -1});
  AddQuad(kBlue, {0, 0, 0}, {4, 4});

  EXPECT_THAT(Centre(), IsColor(kWhite));
  EXPECT_THAT(PixelAt(35, 50), IsColor(kGreen));
  EXPECT_THAT(PixelAt(45, 50), IsColor(kBlue));
  last.enabled(false);
  EXPECT_THAT(PixelAt(35, 50), IsColor(kRed));
}

TEST_F(DrawingTest, GroupsFadeAndClipTheirSubtreeOnly) {
  TestGroup& outer = AddGroup();
  outer.alpha = 0.5f;
  // The clips overlap from x -1 to 1, which is pixels 20 to 39, and the two alphas multiply to
  // 0.25. The green quad stands outside both groups and must keep its full width and colour.
  outer.clip = Rect{{-1, -9}, {9, 9}};
  TestGroup& inner = AddGroup(&outer.object());
  inner.alpha = 0.5f;
  inner.clip = Rect{{-9, -9}, {1, 9}};
  AddQuad(kRed, {}, {6, 2}, &inner.object());
  AddQuad(kGreen, {0, 3, 0}, {6, 2});

  const Bitmap frame = graphics.Capture();
  EXPECT_THAT((std::array{frame.At(19, 50), frame.At(20, 50), frame.At(39, 50), frame.At(40, 50)}),
              ElementsAre(IsColor(kBlack), IsColor({0.25f, 0, 0}), IsColor({0.25f, 0, 0}),
                          IsColor(kBlack)));
  EXPECT_THAT(frame.At(5, 80), IsColor(kGreen));
}

TEST_F(DrawingTest, NineSlicingKeepsTheBorderUntilItNoLongerFits) {
  // At 2 pixels per unit the left border is 0.5 units, or 5 screen pixels, and the right one 1
  // unit, or 10. A bar of 5 units is 50 pixels wide, which leaves 35 for the middle.
  DefineImage("Bar", {4, 1}, {kRed, kGreen, kBlue, kBlue},
              R"({"filter": "Nearest", "pixelsPerUnit": 2, "border": [1, 0, 2, 0]})");
  auto& bar = InstantiateJson(R"({"SpriteRenderer": {"sprite": "Bar", "sliced": true}})")
                  .Require<SpriteRenderer>();
  const auto widths = [&] {
    const Bitmap frame = graphics.Capture();
    std::array<int, 3> counts{};
    for (int x = 0; x < frame.size.x; ++x) {
      const Color pixel = frame.At(x, 50);
      counts = {counts[0] + (pixel == kRed), counts[1] + (pixel == kGreen),
                counts[2] + (pixel == kBlue)};
    }
    return counts;
  };

  bar.size({5, 1});
  EXPECT_THAT(widths(), ElementsAre(5, 35, 10));
  // Only 6 screen pixels remain for borders that need 15, so both shrink by 6/15, to 2 and 4, and
  // the middle vanishes.
  bar.size({0.6f, 1});
  EXPECT_THAT(widths(), ElementsAre(2, 0, 4));
}

TEST_F(DrawingTest, AShrunkPictureIsAveragedWithoutTheColourOfItsHoles) {
  // The four colours repeat along each row, so half of the picture is red and half is invisible
  // green. Shrunk from 64 to 8 pixels it must average to half transparent red; averaging colours
  // without regard to alpha would let the green seep in.
  DefineImage("Fence", {64, 64}, {kRed, kGreen.WithAlpha(0), kGreen.WithAlpha(0), kRed}, "{}");
  InstantiateJson(R"({"SpriteRenderer": {"sprite": "Fence", "size": 0.8}})");
  EXPECT_THAT(Centre(), IsColor({0.5f, 0, 0}));
}

TEST_F(DrawingTest, RawPicturesReachTheShaderUnchanged) {
  // Alpha is 0, so a picture whose colours were multiplied by alpha on loading would arrive black.
  DefineImage("Mask", {1, 1}, {{0.2f, 0.4f, 0.6f, 0}}, R"({"raw": true})");
  AddQuad(kWhite).material(DefineMaterial(
      "Data", "uniform sampler2D _Mask; void main() { fragColor = texture(_Mask, vUv); }",
      R"({"_Mask": "Mask"})"));
  EXPECT_THAT(Centre(), IsColor({0.2f, 0.4f, 0.6f}));
}

TEST_F(DrawingTest, TheBlockHoldsOverTheMaterialAndThatOverTheGlobals) {
  const Asset<Material> material = DefineMaterial("Mix", R"(
      uniform float _Red;
      uniform vec2 _Green;
      uniform int _Index;
      uniform float _Blues[16];
      void main() { fragColor = vec4(_Red, _Green.y, _Blues[_Index], 1.0); })",
                                                  R"({"_Green": [0, 0.4]})");
  // Each uniform is found at a different level. The first quad takes red 0.2 from the globals,
  // green 0.8 from its own block and blue 0.6 from index 2 of its array. The second has no block:
  // the material's 0.4 wins over the global 1, and blue is 0, so nothing of the first quad's block
  // may linger in the shared shader.
  graphics.globals().SetFloat("_Red", 0.2f);
  graphics.globals().SetVector("_Green", Vec4(1));
  MeshRenderer& own = AddQuad(kWhite, {0, 3, 0});
  own.material(material);
  own.properties().SetVector("_Green", {0, 0.8f, 0, 0});
  own.properties().SetInt("_Index", 2);
  own.properties().SetFloatArray("_Blues", std::array{1.f, 1.f, 0.6f});
  AddQuad(kWhite).material(material);

  EXPECT_THAT(PixelAt(30, 80), IsColor({0.2f, 0.8f, 0.6f}));
  EXPECT_THAT(Centre(), IsColor({0.2f, 0.4f, 0}));
}

TEST_F(DrawingTest, OnlyAFrameThatDiffersIsDrawn) {
  const auto glyphs = std::make_shared<Texture>(Vec2i(3, 3), PixelFormat::Alpha);
  MeshRenderer& quad = AddQuad(kGreen);
  quad.material(DefineMaterial("Plain", "void main() { fragColor = SpriteColor(); }"));
  quad.properties().SetTexture("_MainTex", glyphs);
  // The changes build on one another, so their order matters. Each must cause exactly one drawn
  // frame, and the second DrawFrame must find nothing to do.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"nothing shown yet", [] {}},
      {"pixels",
       [&] {
         glyphs->Write({0, 1}, {3, 2}, std::vector<std::uint8_t>(6, 128));
       }},
      {"block", [&] { quad.properties().SetFloat("_Any", 1); }},
      {"block value", [&] { quad.properties().SetFloat("_Any", 2); }},
      {"material", [&] { quad.material()->properties.SetFloat("_Other", 1); }},
      {"global", [&] { graphics.globals().SetFloat("_Global", 1); }},
      {"place",
       [&] {
         quad.object().localPosition({0.1f, 0, 0});
       }},
      {"clear colour", [&] { camera.clearColor(kRed); }},
      {"window",
       [&] {
         screen.Resize({80, 100});
       }},
      {"bars only",
       [&] {
         // The picture is 75 by 100 in a window 80 wide and in one 100 wide; only the bars around
         // it differ, and that must be enough to draw.
         screen.Resize({100, 100});
       }},
      {"uncovered", [&] { graphics.Invalidate(); }}};
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_TRUE(graphics.DrawFrame()) << what;
    EXPECT_FALSE(graphics.DrawFrame()) << what;
  }
  // The write filled the upper two of three rows with alpha 128, so green is half mixed with the
  // red background at y 56. The lowest row was never written and stays invisible at y 41.
  EXPECT_THAT(PixelAt(37, 56), IsColor({0.5f, 0.5f, 0}));
  EXPECT_THAT(PixelAt(37, 41), IsColor(kRed));
}

TEST_F(DrawingTest, RedrawingOnlyWhatChangedLeavesNoTraces) {
  screen.Resize({70, 100});
  std::vector<SceneObject*> quads;
  // Being translucent, a quad drawn again over an area that was not cleared first would come out
  // stronger and show up in the comparison.
  for (const Color color : {kRed, kGreen, kBlue, kWhite}) {
    quads.push_back(&AddQuad(color.WithAlpha(0.6f)).object());
  }
  for (int step = 0; step < 120; ++step) {
    SceneObject& quad = *quads[entropy.Next(4)];
    switch (entropy.Next(4)) {
      case 0: quad.localPosition({entropy.NextFloat(-4, 4), entropy.NextFloat(-3, 3), 0}); break;
      case 1: quad.localRotation(entropy.NextFloat(0, 90)); break;
      case 2: quad.SetActive(!quad.activeSelf()); break;
      default: quad.SetAsLastSibling();
    }
    graphics.DrawFrame();
    // The window has been patched step by step while Capture gives the whole picture, so any
    // difference is a trace of an earlier frame. Entropy starts from a fixed seed, so a failing
    // step can be repeated.
    const Bitmap window = graphics.device()->ReadWindow(screen.origin(), screen.size());
    ASSERT_TRUE(window.bytes == graphics.Capture().bytes) << "step " << step;
  }
}

TEST_F(DrawingTest, AWideWindowGetsBarsThatNothingIsDrawnOn) {
  screen.Resize({100, 100});
  // An empty size must be ignored, and the screen keeps the size from the line before.
  screen.Resize({0, 0});
  camera.clearColor(kGreen);
  AddQuad(kRed, {}, {100, 2});
  graphics.DrawFrame();

  ASSERT_EQ(screen.size(), Vec2i(75, 100));
  // A picture 75 wide in a window of 100 starts at x 12 and ends with x 86. The bars take the
  // clear colour at 0.4 of its strength, and the quad, far wider than the window, must stop at
  // their edges.
  const Bitmap window = graphics.device()->ReadWindow({0, 0}, {100, 100});
  const auto isBar = IsColor({0, 0.4f, 0});
  EXPECT_THAT(
      (std::array{window.At(11, 50), window.At(12, 50), window.At(86, 50), window.At(87, 50)}),
      ElementsAre(isBar, IsColor(kRed), IsColor(kRed), isBar));
  EXPECT_THAT(window.At(50, 5), IsColor(kGreen));
}

TEST_F(DrawingTest, ACameraRendersItsLayersOnDemandAndABlitShadesTheResult) {
  camera.object().position({0, -3, 0});
  AddQuad(kRed).object().layer(3);
  AddQuad(kBlue, {0, -3, 0});
  const auto mask = std::make_shared<Texture>(Vec2i(10, 10));
  const auto result = std::make_shared<Texture>(Vec2i(10, 10));
  auto& maskCamera = scene.Create("Mask").Add<Camera>();
  // A disabled camera draws only when Render is called. CopyFrom must come before the mask and the
  // target, or it could overwrite them.
  maskCamera.enabled(false);
  maskCamera.CopyFrom(camera);
  maskCamera.cullingMask(1 << 3);
  maskCamera.targetTexture(mask);
  const auto swap = DefineMaterial("Swap", "void main() { fragColor = SpriteColor().grba; }");
  AddQuad(kWhite).properties().SetTexture("_MainTex", result);
  graphics.DrawFrame();

  maskCamera.Render();
  graphics.Blit(*mask, *result, swap.get());

  const Bitmap pixels = graphics.device()->ReadTexture(*result);
  // The mask camera still shows 6 by 10 units on its square target, so the red quad spans x 3.3 to
  // 6.7 and, with the camera at y -3, y 7 to 9. The shader swaps red and green. At (5, 5) the blue
  // quad would show if its layer were not left out.
  EXPECT_THAT(pixels.At(6, 8), IsColor(kGreen));
  EXPECT_THAT(pixels.At(5, 5), IsColor(kBlack));
  // A quad shows the result texture, so rendering into that texture must count as a change of the
  // frame.
  EXPECT_TRUE(graphics.DrawFrame());
}

TEST_F(DrawingTest, ANewTextureNeverShowsTheOneItReplaced) {
  MeshRenderer& quad = AddQuad(kWhite);
  for (const Color color : {kRed, kGreen, kBlue}) {
    // Lets go of the last texture before the next is made, so the new one may get the same
    // address. A device that knew textures by address alone would then show the old colour.
    quad.properties().Clear();
    Bitmap pixel({1, 1});
    pixel.Set(0, 0, color);
    quad.properties().SetTexture("_MainTex", std::make_shared<Texture>(pixel.size));
    quad.properties().GetTexture("_MainTex")->Write({0, 0}, pixel.size, pixel.bytes);
    EXPECT_TRUE(graphics.DrawFrame());
    EXPECT_THAT(graphics.device()->ReadWindow(screen.origin(), screen.size()).At(30, 50),
                IsColor(color));
  }
}

// The device drops its copies of pictures that go undrawn for long, and must make them again from
// the file or the written pixels, while a rendered picture exists only in its copy.
TEST_F(DrawingTest, PicturesLongUndrawnLookTheSameWhenDrawnAgain) {
  DefineImage("Red", {1, 1}, {kRed});
  const auto written = std::make_shared<Texture>(Vec2i(1, 1));
  Bitmap blue({1, 1});
  blue.Set(0, 0, kBlue);
  written->Write({0, 0}, blue.size, blue.bytes);
  const auto rendered = std::make_shared<Texture>(Vec2i(4, 4));
  Bitmap green({1, 1});
  green.Set(0, 0, kGreen);
  Texture source(green.size);
  source.Write({0, 0}, green.size, green.bytes);
  graphics.Blit(source, *rendered);

  SceneObject& shown = scene.Create("Shown");
  AddQuad(kWhite, {-2, 0, 0}, {2, 2}, &shown)
      .properties()
      .SetTexture("_MainTex", resources.Load<Texture>("Red"));
  AddQuad(kWhite, {0, 0, 0}, {2, 2}, &shown).properties().SetTexture("_MainTex", written);
  AddQuad(kWhite, {2, 0, 0}, {2, 2}, &shown).properties().SetTexture("_MainTex", rendered);
  graphics.DrawFrame();
  shown.SetActive(false);
  // Nothing shows the three pictures during these frames. The test reaches the dropped copies only
  // while this count exceeds the device's limit, so raising that limit means raising the count.
  for (int frame = 0; frame < 1000; ++frame) graphics.DrawFrame();
  shown.SetActive(true);

  EXPECT_THAT((std::array{PixelAt(10, 50), PixelAt(30, 50), PixelAt(50, 50)}),
              ElementsAre(IsColor(kRed), IsColor(kBlue), IsColor(kGreen)));
}

TEST_F(DrawingTest, ABrokenShaderOrPictureIsReportedOnceAndTheRestIsDrawn) {
  // A quad whose shader does not compile still appears in its own colour, while the cut picture,
  // which comes later in the same place, is not drawn over it. Looking at the centre twice must
  // not double the errors.
  AddQuad(kRed).material(DefineMaterial("Broken", "void main() { oops }"));
  resources.Override("images/Cut.png", Bitmap({9, 9}).ToPng().substr(0, 30));
  InstantiateJson(R"({"SpriteRenderer": {"sprite": "Cut", "size": 2}})");

  EXPECT_THAT(Centre(), IsColor(kRed));
  EXPECT_THAT(Centre(), IsColor(kRed));
  EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("shaders/Broken.frag"), HasSubstr("picture")));
}

TEST_F(DrawingTest, EveryShaderOfTheGameCompiles) {
  for (const std::filesystem::path file : resources.ListFiles("shaders")) {
    if (file.extension() != ".frag") continue;
    const Asset<Shader> shader = resources.Load<Shader>(file.stem().string());
    AddQuad(kWhite).material(std::make_shared<Material>(Material{shader}));
  }
  // Drawing is what compiles the shaders, so the quads above must be in view for an error to reach
  // the log.
  graphics.Capture();
  EXPECT_THAT(log.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
