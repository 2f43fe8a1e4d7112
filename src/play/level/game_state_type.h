// Where the player is. Between two levels it stays `PlayLevel`; `WorldId` tells whether a table
// exists.
#pragma once

namespace tessera {

enum class GameStateType { MainMenu, PlayLevel };

}  // namespace tessera
