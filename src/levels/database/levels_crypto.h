// The level database's wrapping: an initialization vector, then the encrypted JSON text. The key
// ships with the game, so this keeps out the curious and nobody else.
#pragma once

#include <string>
#include <string_view>

#include "engine/io/aes.h"

namespace tessera::LevelsCrypto {

// The resource that holds the key as four pieces and a mask, in hexadecimal.
inline constexpr std::string_view kKeyFile = "config/LevelsKey.json";

// The pieces, end to end, with the mask's bits flipped.
engine::Aes::Key BuildKey();

std::string Encrypt(std::string_view text, const engine::Aes::Iv& iv = engine::Aes::RandomIv());
// Throws `engine::Aes::Error` for bytes that are cut short, damaged or made with another key.
std::string Decrypt(std::string_view bytes);

}  // namespace tessera::LevelsCrypto
