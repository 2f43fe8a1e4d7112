// A template is the file "templates/<path>.json": a tree of objects and their scripts.
//
//   { "name": "Lamp", "active": false, "layer": 0, "position": [1, 2], "rotation": 90, "scale": 2,
//     "LampView": { "bulb": "Bulb", "color": "@gold" },
//     "children": [ { "name": "Bulb", "include": "Kit/Glow", "with": { "size": 3 } } ] }
//
// A key with a capital letter adds that script and sets its fields (and "enabled"). A field that is
// a `Handle` names an object: the nearest of that name, looked for below the script's object and
// then below each ancestor in turn. "Row/Label" narrows the search and "." is the object itself.
//
// "include" starts an object from another template. The object's own keys are merged over it (null
// removes one); "with" fills the "$name" values that it declares in "params"; "set" merges into its
// descendants by name; and "children" go into the object it marks `"slot": true`, or else its root.
//
// "@name" is a value of palette.json, "@name/40" a colour of it at 40 % opacity, and
// `"style": "@name"` gives a script defaults from an object of it.
#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/io/resources.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Names the file and the place of a mistake in a template.
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Template {
 public:
  static Asset<Template> Load(Resources& resources, std::string_view path);

  explicit Template(std::unique_ptr<SceneObject> prototype) : _prototype(std::move(prototype)) {}

  // Not part of the scene: instances are copies of it.
  const SceneObject& prototype() const { return *_prototype; }

 private:
  std::unique_ptr<SceneObject> _prototype;
};

}  // namespace engine
