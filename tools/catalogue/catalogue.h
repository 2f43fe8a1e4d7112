// The component catalogue (src/ecs/components.catalogue) as data.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

struct Field {
  std::string type;
  std::string name;
};

struct Signal {
  bool any = false;
  bool removed = false;
  // Lower orders come first in the generated table; equal ones keep the order of the catalogue.
  int order = 0;
};

enum class Cleanup { None, DestroyEntity, RemoveComponent };

struct Component {
  // A configuration has no written fields but is no flag, as the parser gives it one.
  bool isFlag() const { return fields.empty(); }

  std::string name;
  std::vector<Field> fields;
  std::vector<Signal> signals;
  // The name of one of the fields above, which the parser has checked.
  std::optional<std::string> indexField;
  Cleanup cleanup = Cleanup::None;
  bool unique = false;
  int line = 0;
};

// Its text starts with "<file>:<line>: ".
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<Component> Parse(std::string_view text, std::string_view fileName);

}  // namespace catalogue
