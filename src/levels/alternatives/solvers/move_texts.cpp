/*
 * Turns a line of moves into numbered texts. The greedy wordings replay the line from the table's
 * start, because a move holds only places and a length, and the category has to be read from the
 * card before it leaves its pile. The beam's wording looks at no table and formats each move by
 * itself.
 */
#include "levels/alternatives/solvers/move_texts.h"

#include <fmt/format.h>

namespace tessera::face_down {
namespace {

using table::MoveType;

// Unlike `DecodeMv`, it names the category of the card that moves.
std::string Describe(const table::Model& model, const table::State& before, table::Move move) {
  // Without a length there is no card to name, and the pile that would be read below may be empty.
  if (move.Len == 0) return DecodeMv(move);
  const bool fromWaste =
      move.Type == MoveType::WasteToFoundation || move.Type == MoveType::WasteToTableau;
  // The last card of the pile stands for the whole run, so `before` has to be the state in which
  // the move is still unplayed.
  const int card = (fromWaste ? before.Waste() : before.Column(move.SrcCol)).back();
  const int category = model.CardCategory[card];
  const std::string_view mark = model.CardIsCategory[card] ? "H" : "";
  switch (move.Type) {
    case MoveType::WasteToFoundation: return fmt::format("W→F c{}{}→f{}", category, mark, move.Dst);
    case MoveType::WasteToTableau:
      return fmt::format("W→T waste→col{} cat{}{}", move.Dst, category, mark);
    case MoveType::TableauToFoundation:
      return fmt::format("T→F col{}→f{} len={} cat{}", move.SrcCol, move.Dst, move.Len, category);
    default:
      return fmt::format("T→T col{}→col{} len={} cat{}", move.SrcCol, move.Dst, move.Len, category);
  }
}

void AddNumbered(std::vector<std::string>& texts, std::string_view text) {
  // The size is read before the text is added, so numbering starts at 1, padded to three places.
  texts.push_back(fmt::format("{:3}: {}", texts.size() + 1, text));
}

}  // namespace

std::vector<std::string> DescribeGreedy(const Table& table, const Line& line) {
  std::vector<std::string> texts;
  State state = table.start();
  for (const table::Move move : line) {
    // Described first and applied second, since the replay takes the card away from its source.
    AddNumbered(texts, Describe(table.model(), state.cards, move));
    table.ApplyMove(state, move);
  }
  return texts;
}

// The greedy moves are indented beneath their opening.
std::vector<std::string> DescribeExtGreedy(const Table& table, const Line& line) {
  std::vector<std::string> texts = DescribeGreedy(table, line);
  // Starts at 1 to leave the opening flush; the spaces go in front of the number.
  for (std::size_t i = 1; i < texts.size(); ++i) texts[i].insert(0, "  ");
  return texts;
}

std::vector<std::string> DecodePath(const Line& line) {
  std::vector<std::string> texts;
  for (const table::Move move : line) AddNumbered(texts, DecodeMv(move));
  return texts;
}

std::string DecodeMv(table::Move move) {
  const auto [type, from, to, length] = move;
  switch (type) {
    case MoveType::Draw: return "DRAW";
    case MoveType::Recycle: return "RECYCLE";
    case MoveType::WasteToTableau: return fmt::format("W→T  waste→col{}", to);
    case MoveType::WasteToFoundation: return fmt::format("W→F  waste→fnd{}", to);
    case MoveType::TableauToTableau:
      return fmt::format("T→T  col{}→col{}  len={}", from, to, length);
    case MoveType::TableauToFoundation:
      return fmt::format("T→F  col{}→fnd{}  len={}", from, to, length);
  }
  // A type without a case is shown raw, two hex digits a field: source 1, destination 10 and
  // length 2 end the text with 010A02.
  return fmt::format("?({:02X}{:02X}{:02X}{:02X})", static_cast<int>(type), from, to, length);
}

}  // namespace tessera::face_down
