#pragma once

namespace game {

// Installs the feature tutorials' adapters: the right-bottom buttons, orders, materials, the belt line, the quick
// upgrade and the treasure hunt.
void WireFeatureTutorialSeams();

}  // namespace game
