/*
 * Converts bytes to and from deflate and Base64, and escapes text for addresses. Both zlib
 * directions set up a stream and leave the work to `Pump`, which also releases it.
 */
#include "engine/io/encodings.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

namespace engine {
namespace {

// The minus sign tells zlib to use raw deflate. Both directions must agree on it.
constexpr int kRawWindowBits = -MAX_WBITS;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunkSize = 16 * 1024;

const unsigned char* BytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* WritableBytesOf(char* text) { return reinterpret_cast<unsigned char*>(text); }

// Runs all of `input` through an initialised stream, and ends the stream.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush,
                 int (*end)(z_streamp)) {
  // Ends the stream on every way out, including the throw below.
  const std::unique_ptr<z_stream, int (*)(z_streamp)> ender(&stream, end);
  stream.next_in = BytesOf(input);
  stream.avail_in = static_cast<uInt>(input.size());

  std::string output;
  std::array<char, kChunkSize> chunk;
  // Each turn empties one chunk into the output: 40,000 bytes arrive as 16,384, 16,384 and 7,232.
  // Input that stops too early leaves `inflate` without progress, and its error status ends the
  // loop with an exception.
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = WritableBytesOf(chunk.data());
    stream.avail_out = chunk.size();
    status = step(&stream, flush);
    if (status != Z_OK && status != Z_STREAM_END) throw std::invalid_argument("Not deflated data");
    output.append(chunk.data(), chunk.size() - stream.avail_out);
  }
  return output;
}

}  // namespace

std::string Deflate(std::string_view bytes) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
  return Pump(stream, bytes, deflate, Z_FINISH, deflateEnd);
}

std::string Inflate(std::string_view deflated) {
  z_stream stream{};
  inflateInit2(&stream, kRawWindowBits);
  return Pump(stream, deflated, inflate, Z_NO_FLUSH, inflateEnd);
}

std::string ToBase64(std::string_view bytes) {
  // Every 3 bytes, or part of them, become 4 characters, and the extra one is for the zero that
  // OpenSSL writes at the end. For 4 bytes that makes 9, and the resize leaves 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(WritableBytesOf(text.data()), BytesOf(bytes),
                              static_cast<int>(bytes.size())));
  return text;
}

// OpenSSL counts 3 bytes for every 4 characters, padding included, so the padding is taken off
// afterwards. "TQ==" gives 3 bytes and matches both endings, which leaves 1; "TWE=" matches one
// and leaves 2.
std::string FromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  const int size =
      EVP_DecodeBlock(WritableBytesOf(bytes.data()), BytesOf(text), static_cast<int>(text.size()));
  if (size < 0) throw std::invalid_argument("Not Base64");
  // The padding is decoded as zeros.
  bytes.resize(size - text.ends_with("=") - text.ends_with("=="));
  return bytes;
}

std::string EscapeForUrl(std::string_view text) {
  constexpr std::string_view kPlain =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.!*()";
  std::string escaped;
  for (const char c : text) {
    const bool isPlain = kPlain.find(c) != kPlain.npos;
    // The cast keeps bytes above 127 from being formatted as negative numbers. A space becomes
    // "%20", and a two-byte UTF-8 letter becomes two escapes.
    escaped += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

}  // namespace engine
