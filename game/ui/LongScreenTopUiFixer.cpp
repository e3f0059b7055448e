/*
 * Lowers its object once at start when the main camera's picture is narrow enough.
 */
#include "game/ui/LongScreenTopUiFixer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

bool LongScreenTopUiFixer::IsLongIphoneScreen() {
    const eng::Camera* camera = eng::Camera::main();
    // Without a main camera the answer is no. 9:20 gives 0.45 and counts; 9:16 gives 0.5625 and
    // does not.
    return camera && camera->aspect() <= kLongScreenAspect;
}

void LongScreenTopUiFixer::Start() {
    if (!IsLongIphoneScreen()) return;
    eng::Vector3 p = transform().localPosition();
    p.y -= kOffset;
    transform().SetLocalPosition(p);
}

}  // namespace game
