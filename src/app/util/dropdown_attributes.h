// Descriptions of a field's choices, for an editor to offer. Nothing reads them at run time.
#pragma once

#include <typeindex>
#include <vector>

namespace tessera {

struct IntDropdownAttribute {
  std::type_index SourceType;
};

struct StringDropdownAttribute {
  bool AddEmpty = false;
  bool IncludeCurrentIfNotInList = false;
  std::vector<std::type_index> StaticClasses;
};

}  // namespace tessera
