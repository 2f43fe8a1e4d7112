// pack-levels <content folder> <output file>
//
// Checks the levels against their rules and writes the encrypted database.
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "engine/io/resources.h"
#include "levels/database/levels_crypto.h"
#include "levels/level_recipe.h"

namespace tessera {
namespace {

constexpr std::string_view kLevelsFile = "levels/levels.json";
constexpr std::string_view kPicturesFile = "pictures/pictures.json";
// A fixed vector keeps the build reproducible; there is only this one message.
constexpr engine::Aes::Iv kIv{'t', 'e', 's', 's', 'e', 'r', 'a', ' ', 'l', 'e', 'v', 'e', 'l', 's'};

// The try covers the whole body, so a missing file and a parsing error both come out with the
// file's name in front.
template <class T>
std::vector<T> ReadList(std::string_view file, bool strict) try {
  const std::optional<std::string> text = engine::Resources::Current().ReadFile(file);
  if (!text) throw std::runtime_error("there is no such file");
  return engine::FromJsonText<std::vector<T>>(*text, {.strict = strict});
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
}

void Pack(const std::filesystem::path& content, const std::filesystem::path& output) {
  // ReadList goes through Resources::Current() and is not handed this object, so keep it ahead of
  // the reads and alive until they are done.
  const engine::Resources resources(content);
  const auto levels = ReadList<LevelRecipe>(kLevelsFile, true);
  const auto pictures = ReadList<PictureInfo>(kPicturesFile, false);
  // All problems are shown in one message, and nothing has been written by then.
  if (const auto problems = FindBrokenRules(levels, pictures); !problems.empty()) {
    throw std::runtime_error(fmt::format("{}:\n  {}", kLevelsFile, fmt::join(problems, "\n  ")));
  }
  const std::string bytes = LevelsCrypto::Encrypt(WriteDatabase(levels, pictures), kIv);
  // A bare file name has an empty parent path; making it absolute first gives a real folder.
  create_directories(absolute(output).parent_path());
  // The flush is part of the test, so that a full disk is noticed here and not lost when the
  // stream closes.
  if (!(std::ofstream(output, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + output.string());
  }
}

}  // namespace
}  // namespace tessera

int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("usage: pack-levels <content folder> <output file>");
  tessera::Pack(argv[1], argv[2]);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
