#pragma once
#include <functional>

#include "engine/render/RenderBackend.h"

namespace eng {

// Drawers called after the frame's draw list, above every sorting layer, in screen pixels (origin bottom-left).
// They let a service put something over the whole game (an ad's countdown) without the scene knowing of it.
class ScreenOverlays {
public:
    using Drawer = std::function<void(RenderBackend&)>;

    // Returns a token for Remove. Drawers run in registration order.
    static int Add(Drawer drawer);
    static void Remove(int token);
    static void DrawAll(RenderBackend& backend);
};

}  // namespace eng
