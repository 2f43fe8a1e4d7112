/*
 * Carries out reading, writing, assigning and remapping for a list of fields whose types are no
 * longer known. Each entry pairs a name and an address with a table of functions made for the
 * field's type, and the four walks here call through that table. Errors pass through as
 * `JsonError` with the place of the value.
 */
#include "engine/core/fields.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {

// The path is empty because the place is not known here; `JsonWriter::Member` and `Element` add it
// as the error passes outwards.
void ThrowNotWritable() { throw JsonError("", "a value of this type cannot be written"); }

void FieldList::Add(std::string_view name, void* address, const Operations& operations) {
  _fields.push_back({name, address, &operations});
}

// The document drives the loop, so a field without a key is not touched.
void FieldList::Read(const JsonReader& object) const {
  object.ForEachMember([this](std::string_view key, const JsonReader& member) {
    const auto field = std::ranges::find(_fields, key, &Field::name);
    if (field == _fields.end()) {
      // A null under an unknown key is refused too, since the name is checked first.
      if (member.options().strict) member.Fail("unknown field");
    } else if (!member.isNull()) {
      field->operations->read(member, field->address);
    }
  });
}

void FieldList::Write(JsonWriter& writer) const {
  writer.BeginObject();
  for (const Field& field : _fields) {
    writer.Member(field.name, [&] { field.operations->write(writer, field.address); });
  }
  writer.EndObject();
}

// Fields are paired by position, not by name, so both lists must come from the same `Fields`
// order; `at` throws if `source` is shorter.
void FieldList::Assign(const FieldList& source) const {
  for (std::size_t i = 0; i < _fields.size(); ++i) {
    _fields[i].operations->assign(_fields[i].address, source._fields.at(i).address);
  }
}

void FieldList::Remap(const CopyMap& copies) const {
  for (const Field& field : _fields) field.operations->remap(field.address, copies);
}

// A text that does not parse throws before `color` is changed.
void Codec<Color>::Read(const JsonReader& json, Color& color) {
  const std::optional<Color> parsed = Color::FromHex(json.AsString());
  if (!parsed) json.Fail("expected a colour such as \"#1E5C54\" or \"#00000080\"");
  color = *parsed;
}

// Returns the position of the name, so `names` must follow the order the caller gives its
// enumerators.
std::size_t ReadEnumerator(const JsonReader& json, std::span<const std::string_view> names) {
  const auto found = std::ranges::find(names, json.AsString());
  if (found == names.end()) json.Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
  return found - names.begin();
}

// Without a resolver in the options, any reference fails as not found.
Tracked& ReadReference(const JsonReader& json, bool (*accepts)(Tracked&)) {
  const auto& resolve = json.options().resolve;
  Tracked* found = resolve ? resolve(json.AsString(), accepts) : nullptr;
  if (!found) json.Fail(fmt::format("nothing of the right kind is named \"{}\"", json.AsString()));
  return *found;
}

}  // namespace engine
