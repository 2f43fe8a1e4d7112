#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The name of a class without its namespace, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace engine
