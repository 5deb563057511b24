#pragma once

#include <cstdint>

namespace hs {

// Where the arena is: behind the menu, in a match, or in the second between
// a match's end and the end-of-match screen.
enum class GameState : int32_t { MainMenu = 0, InGame = 1, GameOver = 2 };

}  // namespace hs
