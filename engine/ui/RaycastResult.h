#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"

namespace eng {

class Graphic;

// One UI element under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    const Graphic* graphic = nullptr;
    // Draw order: the key of the canvas entry it draws in, that canvas's place in the scene, its place within it.
    DrawKey key;
    int canvasIndex = 0;
    int depth = 0;
    Vector2 screenPosition;
    Vector3 worldPosition;

    bool isValid() const { return static_cast<bool>(gameObject); }
    // True when this one is drawn above the other.
    bool DrawsAbove(const RaycastResult& other) const;
};

}  // namespace eng
