/*
 * Turns a world point into centred page coordinates: viewport (0.75, 0.5) becomes (187.5, 0), as
 * 0.25 * 750 = 187.5.
 */
#include "game/tutorial/seams/TutorialMainPageStandIn.h"

#include "engine/render/Camera.h"

namespace game {

eng::Vector2 TutorialMainPageStandIn::WorldToLocalPos(eng::Vector3 worldPos) const {
    eng::Camera* camera = eng::Camera::main();
    // Without a main camera there is nothing to project through, so the answer is a default
    // vector.
    if (!camera) return {};
    const eng::Vector3 viewport = camera->WorldToViewportPoint(worldPos);
    return {(viewport.x - 0.5f) * 750, (viewport.y - 0.5f) * ScreenHeight()};
}

}  // namespace game
