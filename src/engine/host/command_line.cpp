/*
 * Turns the arguments into a `CommandLine`, or throws a message meant for the player. Parsing
 * first collects raw strings; if neither help nor the version was asked for, they are then
 * checked, and gaps are filled from the environment and the places where assets may lie. The
 * folder and size helpers name the option that would help in their messages.
 */
#include "engine/host/command_line.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>

#include "engine/io/application.h"
#include "engine/io/program_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;
// Every set of assets has this file.
constexpr const char* kAssetsMark = "palette.json";
// Without these the game cannot show a single frame.
constexpr std::array kEssentialAssets{"templates/Scenes/Start.json", "fonts/Default.ttf",
                                      "strings/locales.json",        "shaders/prelude.glsl",
                                      "shaders/quad.vert",           "shaders/sprite.frag"};

// `error` needs no look: without a number, or with one too large for an int, `side` stays 0 and
// fails the range check. "540px" fails because reading stops at the "p".
std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const auto [stop, error] = std::from_chars(text.begin(), text.end(), side);
  if (stop != text.end() || side < kShortestSide || side > kLongestSide) return std::nullopt;
  return side;
}

// Splits at the first "x": "540x1080" gives 540 and 1080, while "540x1080x2" fails on its second
// half, "1080x2".
Vec2i ParseSize(std::string_view text) {
  if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
  }
  throw std::runtime_error(fmt::format(
      "\"{}\" is no window size. Give one like --size 540x1080, each side from {} to {}.", text,
      kShortestSide, kLongestSide));
}

// An unset, empty or relative value gives an empty path, which the caller treats as no folder at
// all.
fs::path FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value && fs::path(value).is_absolute() ? value : "";
}

fs::path DefaultDataFolder() {
  if (const fs::path data = FolderFromEnvironment("XDG_DATA_HOME"); !data.empty()) {
    return data / ProgramName();
  }
  if (const fs::path home = FolderFromEnvironment("HOME"); !home.empty()) {
    return home / ".local/share" / ProgramName();
  }
  throw std::runtime_error("There is no home folder to save in. Name a folder with --data-dir.");
}

// The assets lie beside the program in a build tree, and in the shared data of an installation.
fs::path FindAssets(const std::optional<std::string>& given) {
  // A folder given by the player replaces both defaults, so a mistake in it is reported instead of
  // hidden by another set.
  const std::vector<fs::path> places =
      given ? std::vector<fs::path>{*given}
            : std::vector{AssetsFolder(), ProgramFolder().parent_path() / "share" / ProgramName()};
  const auto has = [](const fs::path& place, const char* file) {
    // With an error code to fill, `exists` answers false for a folder it may not look into,
    // instead of throwing.
    std::error_code unreadable;
    return exists(place / file, unreadable);
  };
  for (const fs::path& place : places) {
    // The mark decides which place counts. Once it is found, a missing essential file ends the
    // search with an error; the next place is not tried.
    if (!has(place, kAssetsMark)) continue;
    for (const char* file : kEssentialAssets) {
      if (!has(place, file)) {
        throw std::runtime_error(fmt::format(
            "The game's assets in {} lack {}. Build them again with ./run, or name a complete "
            "set with --assets.",
            place.string(), file));
      }
    }
    return place;
  }
  throw std::runtime_error(
      fmt::format("The game's assets are not in {}. Build them with ./run, or name their folder "
                  "with --assets.",
                  places.front().string()));
}

}  // namespace

std::string ProgramName() {
  std::string name = Application::productName();
  for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
  return name;
}

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
  std::optional<std::string> data;
  std::optional<std::string> assets;
  std::optional<std::string> size;
  bool verbose = false;

  const std::string title = Application::productName() + " " + Application::version();
  CLI::App parser(title, ProgramName());
  parser.add_option("--data-dir", data, "Where the saved game and the log are kept")
      ->option_text("DIR");
  parser.add_option("--assets", assets, "Where the game's assets are")->option_text("DIR");
  parser.add_option("--size", size, "The size of the window, such as 540x1080")->option_text("WxH");
  parser.add_flag("--verbose", verbose, "Print the log to the terminal as well");
  parser.set_version_flag("--version", title, "Print the version and exit");
  // CLI11 reports help and version as exceptions derived from `ParseError`, so their handlers must
  // come first. Both return before any folder is looked up, and so work without a home folder or
  // assets.
  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return {.answer = parser.help()};
  } catch (const CLI::CallForVersion&) {
    return {.answer = title + "\n"};
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(fmt::format("{}. See {} --help.", error.what(), ProgramName()));
  }

  // The fields are filled in this order, so a missing home folder is reported before missing
  // assets, and those before a bad size. `DefaultDataFolder` runs only without `--data-dir`, which
  // is why that option helps where there is no home.
  return {.dataFolder = data ? fs::path(*data) : DefaultDataFolder(),
          .assetsFolder = FindAssets(assets),
          .windowSize = size ? std::optional(ParseSize(*size)) : std::nullopt,
          .verbose = verbose};
}

}  // namespace engine
