// The program that turns the sources in content/ into assets. docs/content.md describes them.
#include <exception>
#include <iostream>
#include <vector>

#include "content/art.h"

namespace tessera::content {
namespace {

constexpr std::string_view kUsage =
    R"(usage: build-content art <drawing.svg> <palette.json> <image.png>
)";

bool Run(std::string_view command, const std::vector<Path>& paths) {
  if (command == "art" && paths.size() == 3) {
    BuildArt(paths[0], paths[1], paths[2]);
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
    if (count > 2 && Run(arguments[1], {arguments + 2, arguments + count})) return 0;
    std::cerr << kUsage;
    return 2;
  } catch (const std::exception& error) {
    std::cerr << arguments[2] << ": error: " << error.what() << '\n';
    return 1;
  }
}
