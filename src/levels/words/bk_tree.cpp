/*
 * Stores words in a tree in which a child hangs under its parent by the distance between their
 * normal forms. Adding follows a single path down to a free slot. Searching follows the branches
 * that the triangle inequality leaves open, then measures the survivors by the restricted
 * distance, ranks them and cuts the list.
 */
#include "levels/words/bk_tree.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "levels/words/edit_distance.h"
#include "levels/words/unicode.h"
#include "levels/words/word_normalize.h"

namespace tessera {
namespace {

std::u16string NormOf(std::string_view word) {
  return Unicode::CodeUnits(WordNormalize::Normalize(word));
}

// One edit in eight letters (0.125) beats one in four (0.25). At equal scores, as for 1/4 and 2/8,
// the smaller distance wins.
bool IsBetter(const BkTree::Match& a, const BkTree::Match& b) {
  if (a.score != b.score || a.distance != b.distance)
    return std::tie(a.score, a.distance) < std::tie(b.score, b.distance);
  return Unicode::CodeUnits(a.word) < Unicode::CodeUnits(b.word);
}

}  // namespace

void BkTree::Build(std::span<const std::string> words) {
  _root.reset();
  for (const std::string& word : words) Add(word);
}

void BkTree::Add(std::string_view word) {
  if (Unicode::IsBlank(Unicode::Decode(word))) return;
  std::u16string norm = NormOf(word);
  // Points at the owning slot, so the root and a child are filled alike. A new key makes an empty
  // slot, which ends the loop and is filled at once; `Search` relies on meeting no null child.
  std::unique_ptr<Node>* place = &_root;
  while (Node* node = place->get()) {
    const int distance = EditDistance::Unrestricted(norm, node->Norm);
    if (distance == 0) return;
    place = &node->Children[distance];
  }
  *place = std::make_unique<Node>(Node{std::string(word), std::move(norm)});
}

std::vector<BkTree::Match> BkTree::Search(std::string_view query, int maxDist, int topK) const {
  const std::u16string norm = NormOf(query);
  if (!_root || norm.empty() || topK <= 0) return {};

  std::vector<Match> matches;
  std::vector<const Node*> pending{_root.get()};
  while (!pending.empty()) {
    const Node& node = *pending.back();
    pending.pop_back();
    const int metric = EditDistance::Unrestricted(norm, node.Norm);
    // Must come before the node itself is rejected, since a distant node can have near
    // descendants. With a metric of 5 and `maxDist` 2, the keys 3 to 7 are followed.
    for (const auto& [key, child] : node.Children)
      if (std::abs(key - metric) <= maxDist) pending.push_back(child.get());

    if (metric > maxDist) continue;
    // The restricted distance can be larger: "ca" and "abc" are 2 apart by the metric but 3 here.
    const int distance = EditDistance::DamerauLevenshtein(norm, node.Norm, maxDist);
    if (distance > maxDist) continue;
    // Not zero, because an empty query has returned already.
    const auto length = static_cast<float>(std::max(norm.size(), node.Norm.size()));
    matches.push_back({node.Word, distance, static_cast<float>(distance) / length});
  }

  std::ranges::sort(matches, IsBetter);
  if (std::ssize(matches) > topK) matches.resize(topK);
  return matches;
}

}  // namespace tessera
