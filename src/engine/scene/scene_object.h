// A node of the scene tree: a transform, scripts and children, all of which it owns. Keep a
// `Handle` to one; a reference or pointer is good only to the end of the frame.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/script.h"

namespace engine {

class SceneObject final : public Tracked {
 public:
  explicit SceneObject(std::string name) : _name(std::move(name)) {}

  const std::string& name() const { return _name; }
  void name(std::string value) { _name = std::move(value); }

  // From 0 to 31; cameras choose what they see by layer.
  int layer() const { return _layer; }
  void layer(int value) { _layer = value; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // Removes the object and everything below it at the end of the frame.
  void Destroy();

  Vec3 localPosition() const { return _localPosition; }
  void localPosition(Vec3 value) { _localPosition = value; }
  // Degrees, anticlockwise.
  float localRotation() const { return _localRotation; }
  void localRotation(float value) { _localRotation = value; }
  Vec2 localScale() const { return _localScale; }
  void localScale(Vec2 value) { _localScale = value; }
  void localScale(float value) { _localScale = Vec2(value); }

  // The point of the parent that `localPosition` is measured from. UI layout sets it.
  Vec2 layoutOrigin() const { return _layoutOrigin; }
  void layoutOrigin(Vec2 value) { _layoutOrigin = value; }

  Vec3 position() const { return localToWorld().origin; }
  void position(Vec3 world);
  float rotation() const;

  Affine localToParent() const {
    return Affine::From(_localPosition + Vec3(_layoutOrigin, 0), _localRotation, _localScale);
  }
  Affine localToWorld() const;

  // Null at the top of the scene.
  SceneObject* parent() const { return _parent && !_parent->_isSceneRoot ? _parent : nullptr; }
  // The object keeps its local transform and becomes the last child.
  void SetParent(SceneObject* parent);
  bool IsWithin(const SceneObject& ancestor) const;

  // Invalidated by a change to the children.
  std::span<const std::unique_ptr<SceneObject>> children() const { return _children; }
  int siblingIndex() const;
  void siblingIndex(int index);
  void SetAsFirstSibling() { siblingIndex(0); }
  void SetAsLastSibling();

  // The nearest descendant of that name, or null. "Row/Label" finds a "Label" below a "Row".
  SceneObject* Find(std::string_view path) const;
  // The names from the top of the scene down to this object, for messages.
  std::string path() const;

  std::span<const std::unique_ptr<Script>> scripts() const { return _scripts; }

  template <class T>
  T& Add() {
    return static_cast<T&>(Add(std::make_unique<T>()));
  }
  Script& Add(std::unique_ptr<Script> script);

  // `T` is a script class or an interface. The look-ups give null where there is none, start with
  // this object, and include inactive objects.
  template <class T>
  T* Get() const {
    for (const auto& script : _scripts) {
      if (T* found = dynamic_cast<T*>(script.get())) return found;
    }
    return nullptr;
  }

  // Throws where there is none.
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (!found) ThrowMissingScript(typeid(T));
    return *found;
  }

  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
  }

  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
      found = (*child)->GetInChildren<T>();
    }
    return found;
  }

  // In hierarchy order: an object's own scripts, then each child's subtree.
  template <class T>
  std::vector<Handle<T>> GetAllInChildren() const {
    std::vector<Handle<T>> all;
    for (Script* script : ScriptsInSubtree()) {
      if (T* found = dynamic_cast<T*>(script)) all.emplace_back(found);
    }
    return all;
  }

 private:
  friend class Scene;
  friend class TemplateBuilder;

  [[noreturn]] void ThrowMissingScript(const std::type_info& type) const;
  std::vector<Script*> ScriptsInSubtree() const;
  void CollectScripts(std::vector<Script*>& scripts) const;

  Script& Attach(std::unique_ptr<Script> script);
  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();
  std::unique_ptr<SceneObject> CopySubtree(CopyMap& copies) const;

  void RefreshActive();
  void SpreadActive(std::vector<Script*>& affected);
  void Tell(void (Script::*call)());

  std::string _name;
  SceneObject* _parent = nullptr;
  std::vector<std::unique_ptr<Script>> _scripts;
  std::vector<std::unique_ptr<SceneObject>> _children;
  Vec3 _localPosition{0};
  Vec2 _localScale{1};
  Vec2 _layoutOrigin{0};
  float _localRotation = 0;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _isSceneRoot = false;
};

}  // namespace engine
