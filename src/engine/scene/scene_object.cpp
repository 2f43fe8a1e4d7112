/*
 * Keeps three things consistent in the tree: ownership, transforms and activity. A parent holds
 * the owning pointer and the child a plain one back, so a move is a `Detach` followed by an
 * `Adopt`. `_activeInHierarchy` caches the combined flags of an object and its ancestors;
 * `SpreadActive` updates it downwards, and the affected scripts then refresh their running state.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

namespace engine {

void SceneObject::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) != active) RefreshActive();
}

void SceneObject::Destroy() { Scene::Current()._doomedObjects.emplace_back(this); }

// Undoes the parent's transform and then the layout origin. Below an unrotated, unscaled parent at
// x = 10, with a layout origin of x = 5, world x = 12 becomes 2 and is stored as -3.
void SceneObject::position(Vec3 world) {
  const Vec3 inParent = _parent ? _parent->localToWorld().Inverse().Apply(world) : world;
  _localPosition = inParent - Vec3(_layoutOrigin, 0);
}

// A plain sum that is not wrapped: 200 degrees below 200 gives 400.
float SceneObject::rotation() const { return _localRotation + (_parent ? _parent->rotation() : 0); }

Affine SceneObject::localToWorld() const {
  return parent() ? _parent->localToWorld() * localToParent() : localToParent();
}

void SceneObject::SetParent(SceneObject* parent) {
  // `IsWithin` counts the object itself, so this refuses the object and all its descendants, which
  // would form a ring cut off from the tree.
  if (parent && parent->IsWithin(*this)) throw std::logic_error(path() + " cannot contain itself");
  // Taken now, because `Detach` clears `_parent`.
  SceneObject& from = *_parent;
  SceneObject& to = parent ? *parent : Scene::Current()._root;
  to.Adopt(Detach());
  RefreshActive();
  Tell(&Script::OnParentChanged);
  from.Tell(&Script::OnChildrenChanged);
  to.Tell(&Script::OnChildrenChanged);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int SceneObject::siblingIndex() const {
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                          siblings.begin());
}

void SceneObject::siblingIndex(int index) {
  SceneObject& parent = *_parent;
  // Too large an index means the last place. `SetAsLastSibling` relies on this when it passes the
  // number of children.
  index = std::clamp(index, 0, static_cast<int>(parent._children.size()) - 1);
  if (index == siblingIndex()) return;
  parent.Adopt(Detach());
  // `Adopt` has put the object last, and the rotation brings it to `index` without disturbing the
  // others. Moving A to 2 in A B C D gives B C D A, then B C A D.
  std::rotate(parent._children.begin() + index, parent._children.end() - 1, parent._children.end());
  parent.Tell(&Script::OnChildrenChanged);
}

void SceneObject::SetAsLastSibling() { siblingIndex(static_cast<int>(_parent->_children.size())); }

SceneObject* SceneObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  // The growing queue makes the search go level by level, so a near object is found before a
  // deeper one.
  std::vector<const SceneObject*> queue{this};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->_children) {
      // The whole path is compared first, so a name that contains a slash can match too.
      if (child->_name == path) return child.get();
      if (slash != std::string_view::npos && child->_name == path.substr(0, slash)) {
        // When a "Row" has no "Label" below it, the search goes on to the next "Row".
        if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
      }
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

std::string SceneObject::path() const { return parent() ? _parent->path() + '/' + _name : _name; }

Script& SceneObject::Add(std::unique_ptr<Script> script) {
  // Wakes the script at once, unlike a bare `Attach`, which leaves the scripts of prototypes and
  // fresh copies asleep.
  Script& added = Attach(std::move(script));
  added.Create();
  added.RefreshRunning();
  return added;
}

void SceneObject::ThrowMissingScript(const std::type_info& type) const {
  throw std::logic_error(fmt::format("{} has no {}", path(), TypeName(type)));
}

std::vector<Script*> SceneObject::ScriptsInSubtree() const {
  std::vector<Script*> scripts;
  CollectScripts(scripts);
  return scripts;
}

void SceneObject::CollectScripts(std::vector<Script*>& scripts) const {
  for (const auto& script : _scripts) scripts.push_back(script.get());
  for (const auto& child : _children) child->CollectScripts(scripts);
}

Script& SceneObject::Attach(std::unique_ptr<Script> script) {
  script->_object = this;
  return *_scripts.emplace_back(std::move(script));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  child->_parent = this;
  return *_children.emplace_back(std::move(child));
}

// The caller owns the result, and dropping it deletes the subtree. Needs a parent, and leaves the
// active flags as they were until the next `SpreadActive`.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto place = _parent->_children.begin() + siblingIndex();
  // Moved out before the erase, which would otherwise delete the object.
  std::unique_ptr<SceneObject> self = std::move(*place);
  std::exchange(_parent, nullptr)->_children.erase(place);
  return self;
}

// The copy comes back without a parent, inactive in the hierarchy and with its scripts not yet
// created; `Scene::Insert` does the rest.
std::unique_ptr<SceneObject> SceneObject::CopySubtree(CopyMap& copies) const {
  auto copy = std::make_unique<SceneObject>(_name);
  copy->_localPosition = _localPosition;
  copy->_localScale = _localScale;
  copy->_layoutOrigin = _layoutOrigin;
  copy->_localRotation = _localRotation;
  copy->_layer = _layer;
  copy->_activeSelf = _activeSelf;
  copies.emplace(lifetime().slot(), copy.get());

  for (const auto& owned : _scripts) {
    Script& original = *owned;
    std::unique_ptr<Script> made = ScriptRegistry::Make(typeid(original));
    if (!made) throw std::logic_error(TypeName(typeid(original)) + " is not a registered script");
    Script& script = copy->Attach(std::move(made));
    script._enabled = original._enabled;
    FieldList::Of(script).Assign(FieldList::Of(original));
    // Runs before `Scene::Copy` remaps the references, so an override should not count on them
    // leading to the copies yet.
    script.OnCopy(original);
    copies.emplace(original.lifetime().slot(), &script);
  }
  for (const auto& child : _children) copy->Adopt(child->CopySubtree(copies));
  return copy;
}

// The flags settle before any script hears of the change, since a script may change them again.
void SceneObject::RefreshActive() {
  std::vector<Script*> affected;
  SpreadActive(affected);
  for (Script* script : affected) script->RefreshRunning();
}

void SceneObject::SpreadActive(std::vector<Script*>& affected) {
  const bool active = _activeSelf && _parent && _parent->_activeInHierarchy;
  // The flags below depend on this one, so an unchanged flag means that nothing further down has
  // changed either.
  if (std::exchange(_activeInHierarchy, active) == active) return;
  for (const auto& script : _scripts) affected.push_back(script.get());
  for (const auto& child : _children) child->SpreadActive(affected);
}

void SceneObject::Tell(void (Script::*call)()) {
  // A call may add scripts and so move the vector's storage, hence the index. The fixed count
  // leaves the newcomers out.
  for (std::size_t i = 0, count = _scripts.size(); i < count; ++i) {
    Script& script = *_scripts[i];
    if (script._created && !script._retired) Guarded("a script", [&] { (script.*call)(); });
  }
}

}  // namespace engine
