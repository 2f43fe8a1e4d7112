/*
 * Wraps and unwraps the level database's text with AES. Both directions rebuild the key from the
 * setting file on each call, so they agree as long as that file stays the same. The vector travels
 * in front of the encrypted bytes, where decryption picks it up again.
 */
#include "levels/database/levels_crypto.h"

#include <algorithm>
#include <charconv>
#include <span>

#include <fmt/format.h>

#include "engine/io/resources.h"

namespace tessera::LevelsCrypto {
namespace {

constexpr std::size_t kPieceSize = 8;

struct KeySetting {
  std::vector<std::string> Pieces;
  std::string Mask;

  void Fields(engine::FieldList& field) {
    field("Pieces", Pieces);
    field("Mask", Mask);
  }
};

[[noreturn]] void ThrowBadSetting() {
  throw std::runtime_error(fmt::format(
      "{} must hold four \"Pieces\" of 8 bytes and a \"Mask\" of 32, in hexadecimal", kKeyFile));
}

// The length check comes first because the loop reads two digits for each byte without looking for
// the end of `hex`.
void FlipBits(std::span<std::uint8_t> bytes, std::string_view hex) {
  if (hex.size() != 2 * bytes.size()) ThrowBadSetting();
  for (const char* digits = hex.data(); std::uint8_t & byte : bytes) {
    std::uint8_t bits = 0;
    // `from_chars` stops at the first character that is no hexadecimal digit, so "5g" ends one
    // short and is refused.
    if (std::from_chars(digits, digits + 2, bits, 16).ptr != digits + 2) ThrowBadSetting();
    byte ^= bits;
    digits += 2;
  }
}

}  // namespace

engine::Aes::Key BuildKey() {
  // A setting that could not be read counts as one without pieces, which the size check below
  // refuses.
  const KeySetting setting =
      engine::Resources::Current().ReadRecord<KeySetting>(kKeyFile).value_or(KeySetting{});
  engine::Aes::Key key{};
  if (setting.Pieces.size() * kPieceSize != key.size()) ThrowBadSetting();
  for (std::size_t i = 0; i < setting.Pieces.size(); ++i) {
    // Piece 2 goes into bytes 16 to 23; the size check above keeps each `subspan` inside the key.
    FlipBits(std::span(key).subspan(i * kPieceSize, kPieceSize), setting.Pieces[i]);
  }
  FlipBits(key, setting.Mask);
  return key;
}

std::string Encrypt(std::string_view text, const engine::Aes::Iv& iv) {
  return std::string(iv.begin(), iv.end()) + engine::Aes::Encrypt(text, BuildKey(), iv);
}

std::string Decrypt(std::string_view bytes) {
  engine::Aes::Iv iv{};
  if (bytes.size() < iv.size()) throw engine::Aes::Error("The bytes are too few to decrypt");
  std::copy_n(bytes.begin(), iv.size(), iv.begin());
  return engine::Aes::Decrypt(bytes.substr(iv.size()), BuildKey(), iv);
}

}  // namespace tessera::LevelsCrypto
