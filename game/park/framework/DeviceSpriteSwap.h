#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/render/SpriteRenderer.h"

namespace game {

// The two ways a device's look changes in its upgrade presentation: dropping into place (the unlock) or the
// sprite swap in place (an upgrade).
class DeviceSpriteSwap {
public:
    using SpritePtr = std::shared_ptr<eng::Sprite>;
    using Action = std::function<void()>;

    // Hides the renderer's object, sets the sprite and drops it in with its cloud.
    static void DropIn(eng::SpriteRenderer* renderer, SpritePtr sprite, Action complete = nullptr);
    // The swap effect from the shown sprite; the new sprite is set when it ends.
    static void SwapInPlace(eng::SpriteRenderer* renderer, SpritePtr sprite);
    // Loads the indoor scene sprite, then drops it in (unlock) or swaps it in place.
    static void LoadAndChange(eng::SpriteRenderer* renderer, const std::string& key, bool isUnlock);
};

}  // namespace game
