#pragma once

namespace game {

// Makes the effect components nameable in templates and scene files.
void RegisterEffectTypes();

}  // namespace game
