// AES-256 in CBC mode with PKCS#7 padding. It hides bytes but does not prove who wrote them.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::Aes {

using Key = std::array<std::uint8_t, 32>;
using Iv = std::array<std::uint8_t, 16>;

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// From the system's cryptographic source.
Iv RandomIv();

std::string Encrypt(std::string_view plain, const Key& key, const Iv& iv);
// Throws `Error` unless the bytes are whole blocks that decrypt to soundly padded ones.
std::string Decrypt(std::string_view cipher, const Key& key, const Iv& iv);

}  // namespace engine::Aes
