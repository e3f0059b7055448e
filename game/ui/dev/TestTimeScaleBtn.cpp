/*
 * Copies the scene's whole-number factor into the engine's global time scale.
 */
#include "game/ui/dev/TestTimeScaleBtn.h"

#include "engine/core/Time.h"

namespace game {

void TestTimeScaleBtn::Act() {
    eng::Time::timeScale = static_cast<float>(timeScale);
}

}  // namespace game
