// The program that turns the sources in content/ into assets. docs/content.md describes them.
#include <exception>
#include <iostream>
#include <vector>

#include "content/art.h"
#include "content/masks.h"
#include "content/pictures.h"
#include "content/sounds.h"

namespace tessera::content {
namespace {

constexpr std::string_view kUsage = R"(usage:
  build-content art <drawing.svg> <palette.json> <image.png>
  build-content pictures <source folder> <output folder>
  build-content masks <output folder>
  build-content sounds <sounds.json> <output folder>
)";

// False means an unknown command or a wrong number of paths. Failures of the build itself leave as
// exceptions.
bool Run(std::string_view command, const std::vector<Path>& paths) {
  if (command == "art" && paths.size() == 3) {
    BuildArt(paths[0], paths[1], paths[2]);
  } else if (command == "pictures" && paths.size() == 2) {
    BuildPictures(paths[0], paths[1]);
  } else if (command == "masks" && paths.size() == 1) {
    BuildMasks(paths[0]);
  } else if (command == "sounds" && paths.size() == 2) {
    BuildSounds(paths[0], paths[1]);
  } else {
    return false;
  }
  return true;
}

}  // namespace
}  // namespace tessera::content

int main(int count, char** arguments) {
  using namespace tessera::content;
  try {
    // Asking for more than two arguments here also guarantees that `arguments[2]` exists when the
    // handler below prints it.
    if (count > 2 && Run(arguments[1], {arguments + 2, arguments + count})) return 0;
    std::cerr << kUsage;
    // A status of 2 tells a wrong call from a failed build, which returns 1.
    return 2;
  } catch (const std::exception& error) {
    // The first path stands in front of the message: the drawing, the sounds file or a folder,
    // depending on the command.
    std::cerr << arguments[2] << ": error: " << error.what() << '\n';
    return 1;
  }
}
