/*
 * A park position reaches the overlay in two hops: the main page maps it to a local point, then
 * the overlay's transform turns that point, at z 0, into a world position.
 */
#include "game/tutorial/TutorialParkPoint.h"

#include "game/tutorial/TutorialOverlay.h"
#include "game/tutorial/seams/TutorialSeams.h"

namespace game {

eng::Vector3 OverlayPosOfParkPos(TutorialOverlay& overlay, eng::Vector3 parkPos) {
    const eng::Vector2 local = TutorialSeams::MainPage().WorldToLocalPos(parkPos);
    return overlay.transform().TransformPoint({local.x, local.y, 0});
}

}  // namespace game
