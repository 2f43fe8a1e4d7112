// generate-components <catalogue> <output folder>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "catalogue.h"
#include "generator.h"

namespace {

// A file that cannot be opened reads as empty text instead of throwing, which lets WriteIfChanged
// ask about an output that does not exist yet.
std::string Read(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return std::move(text).str();
}

// An untouched header spares the rebuild of the whole game.
void WriteIfChanged(const std::filesystem::path& file, const std::string& text) {
  if (Read(file) == text) return;
  // The flush pushes the text out while the stream can still be tested; left to the destructor, a
  // failed write would go unnoticed.
  if (!(std::ofstream(file) << text << std::flush)) {
    throw std::runtime_error("Cannot write " + file.string());
  }
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("usage: generate-components <catalogue> <output folder>");
  const auto components = catalogue::Parse(Read(argv[1]), argv[1]);
  if (components.empty()) throw std::runtime_error(std::string("No components in ") + argv[1]);
  const std::filesystem::path folder = argv[2];
  // Opening an output stream does not create folders, so this comes before the first write.
  create_directories(folder);
  for (const auto& [name, text] : catalogue::Generate(components)) {
    WriteIfChanged(folder / name, text);
  }
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
