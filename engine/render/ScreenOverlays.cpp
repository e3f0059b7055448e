#include "engine/render/ScreenOverlays.h"

#include <vector>

#include "engine/core/Registry.h"

namespace eng {
namespace {

struct Overlay {
    int token;
    ScreenOverlays::Drawer draw;
};

struct OverlayState {
    std::vector<Overlay> overlays;
    int nextToken = 1;
};

OverlayState& State() {
    static OverlayState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Registry::Add([] { State() = OverlayState{}; });
    }
    return state;
}

}  // namespace

int ScreenOverlays::Add(Drawer drawer) {
    auto& s = State();
    const int token = s.nextToken++;
    s.overlays.push_back({token, std::move(drawer)});
    return token;
}

void ScreenOverlays::Remove(int token) {
    std::erase_if(State().overlays, [token](const Overlay& o) { return o.token == token; });
}

void ScreenOverlays::DrawAll(RenderBackend& backend) {
    // A copy, so a drawer may remove itself.
    const std::vector<Overlay> overlays = State().overlays;
    if (overlays.empty()) return;
    // Overlays cover the whole screen, whatever clip the draw list left behind.
    backend.SetClipRect(std::nullopt);
    for (const Overlay& o : overlays) o.draw(backend);
}

}  // namespace eng
