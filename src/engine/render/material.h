// How quads are shaded: a fragment shader and the values of its uniforms. What a shader may use is
// set out in content/shaders/prelude.glsl.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/io/resources.h"
#include "engine/render/texture.h"

namespace engine {

// The name of a uniform: constexpr PropertyId kDissolve = "_Dissolve";
class PropertyId {
 public:
  constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
  // The 64-bit FNV-1a hash.
  constexpr PropertyId(std::string_view name) {
    for (const char c : name) _hash = (_hash ^ static_cast<std::uint8_t>(c)) * 0x100000001B3;
  }

  friend constexpr bool operator==(PropertyId, PropertyId) = default;

 private:
  std::uint64_t _hash = 0xCBF29CE484222325;
};

// Values for uniforms. What is not set reads as zero, or as no texture.
class PropertyBlock {
 public:
  struct Property {
    PropertyId id;
    std::vector<float> numbers;
    Asset<Texture> texture;
  };

  void SetFloat(PropertyId id, float value) { SetFloatArray(id, {&value, 1}); }
  void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
  void SetVector(PropertyId id, Vec4 value);
  // The shader gets it as it is, not premultiplied.
  void SetColor(PropertyId id, Color color) { SetVector(id, {color.r, color.g, color.b, color.a}); }
  void SetFloatArray(PropertyId id, std::span<const float> values);
  void SetTexture(PropertyId id, Asset<Texture> texture);
  void Clear() { _properties.clear(); }

  float GetFloat(PropertyId id) const { return GetVector(id).x; }
  int GetInt(PropertyId id) const { return static_cast<int>(GetFloat(id)); }
  Vec4 GetVector(PropertyId id) const;
  std::span<const float> GetFloatArray(PropertyId id) const;
  Asset<Texture> GetTexture(PropertyId id) const;

  std::span<const Property> all() const { return _properties; }

 private:
  const Property* Find(PropertyId id) const;
  Property& FindOrAdd(PropertyId id);

  std::vector<Property> _properties;
};

// An object of numbers, lists of numbers, "#RRGGBB" colours and texture paths.
template <>
struct Codec<PropertyBlock> {
  static void Read(const JsonReader& json, PropertyBlock& block);
};

// The fragment shader "shaders/<path>.frag".
struct Shader : Tracked {
  static Asset<Shader> Load(Resources& resources, std::string_view path);

  std::string name;
  std::string source;
};

// The file "materials/<path>.json": {"shader": "blur", "properties": {"_Strength": 1}}. Everything
// that uses a material sees a change to its properties.
struct Material {
  static Asset<Material> Load(Resources& resources, std::string_view path);

  // Null stands for the plain sprite shader.
  Asset<Shader> shader;
  PropertyBlock properties;
};

}  // namespace engine
