/*
 * Gives rendering tests a screen, a camera and short ways to fill a scene. Quads and groups go
 * straight into the scene, while images and materials are written as overrides of asset files and
 * then loaded as the game's own would be. A test can therefore define any asset without touching
 * the disk, but must do so before something loads it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine/offscreen_graphics.h"
#include "support/engine/scene_fixture.h"

namespace engine {

inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0}, kWhite{};

// Stands in for a canvas, a group or a mask.
struct TestGroup : DrawModifier {
  // Adds to the state that comes from the groups above, so nested alphas multiply, clips narrow
  // each other, and an overlay cannot be undone further in.
  void Modify(DrawState& state) const override {
    state.alpha *= alpha;
    state.overlay |= overlay;
    if (clip) state.ClipTo(*clip);
  }

  float alpha = 1;
  bool overlay = false;
  std::optional<Rect> clip;
};

// A screen of 60 by 100 pixels, and a camera that shows ten of them for each unit.
class RenderFixture : public SceneFixture {
 protected:
  MeshRenderer& AddQuad(Color color, Vec3 position = {}, Vec2 size = {2, 2},
                        SceneObject* parent = nullptr) {
    auto& quad = scene.Create("Quad", parent).Add<MeshRenderer>();
    quad.object().localPosition(position);
    quad.color(color);
    quad.size(size);
    return quad;
  }

  TestGroup& AddGroup(SceneObject* parent = nullptr) {
    return scene.Create("Group", parent).Add<TestGroup>();
  }

  // `pixels` run from the bottom row up.
  void DefineImage(const std::string& path, Vec2i size, const std::vector<Color>& pixels,
                   std::string settings = R"({"filter": "Nearest"})") {
    Bitmap bitmap(size);
    // A list shorter than the picture repeats, so one colour fills any size and four colours make
    // stripes when the width is a multiple of four.
    for (int i = 0; i < size.x * size.y; ++i) {
      bitmap.Set(i % size.x, i / size.x, pixels[i % pixels.size()]);
    }
    resources.Override("images/" + path + ".png", bitmap.ToPng());
    resources.Override("images/" + path + ".json", std::move(settings));
  }

  Asset<Material> DefineMaterial(const std::string& name, std::string shader,
                                 const std::string& properties = "{}") {
    // Both files must be in place before Load, as the material refers to the shader by name.
    resources.Override("shaders/" + name + ".frag", std::move(shader));
    resources.Override("materials/" + name + ".json",
                       R"({"shader": ")" + name + R"(", "properties": )" + properties + "}");
    return resources.Load<Material>(name);
  }

  // A fixed seed makes tests with random steps repeatable.
  Entropy entropy{1};
  Screen screen{{60, 100}};
  Camera& camera = scene.Create("Camera").Add<Camera>();
};

}  // namespace engine
