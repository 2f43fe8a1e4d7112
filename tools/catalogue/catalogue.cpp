/*
 * Reads the text of the catalogue into a list of components, one per line, and stops at the first
 * mistake with an Error that names file and line. Parse strips comments and blank lines, ParseLine
 * splits a line into name, optional fields in braces and marks, and ApplyMark turns each mark into
 * a setting of the component. Most of the splitting is done by TakeUpTo, which shortens the view
 * it is given, so the order of the calls is the order of the text. The helpers throw through
 * Require without knowing the place, which Parse adds.
 */
#include "catalogue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

#include <fmt/format.h>

namespace catalogue {
namespace {

// A carriage return counts as blank, so files with Windows line ends read the same.
std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

// Removes and returns what stands before the separator, or everything if there is none.
std::string_view TakeUpTo(std::string_view& text, char separator) {
  const std::string_view head = text.substr(0, text.find(separator));
  // The extra one drops the separator: "a;b" gives "a" and leaves "b". Without a separator head is
  // the whole text, and the minimum keeps the prefix from passing its end.
  text.remove_prefix(std::min(head.size() + 1, text.size()));
  return head;
}

bool IsIdentifier(std::string_view text) {
  // The cast matters because the character functions are undefined for negative values, which a
  // plain char may hold.
  return !text.empty() && !std::isdigit(static_cast<unsigned char>(text[0])) &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c); });
}

void Require(bool condition, std::string_view problem, std::string_view culprit) {
  if (!condition) throw Error(fmt::format("{} \"{}\"", problem, culprit));
}

std::vector<Field> ParseFields(std::string_view list) {
  std::vector<Field> fields;
  while (!Trim(list).empty()) {
    const std::string_view field = Trim(TakeUpTo(list, ';'));
    // The last space divides type from name, so a type may hold spaces itself: "std::map<int, int>
    // cells" gives the name "cells".
    const std::size_t space = field.rfind(' ');
    Require(space != std::string_view::npos && IsIdentifier(field.substr(space + 1)),
            "expected a type and a name in", field);
    const std::string name(field.substr(space + 1));
    Require(std::ranges::count(fields, name, &Field::name) == 0, "repeated field", name);
    fields.push_back({std::string(Trim(field.substr(0, space))), name});
  }
  return fields;
}

void AddSignal(Component& component, std::string_view mark, std::string_view order) {
  // ApplyMark has already limited the mark to four words, so looking at its start and end is
  // enough to tell them apart.
  Signal signal{.any = mark.starts_with("onAny"), .removed = mark.ends_with("Removed")};
  // A mark without a number passes and keeps order 0, since from_chars stops at once at the end of
  // empty text. With "2x" it stops before the x, which is an error.
  Require(std::from_chars(order.begin(), order.end(), signal.order).ptr == order.end(),
          "expected a number, not", order);
  // The order is left out, so "onSet=1 onSet=2" is a repeat. A component has at most four signals.
  const auto isSame = [&](Signal s) { return s.any == signal.any && s.removed == signal.removed; };
  Require(std::ranges::none_of(component.signals, isSame), "repeated signal", mark);
  component.signals.push_back(signal);
}

void ApplyMark(Component& component, const std::string_view word) {
  // For "onSet=2" the mark becomes "onSet" and the value "2"; for a word without "=" the value
  // ends up empty.
  std::string_view value = word;
  const std::string_view mark = TakeUpTo(value, '=');
  if (word == "unique") {
    component.unique = true;
  } else if (word == "config") {
    Require(component.isFlag(), "no fields may be written for the configuration", component.name);
    // A component named Rules gets the single field "Shared<const IRules> Value", and so is no
    // longer a flag. A second "config" therefore fails the check above.
    component.fields = {{fmt::format("Shared<const I{}>", component.name), "Value"}};
    component.unique = true;
  } else if (mark == "index") {
    // The fields must be known by now. Those in braces are, but the "Value" of a configuration
    // exists only if "config" stands before "index=Value".
    Require(std::ranges::count(component.fields, value, &Field::name) == 1, "unknown field", value);
    component.indexField = value;
  } else if (word == "cleanup=remove" || word == "cleanup=destroy") {
    Require(component.cleanup == Cleanup::None, "a second cleanup", word);
    component.cleanup = value == "remove" ? Cleanup::RemoveComponent : Cleanup::DestroyEntity;
  } else {
    Require(mark == "onSet" || mark == "onRemoved" || mark == "onAnySet" || mark == "onAnyRemoved",
            "unknown mark", word);
    AddSignal(component, mark, value);
  }
}

Component ParseLine(std::string_view line) {
  const std::string_view name = TakeUpTo(line, ' ');
  // "Any" and "Removed" would make the names of two signals collide.
  Require(IsIdentifier(name) && std::isupper(static_cast<unsigned char>(name[0])) &&
              !name.starts_with("Any") && !name.ends_with("Removed"),
          "a component cannot be named", name);
  Component component{.name = std::string(name)};

  line = Trim(line);
  if (line.starts_with('{')) {
    // Checked first because TakeUpTo would otherwise take the rest of the line, marks included, as
    // fields.
    Require(line.find('}') != std::string_view::npos, "missing", "}");
    // The first closing brace ends the list, so a field type cannot contain one. What remains in
    // line is the marks.
    component.fields = ParseFields(TakeUpTo(line, '}').substr(1));
  }
  std::istringstream marks{std::string(line)};
  for (std::string mark; marks >> mark;) ApplyMark(component, mark);
  return component;
}

}  // namespace

std::vector<Component> Parse(std::string_view text, std::string_view fileName) {
  std::vector<Component> components;
  // The count goes up on skipped lines too, so it matches the line numbers of the file, starting
  // at 1.
  for (int number = 1; !text.empty(); ++number) {
    std::string_view rest = TakeUpTo(text, '\n');
    const std::string_view line = Trim(TakeUpTo(rest, '#'));
    if (line.empty()) continue;
    try {
      Component component = ParseLine(line);
      Require(std::ranges::count(components, component.name, &Component::name) == 0,
              "repeated component", component.name);
      // Kept for the #line directives that the generator writes.
      component.line = number;
      components.push_back(std::move(component));
    } catch (const Error& error) {
      throw Error(fmt::format("{}:{}: {}", fileName, number, error.what()));
    }
  }
  return components;
}

}  // namespace catalogue
