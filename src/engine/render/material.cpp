/*
 * Stores material properties by id and reads shaders and materials from their asset files. Setters
 * go through FindOrAdd, which keeps one entry per id, and getters through Find, with an empty
 * value for an id that is not there. Loading a shader only reads its source; compiling happens
 * elsewhere.
 */
#include "engine/render/material.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {
namespace {

template <class T>
T ReadAs(const JsonReader& json) {
  T value{};
  Codec<T>::Read(json, value);
  return value;
}

// Names the JSON fields for reading; Material::Load then moves the Material part out of it.
struct MaterialFile : Material {
  void Fields(FieldList& field) {
    field("shader", shader);
    field("properties", properties);
  }
};

}  // namespace

void PropertyBlock::SetVector(PropertyId id, Vec4 value) {
  SetFloatArray(id, std::array{value.x, value.y, value.z, value.w});
}

// Replaces the numbers and leaves a texture under the same id in place.
void PropertyBlock::SetFloatArray(PropertyId id, std::span<const float> values) {
  FindOrAdd(id).numbers.assign(values.begin(), values.end());
}

void PropertyBlock::SetTexture(PropertyId id, Asset<Texture> texture) {
  FindOrAdd(id).texture = std::move(texture);
}

// Missing components are zero and surplus ones are ignored: the numbers 1, 2 give (1, 2, 0, 0).
Vec4 PropertyBlock::GetVector(PropertyId id) const {
  const std::span<const float> numbers = GetFloatArray(id);
  Vec4 vector{0};
  for (int i = 0; i < Vec4::length() && i < std::ssize(numbers); ++i) vector[i] = numbers[i];
  return vector;
}

// The span looks into the block, so it must not be used after the property changes.
std::span<const float> PropertyBlock::GetFloatArray(PropertyId id) const {
  const Property* property = Find(id);
  return property ? property->numbers : std::span<const float>();
}

Asset<Texture> PropertyBlock::GetTexture(PropertyId id) const {
  const Property* property = Find(id);
  return property ? property->texture : nullptr;
}

const PropertyBlock::Property* PropertyBlock::Find(PropertyId id) const {
  const auto found = std::ranges::find(_properties, id, &Property::id);
  return found == _properties.end() ? nullptr : &*found;
}

// Use the reference before adding another property, which may move the entries.
PropertyBlock::Property& PropertyBlock::FindOrAdd(PropertyId id) {
  const auto found = std::ranges::find(_properties, id, &Property::id);
  return found == _properties.end() ? _properties.emplace_back(Property{id}) : *found;
}

// The form of the value decides its kind: an array is numbers, a string with a leading '#' a
// colour, another string a texture, and the rest a single number.
void Codec<PropertyBlock>::Read(const JsonReader& json, PropertyBlock& block) {
  json.ForEachMember([&](std::string_view name, const JsonReader& value) {
    if (value.isArray()) {
      block.SetFloatArray(name, ReadAs<std::vector<float>>(value));
    } else if (!value.isString()) {
      block.SetFloat(name, value.AsFloat());
    } else if (value.AsString().starts_with('#')) {
      block.SetColor(name, ReadAs<Color>(value));
    } else {
      block.SetTexture(name, ReadAs<Asset<Texture>>(value));
    }
  });
}

// Null when the file is missing. The name keeps the folder and extension, as it heads the
// compiler's messages.
Asset<Shader> Shader::Load(Resources& resources, std::string_view path) {
  std::string file = fmt::format("shaders/{}.frag", path);
  std::optional<std::string> source = resources.ReadFile(file);
  if (!source) return nullptr;
  auto shader = std::make_shared<Shader>();
  shader->name = std::move(file);
  shader->source = std::move(*source);
  return shader;
}

Asset<Material> Material::Load(Resources& resources, std::string_view path) {
  auto material = resources.ReadRecord<MaterialFile>(fmt::format("materials/{}.json", path));
  return material ? std::make_shared<Material>(std::move(*material)) : nullptr;
}

}  // namespace engine
