/*
 * Gives the game's version as a string literal, never to be freed.
 */
#include "game/core/GameVersion.h"

namespace game {
const char* GameVersion() { return "1.0.0"; }
}  // namespace game
