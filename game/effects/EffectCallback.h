#pragma once
#include "engine/core/Delegate.h"

namespace game {

// Completions handed to effects: bound to their owner, so a completion whose owner is gone does nothing.
using EffectCallback = eng::Delegate<>;

}  // namespace game
