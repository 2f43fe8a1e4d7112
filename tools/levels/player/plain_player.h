// A simulated player of modest skill. It is shown only what a person sees, looks no move ahead and
// remembers no card, so it can play the real table as well as a simulated one.
#pragma once

#include <optional>
#include <vector>

namespace tessera {

// The face-up cards of a pile, which always share a category and move together.
struct SeenRun {
  int category = 0;
  bool hasCategoryCard = false;
};

struct SeenColumn {
  std::optional<SeenRun> run;
  int faceDownCards = 0;
};

struct SeenTable {
  std::vector<SeenColumn> columns;
  // The category that each foundation is open for.
  std::vector<std::optional<int>> foundations;
  std::optional<SeenRun> wasteTop;
  int stockCards = 0;
};

struct PlayerMove {
  enum class Kind { TapStock, ToColumn, ToFoundation };
  static constexpr int kWaste = -1;

  Kind kind = Kind::TapStock;
  // A column, or `kWaste`.
  int from = kWaste;
  // A column or a foundation.
  int to = 0;
};

// One player plays one deal.
class PlainPlayer {
 public:
  // Nothing once it has been through the stock in vain and gives up.
  std::optional<PlayerMove> NextMove(const SeenTable& table);

 private:
  // How often it has turned the waste over since it last moved a card.
  int _idleTurnovers = 0;
};

}  // namespace tessera
