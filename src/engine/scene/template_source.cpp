/*
 * Turns a template file into one plain JSON tree by recursion: ReadTemplateSource starts an
 * Expansion at depth 0, and an "include" met on the way runs another one level deeper. Run keeps a
 * fixed order: bind the parameters, substitute values through the whole tree, then expand includes
 * from the leaves up. So the arguments, patches and children handed to an included template
 * already hold their final values. Mistakes end as a TemplateError that names the file.
 */
#include "engine/scene/template_source.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/scene/template.h"

namespace engine {
namespace {

// The root file has depth 0, so 16 nested includes pass and the seventeenth fails. Nothing else
// stops two templates that include each other.
constexpr int kDeepestInclude = 16;

struct JsonFile {
  static Asset<JsonFile> Load(Resources& resources, std::string_view file) {
    const std::optional<std::string> text = resources.ReadFile(file);
    if (!text) return nullptr;
    try {
      return std::make_shared<JsonFile>(JsonFile{ParseJson(*text)});
    } catch (const JsonError& error) {
      throw TemplateError(fmt::format("{}: {}", file, error.what()));
    }
  }

  std::shared_ptr<const Json> json;
};

// Moves the value out and erases the key, so that directives such as "include" and "set" are gone
// when the rest of the node is merged.
Json Take(Json& node, const char* key, Json otherwise = Json::object()) {
  if (!node.contains(key)) return otherwise;
  Json value = std::move(node[key]);
  node.erase(key);
  return value;
}

// The first object of the tree, parents before children, that passes the test.
template <class Test>
Json* FindObject(Json& node, Test test) {
  if (test(node)) return &node;
  if (!node.contains("children")) return nullptr;
  for (Json& child : node["children"]) {
    if (Json* found = FindObject(child, test)) return found;
  }
  return nullptr;
}

// Expands one file.
class Expansion {
 public:
  Expansion(Resources& resources, std::string_view path, int depth)
      : _resources(resources),
        _name(path.substr(path.rfind('/') + 1)),
        _file(fmt::format("templates/{}.json", path)),
        _depth(depth) {}

  std::optional<Json> Run(const Json& arguments) {
    const Asset<JsonFile> source = _resources.Load<JsonFile>(_file);
    if (!source) return std::nullopt;
    if (_depth > kDeepestInclude) Fail("it includes itself");
    try {
      // A copy, because the loaded JSON is const and the steps below edit the tree.
      Json root = *source->json;
      BindParameters(Take(root, "params"), arguments);
      Substitute(root);
      if (!root.contains("name")) root["name"] = _name;
      ExpandObject(root, true);
      return root;
    } catch (const Json::exception& error) {
      // A value of the wrong type, such as a number for "include", ends here. A TemplateError from
      // a nested include passes through and keeps naming the inner file.
      Fail(error.what());
    }
  }

 private:
  [[noreturn]] void Fail(std::string_view problem) const {
    throw TemplateError(fmt::format("{}: {}", _file, problem));
  }

  void BindParameters(Json defaults, const Json& arguments) {
    // No parameters are bound yet, so a default may use "@name" but a "$name" in it fails as
    // unknown.
    Substitute(defaults);
    _parameters = std::move(defaults);
    for (const auto& [name, value] : arguments.items()) {
      if (!_parameters.contains(name)) Fail(fmt::format("it has no parameter \"{}\"", name));
      _parameters[name] = value;
    }
  }

  void Substitute(Json& value) const {
    if (value.is_structured()) {
      for (Json& element : value) Substitute(element);
      // The elements are done by now, so a "style" of "@name" has become its palette object. The
      // script's own keys win over it: a style size of 2 and an own size of 3 give 3.
      if (value.contains("style") && value["style"].is_object()) {
        Json styled = Take(value, "style");
        styled.update(value);
        value = std::move(styled);
      }
    } else if (value.is_string()) {
      // The whole string is replaced, so the new value keeps its type: "$size" can become the
      // number 3.
      const auto text = value.get<std::string>();
      if (text.starts_with('@')) value = PaletteValue(text);
      if (text.starts_with('$')) value = Parameter(text.substr(1));
    }
  }

  Json Parameter(const std::string& name) const {
    if (!_parameters.contains(name)) Fail(fmt::format("unknown parameter \"${}\"", name));
    return _parameters[name];
  }

  Json PaletteValue(const std::string& text) const {
    const std::size_t slash = std::min(text.find('/'), text.size());
    const std::string name = text.substr(1, slash - 1);
    const Asset<JsonFile> palette = _resources.Load<JsonFile>("palette.json");
    if (!palette || !palette->json->contains(name)) Fail("the palette has no " + text);
    Json value = palette->json->at(name);
    Substitute(value);
    if (slash == text.size()) return value;

    int percent = 0;
    std::from_chars(text.data() + slash + 1, text.data() + text.size(), percent);
    // Keeps seven characters, as in "#RRGGBB", and adds the rounded alpha: for 40, (10200 + 50) /
    // 100 is 102, so "#FFCC00" becomes "#FFCC0066".
    return fmt::format("{:.7}{:02X}", value.get<std::string>(), (percent * 255 + 50) / 100);
  }

  void ExpandObject(Json& node, bool isRoot) const {
    node[kSourceFileKey] = _file;
    if (node.contains("children")) {
      for (Json& child : node["children"]) ExpandObject(child, false);
    }
    if (node.contains("include")) node = Include(std::move(node), isRoot);
  }

  Json Include(Json node, bool isRoot) const {
    const auto path = Take(node, "include").get<std::string>();
    std::optional<Json> base = Expansion(_resources, path, _depth + 1).Run(Take(node, "with"));
    if (!base) Fail(fmt::format("there is no template \"{}\" to include", path));

    // Patches go in before the children below, so they reach only objects of the included
    // template.
    const Json patches = Take(node, "set");
    for (const auto& [name, patch] : patches.items()) {
      Json* target = FindObject(
          *base, [&name = name](const Json& object) { return object.value("name", "") == name; });
      if (!target) Fail(fmt::format("\"{}\" has no object \"{}\" to set", path, name));
      target->merge_patch(patch);
    }

    Json* slot = FindObject(*base, [](const Json& object) { return object.value("slot", false); });
    // A template that extends another inherits its slot. One that merely contains it does not.
    if (slot && !isRoot) slot->erase("slot");
    // Children must leave the node before the merge, which would replace the base's array with
    // them instead of adding to it.
    for (Json& child : Take(node, "children", Json::array())) {
      (slot ? *slot : *base)["children"].push_back(std::move(child));
    }

    node[kSourceFileKey] = fmt::format("{} via {}", _file, base->value(kSourceFileKey, ""));
    base->merge_patch(node);
    return std::move(*base);
  }

  Resources& _resources;
  std::string _name;
  std::string _file;
  int _depth;
  Json _parameters;
};

}  // namespace

std::shared_ptr<Json> ReadTemplateSource(Resources& resources, std::string_view path) {
  std::optional<Json> tree = Expansion(resources, path, 0).Run(Json::object());
  return tree ? std::make_shared<Json>(std::move(*tree)) : nullptr;
}

}  // namespace engine
