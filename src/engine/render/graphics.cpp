/*
 * Turns the scene into draw lists and hands them to the device, for the screen, a camera's
 * texture, a blit or a capture. These paths share one list, which each resets before filling it,
 * so a drawing from BuildFrame is overwritten by the next of them. DrawFrame redraws just the
 * damaged part of a kept picture.
 */
#include "engine/render/graphics.h"

#include <stdexcept>

#include "engine/render/screen.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kTransparent{0, 0, 0, 0};
// The bars are a darker shade of the clear colour.
constexpr Color kBarShade{0.4f, 0.4f, 0.4f, 1};

}  // namespace

const Drawing& Graphics::BuildFrame() {
  const Camera* camera = Camera::Main();
  // The screen's clear colour is made opaque, while Render keeps the alpha of its camera.
  _list.Reset(Screen::Current().size(), camera ? camera->clearColor().WithAlpha(1) : kBlack,
              &_globals);
  _painter.Collect(Scene::Current().root());
  if (camera) _painter.PaintWorld(*camera, _list);
  _painter.PaintOverlay(_list);
  return _list.drawing();
}

bool Graphics::DrawFrame() {
  if (!_device) return false;
  _device->ReleaseOrphans();
  const Screen& screen = Screen::Current();
  const Drawing& frame = BuildFrame();
  if (const std::optional<Rect> damage = _damage.Update(frame)) {
    if (!_picture || _picture->size() != frame.size) _picture.emplace(frame.size);
    _device->Draw(frame, *_picture, *damage);
  } else if (screen.windowSize() == _shownWindowSize) {
    return false;
  }
  _device->Show(*_picture, screen.origin(), frame.clearColor * kBarShade);
  _shownWindowSize = screen.windowSize();
  return true;
}

void Graphics::Render(const Camera& camera) {
  if (!_device || !camera.targetTexture()) return;
  _list.Reset(camera.pixelSize(), camera.clearColor(), &_globals);
  _painter.Collect(Scene::Current().root());
  _painter.PaintWorld(camera, _list);
  DrawInto(*camera.targetTexture());
}

void Graphics::Blit(const Texture& source, Texture& target, const Material* material) {
  if (!_device) return;
  _list.Reset(target.size(), kTransparent, &_globals);
  _list.Begin({.material = material});
  _list.Quad(&source, {Vec2(0), target.size()}, Color{});
  DrawInto(target);
}

Bitmap Graphics::Capture() {
  if (!_device) throw std::logic_error("There is nothing to capture without a device");
  // A texture of its own leaves the kept picture and the damage tracking untouched.
  Texture picture(BuildFrame().size);
  DrawInto(picture);
  return _device->ReadTexture(picture);
}

void Graphics::DrawInto(Texture& target) {
  _device->Draw(_list.drawing(), target, {Vec2(0), target.size()});
  target.MarkRendered();
}

}  // namespace engine
