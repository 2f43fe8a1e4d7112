/*
 * Draws shadow casters into a mask through a camera, blurs the mask in two passes, and hands the
 * result either to one material or to all shaders as a global texture. The base class owns the
 * textures and does the drawing; its subclasses choose the size, the moment and the receiver.
 * Textures have to be allocated before the camera is aimed, since aiming gives it the current
 * mask. Disabling releases the textures and also clears them from the camera and the receiver.
 */
#include "views/cards/screen_shadows.h"

#include <algorithm>
#include <string>

#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"

namespace tessera {

using namespace engine;

namespace {

constexpr int kSmallestSide = 16;
constexpr PropertyId kShadowTexture = "_PuzzleShadowTex";

// Has a fixed size, and gives the shadow to one renderer's material.
class PuzzleShadowBlurRT final : public BlurredShadow {
 public:
  PuzzleShadowBlurRT() : BlurredShadow(2) {}

 private:
  void Fields(FieldList& field) override {
    BlurredShadow::Fields(field);
    field("maskLayer", _maskLayer);
    field("rtWidth", _size.x);
    field("rtHeight", _size.y);
    field("receiverRenderer", _receiverRenderer);
    field("receiverShadowProp", _receiverShadowProp);
  }

  void OnEnable() override {
    // Allocating makes new textures, so the receiver and the camera must both be given theirs
    // afterwards. The default 512 by 512 with a factor of 2 becomes 256 by 256.
    Allocate(Downsampled(_size), PixelFormat::Rgba);
    ShareShadow(_textures->blurred);
    AimMaskCamera(_maskLayer);
  }

  void OnDisable() override {
    BlurredShadow::OnDisable();
    // Otherwise the material would go on holding the shadow after this script has let it go.
    ShareShadow(nullptr);
  }

  void LateUpdate() override { RenderAndBlur(); }

  void ShareShadow(const Asset<Texture>& shadow) {
    if (!_receiverRenderer || !_receiverRenderer->material()) return;
    _receiverRenderer->material()->properties.SetTexture(_receiverShadowProp, shadow);
  }

  LayerMask _maskLayer = 0;
  Vec2i _size{512};
  Handle<Renderer> _receiverRenderer;
  std::string _receiverShadowProp = "_ShadowTex";
};
REGISTER_SCRIPT(PuzzleShadowBlurRT);

}  // namespace

REGISTER_SCRIPT(PuzzleScreenShadowManager);
REGISTER_SCRIPT(CardShadowReceiver);

void BlurredShadow::Fields(FieldList& field) {
  field("maskCamera", _maskCamera);
  field("downsample", _downsample);
  field("blurMat", _blurMat);
  field("blurStrength", _blurStrength);
}

void BlurredShadow::OnDisable() {
  _textures.reset();
  if (_maskCamera) _maskCamera->targetTexture(nullptr);
}

Vec2i BlurredShadow::Downsampled(Vec2i size) const {
  // A factor below 1 counts as 1, and no side falls below 16. By a factor of 4, 1080 by 1920
  // becomes 270 by 480, and 40 by 400 becomes 16 by 100.
  return glm::max(size / std::max(_downsample, 1), Vec2i(kSmallestSide));
}

void BlurredShadow::Allocate(Vec2i size, PixelFormat format) {
  const auto make = [&] { return std::make_shared<Texture>(size, format); };
  _textures = Textures{make(), make(), make()};
}

void BlurredShadow::AimMaskCamera(LayerMask casters) {
  if (!_maskCamera) return;
  // It renders only when asked, and must never be taken for the main camera.
  _maskCamera->enabled(false);
  _maskCamera->cullingMask(casters);
  // Black stands wherever no caster is drawn.
  _maskCamera->clearColor({0, 0, 0, 1});
  _maskCamera->targetTexture(_textures ? _textures->mask : nullptr);
}

void BlurredShadow::RenderAndBlur() {
  if (!_maskCamera || !_textures || !_blurMat) return;
  _maskCamera->Render();

  PropertyBlock& blur = _blurMat->properties;
  // One texel size serves both passes, because the three textures are equally large.
  blur.SetVector("_TexelSize", {1.f / Vec2(_textures->mask->size()), 0, 0});
  blur.SetFloat("_Strength", _blurStrength);
  // Blurs along x into the intermediate texture, then blurs that along y into the final one. The
  // intermediate is needed because a pass should not read the texture it writes.
  blur.SetVector("_Direction", {1, 0, 0, 0});
  Graphics::Current().Blit(*_textures->mask, *_textures->intermediate, _blurMat.get());
  blur.SetVector("_Direction", {0, 1, 0, 0});
  Graphics::Current().Blit(*_textures->intermediate, *_textures->blurred, _blurMat.get());
}

void PuzzleScreenShadowManager::MarkDirtyAndRenderNow() {
  // Copying comes before aiming, so that the mask's own layers, clear colour and target replace
  // whatever was copied.
  if (_maskCamera && _mainCamera) _maskCamera->CopyFrom(*_mainCamera);
  AimMaskCamera(_shadowMaskLayer);
  RenderAndBlur();
}

void PuzzleScreenShadowManager::Fields(FieldList& field) {
  BlurredShadow::Fields(field);
  field("mainCamera", _mainCamera);
  field("shadowMaskLayer", _shadowMaskLayer);
  field("format", _format);
  field("updateEveryFrame", _updateEveryFrame);
}

void PuzzleScreenShadowManager::OnStart() {
  // Comes first so that there is a mask to aim the camera at.
  FitToScreen();
  AimMaskCamera(_shadowMaskLayer);
  if (!_mainCamera) _mainCamera = Camera::Main();
}

void PuzzleScreenShadowManager::OnDisable() {
  BlurredShadow::OnDisable();
  Graphics::Current().globals().SetTexture(kShadowTexture, nullptr);
}

void PuzzleScreenShadowManager::Update() {
  // Checks the size before rendering, so that a new mask reaches the camera through the aiming in
  // MarkDirtyAndRenderNow.
  FitToScreen();
  if (_updateEveryFrame) MarkDirtyAndRenderNow();
}

void PuzzleScreenShadowManager::FitToScreen() {
  const Vec2i size = Downsampled(Screen::Current().size());
  // Textures are kept while the size stays the same. After disabling there are none, so the next
  // update allocates them and shares them again.
  if (_textures && _textures->mask->size() == size) return;
  Allocate(size, _format);
  PropertyBlock& globals = Graphics::Current().globals();
  globals.SetTexture(kShadowTexture, _textures->blurred);
  // Holds the size of a texel, then that of the texture: 270 by 480 gives 1/270, 1/480, 270 and
  // 480.
  globals.SetVector("_PuzzleShadowTex_TexelSize", {1.f / Vec2(size), size});
}

void CardShadowReceiver::RequestShadowUpdate() {
  if (_manager) _manager->MarkDirtyAndRenderNow();
}

void CardShadowReceiver::OnStart() {
  // An assigned manager is kept; otherwise the scene is searched from its root. If none turns up,
  // requests do nothing.
  if (!_manager) _manager = Scene::Current().root().GetInChildren<PuzzleScreenShadowManager>();
}

}  // namespace tessera
