/*
 * Turns parsed components into C++ source text, returned as a map from file name to contents. The
 * patterns hold the accessors of entities, contexts and queries, and Fill puts the names and
 * fields of one component into them. Generator first sorts the signals of all components into
 * rows, then its Run lets each Write method append to the shared map of files, several of them to
 * the same file. SignalRow derives the names belonging to a signal in one place, so the enum, the
 * declarations, the definitions and the tables agree.
 */
#include "generator.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace catalogue {
namespace {

// The patterns below name these: {X} the component, {x} the same with a small initial, {Class} its
// class, {parameters} and {arguments} its fields as a setter takes and passes them.
//
// Every file of the game includes the headers, so they hold only declarations and one-line
// functions that instantiate nothing.

constexpr std::string_view kEntityFlag = R"(
bool has{X}() const {{ return HasComponent(ComponentIds::{X}); }}
bool is{X}() const {{ return has{X}(); }}
void is{X}(bool value);
)";

constexpr std::string_view kEntityFlagCode = R"(
void Entity::is{X}(bool value) {{ SetFlag(ComponentIds::{X}, value); }}
)";

constexpr std::string_view kEntityData = R"(
bool has{X}() const {{ return HasComponent(ComponentIds::{X}); }}
{Class}& {x}() {{ return static_cast<{Class}&>(GetComponent(ComponentIds::{X})); }}
const {Class}& {x}() const {{ return static_cast<const {Class}&>(GetComponent(ComponentIds::{X})); }}
void Set{X}({parameters});
void Remove{X}() {{ RemoveComponent(ComponentIds::{X}); }}
)";

// The assignments follow the semicolon directly, because each brings its own line break and
// indent.
constexpr std::string_view kEntityDataCode = R"(
void Entity::Set{X}({parameters}) {{
  auto& component = static_cast<{Class}&>(CreateComponent(ComponentIds::{X}));{assignments}
  SetComponent(ComponentIds::{X}, component);
}}
)";

constexpr std::string_view kContextUnique = R"(
Entity* {x}Entity() {{ return FindHolder(ComponentIds::{X}); }}
bool has{X}() {{ return {x}Entity() != nullptr; }}
)";

// Starts without a line break, unlike the patterns for entities, because it is joined to the end
// of kContextUnique. The has{X} it calls comes from there.
constexpr std::string_view kContextFlag = R"(bool is{X}() {{ return has{X}(); }}
void is{X}(bool value) {{ SetUniqueFlag(ComponentIds::{X}, value, "is{X}"); }}
)";

// The getter goes through the entity accessor of the same name, so kEntityData must be written for
// the component too.
constexpr std::string_view kContextData =
    R"({Class}& {x}() {{ return RequireHolder(ComponentIds::{X}).{x}(); }}
Entity& Set{X}({parameters});
void Remove{X}() {{ DestroyHolder(ComponentIds::{X}); }}
)";

// The fields are taken by value and moved on to the setter of the entity, which moves them again
// into the component.
constexpr std::string_view kContextDataCode = R"(
Entity& Context::Set{X}({parameters}) {{
  Entity& holder = FindOrCreateHolder(ComponentIds::{X}, "{X}");
  holder.Set{X}({arguments});
  return holder;
}}
)";

constexpr std::string_view kQueryCode =
    "constinit const QueryExtensions Query::{X} = Query::Of(ComponentIds::{X});\n";

// Qualified in full because accessors.cpp puts its code in namespace ECS and has no using
// directive for tessera.
std::string ClassOf(const Component& component) {
  return fmt::format("tessera::{}Component", component.name);
}

// For Health with a field "int value", parameters is "decltype(tessera::HealthComponent::value)
// value", arguments is "std::move(value)" and assignments is one line that moves value into
// component.value. A flag leaves all three empty.
std::string Fill(std::string_view pattern, const Component& component) {
  const std::string type = ClassOf(component);
  std::vector<std::string> parameters, arguments;
  std::string assignments;
  for (const Field& field : component.fields) {
    // Taking the type from the member with decltype spares the accessors from repeating a type
    // that is written to be looked up inside namespace tessera.
    parameters.push_back(fmt::format("decltype({0}::{1}) {1}", type, field.name));
    arguments.push_back(fmt::format("std::move({})", field.name));
    assignments += fmt::format("\n  component.{0} = std::move({0});", field.name);
  }
  std::string getter = component.name;
  // Only the first letter changes, so MaxHealth gives maxHealth.
  getter[0] = static_cast<char>(std::tolower(getter[0]));

  using namespace fmt::literals;
  // The pattern is not a constant here, hence fmt::runtime, and a wrong placeholder shows up as an
  // exception when the generator runs. Names that a pattern doesn't use are ignored, and doubled
  // braces come out single.
  return fmt::format(fmt::runtime(pattern), "X"_a = component.name, "x"_a = getter,
                     "Class"_a = type, "parameters"_a = fmt::to_string(fmt::join(parameters, ", ")),
                     "arguments"_a = fmt::to_string(fmt::join(arguments, ", ")),
                     "assignments"_a = assignments);
}

struct SignalRow {
  // A removal signal of Health for any entity gives "OnAnyHealthRemoved", and a set signal for the
  // entity itself gives "OnHealth".
  std::string member() const {
    return fmt::format("On{}{}{}", signal.any ? "Any" : "", component->name,
                       signal.removed ? "Removed" : "");
  }
  // The same removal signal has the id "RemoveListeners_Health_Any". WriteIds declares it and
  // WriteSignals refers to it.
  std::string id() const {
    return fmt::format("{}Listeners_{}_{}", action(), component->name, target());
  }
  // Unqualified, as tables.cpp has a using directive for tessera. WriteIds also sorts by this
  // text, so a change here can renumber the ids.
  std::string listenerClass() const {
    return fmt::format("{}ComponentListenersComponent<{}Component, SignalTarget{}>", action(),
                       component->name, target());
  }
  std::string handler() const {
    // A flag has no data to pass on, and a removal signal passes none either.
    const bool passesComponent = !signal.removed && !component->isFlag();
    // With data, a set signal for any entity gives "Handler<Entity&, const
    // tessera::HealthComponent&>". A removal signal of the entity itself gives "Handler<>".
    return fmt::format("Handler<{}{}{}>", signal.any ? "Entity&" : "",
                       signal.any && passesComponent ? ", " : "",
                       passesComponent ? "const " + ClassOf(*component) + "&" : "");
  }
  const char* action() const { return signal.removed ? "Remove" : "Set"; }
  const char* target() const { return signal.any ? "Any" : "Self"; }

  // Points into the span given to the generator, so those components must stay in place while the
  // rows are used.
  const Component* component;
  Signal signal;
};

class Generator {
 public:
  explicit Generator(std::span<const Component> components) : _components(components) {
    for (const Component& component : components) {
      for (const Signal signal : component.signals) _signals.push_back({&component, signal});
    }
    // The sort is stable so that signals of equal order stay in catalogue order and the output is
    // the same on each run.
    std::ranges::stable_sort(_signals, {}, [](const SignalRow& row) { return row.signal.order; });
  }

  // Callable only on a temporary or a moved generator, because it gives its files away at the end
  // and cannot run twice.
  std::map<std::string, std::string> Run() && {
    // The two source files get their opening before the writers append to them, and their closing
    // brace after the last writer.
    _files["accessors.cpp"] = "#include \"ecs/context.h\"\n\nnamespace ECS {\n";
    _files["tables.cpp"] =
        "#include \"ecs/context.h\"\n#include \"ecs/signals.h\"\n#include \"ecs/tables.h\"\n\n"
        "namespace ECS {\nusing namespace tessera;\n";
    WriteClasses();
    WriteIds();
    WriteAccessors();
    WriteSignals();
    WriteCleanup();
    WriteIndexes();
    _files["accessors.cpp"] += "\n}  // namespace ECS\n";
    _files["tables.cpp"] += "\n}  // namespace ECS\n";
    // Done last, when the map holds all the files, so that each of them gets the line at its very
    // top.
    for (auto& [name, text] : _files) text.insert(0, "// Generated from components.catalogue.\n");
    return std::move(_files);
  }

 private:
  // The #line makes the compiler report a mistaken field type at its line of the catalogue.
  void WriteClasses() {
    std::string& out = _files["components.h"];
    out += "#pragma once\n\n#include \"ecs/component_types.h\"\n\nnamespace tessera {\n\n";
    for (const Component& component : _components) {
      // The struct is kept on a single line because #line numbers the next line and counts on from
      // there; fields on lines of their own would be reported further down the catalogue.
      out +=
          fmt::format("#line {} \"components.catalogue\"\nstruct {}Component final : IComponent {{",
                      component.line, component.name);
      for (const Field& field : component.fields) {
        // The empty braces give each field a defined initial value, whatever its type.
        out += fmt::format(" {} {}{{}};", field.type, field.name);
      }
      out += " };\n";
    }
    out += "\n}  // namespace tessera\n";
  }

  // An id is the place of the class name in the ordinal order of all of them.
  void WriteIds() {
    // The map does the sorting, by class name. Ids run from 0 without gaps, so adding or renaming
    // a component can shift those of others.
    std::map<std::string, std::string> idsByClass;
    for (const Component& each : _components) idsByClass[each.name + "Component"] = each.name;
    for (const SignalRow& row : _signals) idsByClass[row.listenerClass()] = row.id();

    std::string& ids = _files["component_ids.h"];
    std::string& tables = _files["tables.cpp"];
    ids += fmt::format(
        "#pragma once\n\nnamespace ECS::ComponentIds {{\n\n"
        "inline constexpr int TotalComponentIdsCount = {};\n\nenum : int {{\n",
        idsByClass.size());
    tables +=
        "\nstd::span<const ComponentType> ComponentTypes() {\n"
        "  static constexpr ComponentType kRows[] = {\n";
    // One loop writes both the enum and the rows of ComponentTypes, so the row at position id
    // describes the class with that id. Splitting it would risk the two falling out of step.
    for (int id = 0; const auto& [type, name] : idsByClass) {
      ids += fmt::format("  {} = {},\n", name, id++);
      tables += fmt::format("      ComponentType::Of<{0}>(\"{0}\"),\n", type);
    }
    ids += "};\n\n}  // namespace ECS::ComponentIds\n";
    tables += kEndOfTable;
  }

  void WriteAccessors() {
    std::string& code = _files["accessors.cpp"];
    for (const Component& component : _components) {
      const bool flag = component.isFlag();
      _files["entity_members.inc"] += Fill(flag ? kEntityFlag : kEntityData, component);
      code += Fill(flag ? kEntityFlagCode : kEntityDataCode, component);
      _files["query_members.inc"] += Fill("static const QueryExtensions {X};\n", component);
      code += Fill(kQueryCode, component);
      // The context accessors find a component by its single holder, so they are written for
      // unique components alone.
      if (!component.unique) continue;
      _files["context_members.inc"] +=
          Fill(kContextUnique, component) + Fill(flag ? kContextFlag : kContextData, component);
      // A flag is complete with the one-line functions of kContextFlag and needs no code outside
      // the header.
      if (!flag) code += Fill(kContextDataCode, component);
    }
  }

  void WriteSignals() {
    std::string& tables = _files["tables.cpp"];
    // Gathered apart because the definitions of the Subscribe functions go to the same file in
    // this loop, and the table can only follow once they are done.
    std::string rows;
    _files["entity_members.inc"] += '\n';
    for (const SignalRow& row : _signals) {
      _files["entity_members.inc"] +=
          fmt::format("Subscription {}({} action);\n", row.member(), row.handler());
      tables += fmt::format(
          "\nSubscription Entity::{}({} action) {{\n"
          "  return SubscribeToSignal(*this, ComponentIds::{}, "
          "SignalEntry(std::move(action)));\n}}\n",
          row.member(), row.handler(), row.id());
      // Pairs the component with the component that holds its listeners. The rows keep the sorted
      // order of the signals.
      rows += fmt::format(
          "      {{ComponentIds::{}, ComponentIds::{}, SignalTarget::{}, SignalAction::{}}},\n",
          row.component->name, row.id(), row.target(), row.signal.removed ? "Removed" : "Set");
    }
    tables +=
        "\nstd::span<const SignalRow> SignalRows() {\n  static constexpr SignalRow kRows[] = {\n";
    tables += rows + kEndOfTable;
  }

  void WriteCleanup() {
    std::string& out = _files["tables.cpp"];
    out +=
        "\nstd::span<const CleanupRow> CleanupRows() {\n  static constexpr CleanupRow kRows[] = "
        "{\n";
    for (const Component& component : _components) {
      // Components without a cleanup get no row, so the table lists just those that have work to
      // do.
      if (component.cleanup == Cleanup::None) continue;
      out += fmt::format(
          "      {{ComponentIds::{}, CleanupType::{}}},\n", component.name,
          component.cleanup == Cleanup::DestroyEntity ? "DestroyEntity" : "RemoveComponent");
    }
    out += kEndOfTable;
  }

  void WriteIndexes() {
    std::string& out = _files["accessors.cpp"];
    std::string registrations;
    for (const Component& component : _components) {
      if (!component.indexField) continue;
      // For Slot with the index field number this is "tessera::SlotComponent::number". It serves
      // both inside decltype, for the key parameter, and behind "&", as a pointer to the member.
      const std::string key = fmt::format("{}::{}", ClassOf(component), *component.indexField);
      registrations +=
          fmt::format("  RegisterEntityIndex(ComponentIds::{}, &{});\n", component.name, key);
      _files["context_members.inc"] += fmt::format(
          "\nEntity* GetEntityWith{}(const decltype({})& key) const;\n", component.name, key);
      out += fmt::format(
          "\nEntity* Context::GetEntityWith{0}(const decltype({1})& key) const {{\n"
          "  return GetIndexedEntityWithComponentValue<{2}>(ComponentIds::{0}, key);\n}}\n",
          component.name, key, ClassOf(component));
    }
    // Written even if no component has an index, so that the function exists with an empty body.
    out += fmt::format("\nvoid Context::RegisterCatalogueIndexes() {{\n{}}}\n", registrations);
  }

  // Closes the array and the function that a table begins with, so each opening text must name its
  // array kRows.
  static constexpr char kEndOfTable[] = "  };\n  return kRows;\n}\n";

  std::span<const Component> _components;
  std::vector<SignalRow> _signals;
  std::map<std::string, std::string> _files;
};

}  // namespace

// Nothing is written to disk here, and the result holds no reference to the components, which need
// to live only until the call returns.
std::map<std::string, std::string> Generate(std::span<const Component> components) {
  return Generator(components).Run();
}

}  // namespace catalogue
