// Bytes in other forms. Decoding throws `std::invalid_argument` for input that is not in its form.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Raw deflate, without header or checksum, at the fastest level.
std::string Deflate(std::string_view bytes);
std::string Inflate(std::string_view deflated);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

// Percent-encodes all but letters, digits and "-_.!*()".
std::string EscapeForUrl(std::string_view text);

}  // namespace engine
