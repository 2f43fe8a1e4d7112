// What the cards show: words, or pieces of their category's picture.
#pragma once

namespace ECS {
class Context;
}

namespace tessera {

enum class PuzzleType { Words, Images };

namespace PuzzleTypeExtensions {

inline PuzzleType GetPuzzleType(const ECS::Context& /*context*/) { return PuzzleType::Images; }

}  // namespace PuzzleTypeExtensions

}  // namespace tessera
