// The canonical form of a word, in which case, spacing and accents no longer matter.
#pragma once

#include <string>
#include <string_view>

namespace tessera::WordNormalize {

std::string Normalize(std::string_view text);

// Writes one plain space for each run of white space.
std::string CollapseSpaces(std::string_view text);

std::string RemoveDiacritics(std::string_view text);

}  // namespace tessera::WordNormalize
