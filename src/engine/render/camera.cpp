#include "engine/render/camera.h"

#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Looks at all the children before going deeper, since cameras stand near the top.
Camera* FindMainBelow(const SceneObject& parent) {
  for (const auto& child : parent.children()) {
    Camera* camera = child->Get<Camera>();
    if (camera && camera->isRunning() && !camera->targetTexture()) return camera;
  }
  for (const auto& child : parent.children()) {
    if (Camera* camera = child->activeSelf() ? FindMainBelow(*child) : nullptr) return camera;
  }
  return nullptr;
}

}  // namespace

REGISTER_SCRIPT(Camera);

// The search looks at every object at the top of the scene, so the camera it found is kept for as
// long as it still draws to the screen.
Camera* Camera::Main() {
  static const Scene* scene = nullptr;
  static Handle<Camera> main;
  const Camera* kept = main.get();
  if (scene != &Scene::Current() || !kept || !kept->isRunning() || kept->targetTexture()) {
    scene = &Scene::Current();
    main = FindMainBelow(scene->root());
  }
  return main.get();
}

float Camera::aspect() const {
  const Vec2 size = pixelSize();
  return _copiedAspect.value_or(size.x / size.y);
}

Vec2i Camera::pixelSize() const {
  return _targetTexture ? _targetTexture->size() : Screen::Current().size();
}

Affine Camera::worldToScreen() const {
  const Vec2 pixels = pixelSize();
  const Vec2 seen = 2 * _orthographicSize * Vec2(aspect(), 1);
  const Affine placement = Affine::From(object().position(), object().rotation(), Vec2(1));
  return Affine::From({pixels / 2.f, 0}, 0, pixels / seen) * placement.Inverse();
}

void Camera::CopyFrom(const Camera& other) {
  const SceneObject* parent = object().parent();
  object().position(other.object().position());
  object().localRotation(other.object().rotation() - (parent ? parent->rotation() : 0));
  _orthographicSize = other._orthographicSize;
  _copiedAspect = other.aspect();
  _cullingMask = other._cullingMask;
  _clearColor = other._clearColor;
}

void Camera::Render() const { Graphics::Current().Render(*this); }

void Camera::Fields(FieldList& field) {
  field("orthographicSize", _orthographicSize);
  field("cullingMask", _cullingMask);
  field("clearColor", _clearColor);
}

}  // namespace engine
