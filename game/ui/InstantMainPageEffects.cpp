/*
 * Hands the focus mask back unchanged, before the call itself returns.
 */
#include "game/ui/InstantMainPageEffects.h"

#include "engine/ui/Image.h"

namespace game {

bool InstantMainPageEffects::SetFocusPointInMask(eng::Image& mask, MaskReady ready) {
    if (ready) ready(mask);
    return true;
}

}  // namespace game
