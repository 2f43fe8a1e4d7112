// The fuzzy search against the plain scan that it replaces, and the misspellings.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "levels/words/bk_tree.h"
#include "levels/words/edit_distance.h"
#include "levels/words/misspelling_generator.h"

namespace tessera {
namespace {

// The constant seed gives both searches the same words. The upper bound of Next is exclusive, so
// lengths run from 4 to 10 and letters from a to z.
std::vector<std::string> RandomWords() {
  engine::Random random(1);
  std::vector<std::string> words(10'000);
  for (std::string& word : words) {
    word.resize(random.Next(4, 11));
    for (char& letter : word) letter = static_cast<char>(random.Next('a', 'z' + 1));
  }
  return words;
}

void WordSearchInTree(benchmark::State& state) {
  const std::vector<std::string> words = RandomWords();
  // Built outside the loop, so only the searches are timed.
  BkTree tree;
  tree.Build(words);
  // Queries come from the indexed words themselves and start over after the last; the benchmark's
  // argument is the largest distance allowed.
  for (std::size_t i = 0; auto _ : state) {
    benchmark::DoNotOptimize(tree.Search(words[i++ % words.size()], state.range()));
  }
}
BENCHMARK(WordSearchInTree)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void WordSearchByScan(benchmark::State& state) {
  const std::vector<std::string> words = RandomWords();
  for (std::size_t i = 0; auto _ : state) {
    const std::string& query = words[i++ % words.size()];
    // One iteration compares the query with all 10,000 words, to set against a single search of
    // the tree.
    for (const std::string& word : words) {
      benchmark::DoNotOptimize(EditDistance::DamerauLevenshtein(query, word, state.range()));
    }
  }
}
BENCHMARK(WordSearchByScan)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void WordMisspellings(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MisspellingGenerator::Generate("ice cream"));
}
BENCHMARK(WordMisspellings)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessera
