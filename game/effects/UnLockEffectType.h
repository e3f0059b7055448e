#pragma once

namespace game {

// The particle set of a build; the first three index the build's particle lists.
enum class UnLockEffectType { Unlock_big = 0, Unlock_big1 = 1, Unlock_smal = 2, None = 3 };

}  // namespace game
