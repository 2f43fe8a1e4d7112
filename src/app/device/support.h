// The player's way to write to us.
#pragma once

#include <string>
#include <string_view>

#include "ecs/context.h"

namespace tessera::SupportExtensions {

// A "mailto:" link whose body describes the device. Empty, and logged, when no address is set.
std::string GetMailUsUrl(Context& context);

// Spaces become "%20": mail programs do not read "+" as one.
std::string FixedUrl(std::string_view text);

}  // namespace tessera::SupportExtensions
