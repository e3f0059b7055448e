#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RaycastResult.h"

namespace eng {

// Lets the pointer reach the graphics of the canvas on its object: only canvases with one take part in ray casts.
// Hits are ray-cast targets under the point, inside every mask above them, not under a canvas group that stops
// ray casts; a world-space canvas is cast through its camera.
class GraphicRaycaster : public Component {
public:
    // Appends the hits in drawing order of the canvas (bottom first).
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& out) const;
};

}  // namespace eng
