// Plausible misspellings of a word or phrase: the slips of a finger on a QWERTY keyboard.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tessera::MisspellingGenerator {

// Up to `maxVariants` distinct misspellings, the nearest first, none of them in `dictionary`.
// Seed 0 stands for the `StableSeed` of the trimmed text.
std::vector<std::string> Generate(std::string_view original, int maxVariants = 10, int seed = 0,
                                  const std::set<std::string>& dictionary = {});

int StableSeed(std::string_view text);

// The difference in length plus the number of places at which the characters differ.
int RoughDiff(std::string_view a, std::string_view b);

}  // namespace tessera::MisspellingGenerator

// A place for trying the word tools out by hand. It holds nothing.
namespace tessera::RunTest {}
