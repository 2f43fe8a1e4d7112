// Soft shadows made by drawing the casters into a mask and blurring it, for shaders to read. The
// shipped cards draw their own shadows and use none of this.
#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace tessera {

// Owns the mask and its blurred copies until it is disabled.
class BlurredShadow : public engine::Script {
 public:
  void Fields(engine::FieldList& field) override;

 protected:
  struct Textures {
    engine::Asset<engine::Texture> mask;
    engine::Asset<engine::Texture> intermediate;
    engine::Asset<engine::Texture> blurred;
  };

  explicit BlurredShadow(int downsample) : _downsample(downsample) {}
  void OnDisable() override;

  engine::Vec2i Downsampled(engine::Vec2i size) const;
  void Allocate(engine::Vec2i size, engine::PixelFormat format);
  void AimMaskCamera(engine::LayerMask casters);
  // Does nothing while the camera, the textures or the material are missing.
  void RenderAndBlur();

  engine::Handle<engine::Camera> _maskCamera;
  std::optional<Textures> _textures;

 private:
  int _downsample;
  engine::Asset<engine::Material> _blurMat;
  float _blurStrength = 1;
};

// Follows the main camera and gives every shader "_PuzzleShadowTex".
class PuzzleScreenShadowManager final : public BlurredShadow {
 public:
  PuzzleScreenShadowManager() : BlurredShadow(4) {}

  void MarkDirtyAndRenderNow();

  void Fields(engine::FieldList& field) override;

 private:
  void OnStart() override;
  void OnDisable() override;
  void Update() override;
  void FitToScreen();

  engine::Handle<engine::Camera> _mainCamera;
  engine::LayerMask _shadowMaskLayer = 0;
  engine::PixelFormat _format = engine::PixelFormat::Rgba;
  bool _updateEveryFrame = true;
};

class CardShadowReceiver final : public engine::Script {
 public:
  void RequestShadowUpdate();

  void Fields(engine::FieldList& field) override { field("manager", _manager); }

 private:
  void OnStart() override;

  engine::Handle<PuzzleScreenShadowManager> _manager;
};

}  // namespace tessera
