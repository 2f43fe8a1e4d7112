// The moments of play at which an interstitial may be forced. The names are saved and reported.
#pragma once

namespace tessera::AdPlacements {

inline constexpr char CategoryComplete[] = "Category complete";
inline constexpr char ContinueLevel[] = "Continue level";
inline constexpr char LevelComplete[] = "Level complete";
inline constexpr char EnterMainMenu[] = "Enter main menu";
inline constexpr char Restart[] = "Restart";
inline constexpr char CloseSettings[] = "Close settings";

}  // namespace tessera::AdPlacements
