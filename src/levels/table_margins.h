// The room around the table's rows, in world units.
#pragma once

namespace tessera::TableMargins {

inline constexpr float kSide = 0.5F;
inline constexpr float kTop = 0.75F;
inline constexpr float kBelowStock = 1.5F;
inline constexpr float kBelowFoundations = 0.5F;
inline constexpr float kBottom = 0.5F;

}  // namespace tessera::TableMargins
