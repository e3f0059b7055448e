#pragma once

namespace game {

// Installs the park rating tutorial's adapter over the real feature.
void WireTutorialEvaluationAdapter();

}  // namespace game
