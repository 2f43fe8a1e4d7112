// Writes the code that follows from the catalogue.
#pragma once

#include <map>
#include <span>
#include <string>

#include "catalogue.h"

namespace catalogue {

// The text of each generated file, by file name.
std::map<std::string, std::string> Generate(std::span<const Component> components);

}  // namespace catalogue
