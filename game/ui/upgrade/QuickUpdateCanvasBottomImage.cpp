/*
 * Passes a press to the nearest ring on its own object or an ancestor, and does nothing when it
 * finds none.
 */
#include "game/ui/upgrade/QuickUpdateCanvasBottomImage.h"

#include "engine/core/Transform.h"
#include "game/ui/upgrade/QuickUpdateCanvas.h"

namespace game {

void QuickUpdateCanvasBottomImage::OnPointerDown(eng::PointerEventData&) {
    for (eng::Transform* at = &transform(); at; at = at->parent())
        if (auto* ring = at->gameObject().GetComponent<QuickUpdateCanvas>()) {
            ring->OnBottomPressed();
            return;
        }
}

}  // namespace game
