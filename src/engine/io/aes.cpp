/*
 * Encrypts and decrypts whole messages in memory with OpenSSL. Both directions share one routine
 * and differ in a flag, and a failure in either is thrown as `Error`.
 */
#include "engine/io/aes.h"

#include <memory>
#include <utility>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace engine::Aes {
namespace {

constexpr std::size_t kBlockSize = sizeof(Iv);

std::string Transform(std::string_view input, const Key& key, const Iv& iv, bool encrypts) {
  // OpenSSL counts bytes in `int`, so a size that would not fit together with one more block is
  // refused before the cast.
  if (!std::in_range<int>(input.size() + kBlockSize)) throw Error("Too many bytes for one message");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(
      EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  // Padding adds between 1 and 16 bytes, so one spare block is enough. Encrypting 20 bytes gives a
  // `body` of 16 and a `tail` of 16, and the output is cut to 32.
  std::string output(input.size() + kBlockSize, '\0');
  auto* const to = reinterpret_cast<unsigned char*>(output.data());
  const auto* const from = reinterpret_cast<const unsigned char*>(input.data());
  int body = 0;
  int tail = 0;
  if (!cipher ||
      !EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                         encrypts) ||
      !EVP_CipherUpdate(cipher.get(), to, &body, from, static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(cipher.get(), to + body, &tail)) {
    throw Error(encrypts ? "The bytes could not be encrypted"
                         : "The bytes do not decrypt: they are damaged, or the key is wrong");
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

Iv RandomIv() {
  Iv iv{};
  if (RAND_bytes(iv.data(), sizeof iv) != 1) throw Error("The system gave no random bytes");
  return iv;
}

std::string Encrypt(std::string_view plain, const Key& key, const Iv& iv) {
  return Transform(plain, key, iv, true);
}

std::string Decrypt(std::string_view cipher, const Key& key, const Iv& iv) {
  return Transform(cipher, key, iv, false);
}

}  // namespace engine::Aes
