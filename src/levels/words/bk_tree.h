// A word list kept as a Burkhard-Keller tree, which finds the words near a query without
// measuring them all. Words are compared in their normal form.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessera {

class BkTree {
 public:
  struct Match {
    std::string word;
    int distance = 0;
    float score = 0;  // the distance as a share of the longer word

    friend bool operator==(const Match&, const Match&) = default;
  };

  // Replaces the content.
  void Build(std::span<const std::string> words);

  // Ignores a blank word and one whose normal form is already there.
  void Add(std::string_view word);

  // The best `topK` words within `maxDist` restricted edits, best first.
  std::vector<Match> Search(std::string_view query, int maxDist, int topK = 20) const;

 private:
  struct Node {
    std::string Word;
    std::u16string Norm;
    // Keyed by the unrestricted distance: skipping a branch is only sound in a true metric.
    std::map<int, std::unique_ptr<Node>> Children;
  };

  std::unique_ptr<Node> _root;
};

}  // namespace tessera
