/*
 * Turns a template's JSON into a prototype tree, which `Scene` copies for each instance. `Fill`
 * descends through the nodes, makes the objects and attaches their scripts, noting each script in
 * `_unread`; `Build` then reads the noted scripts' fields, looking up references by name. The
 * prototype never enters a scene, so its scripts stay asleep.
 */
#include "engine/scene/template.h"

#include <cctype>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/scene/template_source.h"

namespace engine {
namespace {

// Tries the object itself, then its scripts in order, and returns the first that `accepts` takes.
Tracked* MatchOn(SceneObject* object, bool (*accepts)(Tracked&)) {
  if (!object || accepts(*object)) return object;
  for (const auto& script : object->scripts()) {
    if (accepts(*script)) return script.get();
  }
  return nullptr;
}

// Looks below `from` first and then widens by one ancestor at a time, so the closest of several
// equal names wins. A match that `accepts` refuses does not end the search.
Tracked* Resolve(SceneObject& from, std::string_view name, bool (*accepts)(Tracked&)) {
  if (name == ".") return MatchOn(&from, accepts);
  for (SceneObject* scope = &from; scope; scope = scope->parent()) {
    if (Tracked* found = MatchOn(scope->Find(name), accepts)) return found;
    // `Find` sees only descendants, so the scope's own name is tested apart.
    if (Tracked* found = MatchOn(scope->name() == name ? scope : nullptr, accepts)) return found;
  }
  return nullptr;
}

}  // namespace

// Makes every object and script first and reads the scripts' fields afterwards, so that a field can
// refer to anything in the template.
class TemplateBuilder {
 public:
  std::unique_ptr<SceneObject> Build(const Json& root) {
    auto prototype = std::make_unique<SceneObject>("");
    Fill(*prototype, root);
    for (const auto& [script, name, node] : _unread) {
      Explained(script->object(), *node, [&, script = script, name = name, node = node] {
        ReadFields(*script, name, node->at(name));
      });
    }
    return prototype;
  }

 private:
  struct UnreadScript {
    Script* script;
    std::string name;
    // Points into the JSON given to `Build`, which must therefore outlive the second pass.
    const Json* node;
  };

  template <class Step>
  static void Explained(const SceneObject& object, const Json& node, Step step) {
    try {
      step();
    } catch (const JsonError& error) {
      throw TemplateError(fmt::format("{}: in {}: {}", node.value(kSourceFileKey, ""),
                                      object.path(), error.what()));
    }
  }

  void Fill(SceneObject& object, const Json& node) {
    // Named before the rest is read, so that the path in an error message is already right.
    object._name = node.value("name", "Object");
    Explained(object, node, [&] { ReadObject(object, node); });
    if (!node.contains("children")) return;
    for (const Json& child : node["children"]) {
      // Adopted before it is filled, so that `path()` in a message includes the ancestors.
      Fill(object.Adopt(std::make_unique<SceneObject>("")), child);
    }
  }

  void ReadObject(SceneObject& object, const Json& node) {
    Json properties = Json::object();
    for (const auto& [key, value] : node.items()) {
      // A capital letter marks a script: "Button" would go to the registry, while "position" is a
      // property of the object.
      if (key.empty() || !std::isupper(static_cast<unsigned char>(key.front()))) {
        if (key != "children" && key != "slot" && key != kSourceFileKey) properties[key] = value;
      } else if (std::unique_ptr<Script> script = ScriptRegistry::Make(key)) {
        // The pointer stays good as `_scripts` grows, since only the owning pointers move.
        _unread.push_back({&object.Attach(std::move(script)), key, &node});
      } else {
        throw JsonError(key, "unknown script");
      }
    }
    FieldList field;
    field("name", object._name);
    field("active", object._activeSelf);
    field("layer", object._layer);
    field("position", object._localPosition);
    field("rotation", object._localRotation);
    field("scale", object._localScale);
    field.Read(JsonReader(properties, {.strict = true}));
  }

  static void ReadFields(Script& script, std::string_view name, const Json& values) {
    const JsonReadOptions options{.strict = true,
                                  .resolve = std::bind_front(Resolve, std::ref(script.object()))};
    // `enabled` belongs to the base class and not to `Fields`, so it is added here. A script that
    // does not mention it is enabled.
    bool enabled = true;
    FieldList fields = FieldList::Of(script);
    fields("enabled", enabled);
    fields.Read(JsonReader(values, options, name));
    // Only stores the flag, since `RefreshRunning` finds the script not created and changes
    // nothing.
    script.enabled(enabled);
  }

  std::vector<UnreadScript> _unread;
};

Asset<Template> Template::Load(Resources& resources, std::string_view path) {
  const std::shared_ptr<Json> source = ReadTemplateSource(resources, path);
  // No source gives a null asset, which `Instantiate` passes on as null.
  return source ? std::make_shared<Template>(TemplateBuilder().Build(*source)) : nullptr;
}

}  // namespace engine
