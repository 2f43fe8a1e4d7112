// The two kinds of script that drawing looks for in the scene.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/script.h"

namespace engine {

// Anything that is drawn. It is seen while it is running.
class Renderer : public Script {
 public:
  // Adds quads in the object's local space. It must not change the scene.
  virtual void Draw(DrawList& list) = 0;

  // Null draws plainly.
  const Asset<Material>& material() const { return _material; }
  void material(Asset<Material> value) { _material = std::move(value); }

  // This renderer's own values, which hold over the material's.
  PropertyBlock& properties() { return _properties; }
  const PropertyBlock& properties() const { return _properties; }

  void Fields(FieldList& field) override {
    field("material", _material);
    field("properties", _properties);
  }

 private:
  Asset<Material> _material;
  PropertyBlock _properties;
};

// What an object inherits from those above it.
struct DrawState {
  // Narrows the clip to the upright box around a rectangle of the current object.
  void ClipTo(const Rect& local) {
    const Rect world = toWorld.Bounds(local);
    clip = clip ? clip->Intersection(world) : world;
  }

  // Of the current object.
  Affine toWorld;
  float alpha = 1;
  // In world coordinates.
  std::optional<Rect> clip;
  // The overlay is drawn last, in hierarchy order, and its world coordinates are screen pixels.
  // The rest is seen through a camera, farthest (largest z) first.
  bool overlay = false;
};

// While running, changes how its object and everything below it is drawn.
class DrawModifier : public Script {
 public:
  virtual void Modify(DrawState& state) const = 0;
};

}  // namespace engine
