#pragma once
#include <cstdint>

namespace eng {

class Canvas;
class GameObject;
class Graphic;
class GraphicRaycaster;
class Mask;
class RectMask2D;

// The UI components on one object that drawing, ray casts and canvas lookups look at (the first of each kind,
// as GetComponent finds it), gathered in one pass over its components. A UI element keeps them until the
// hierarchy changes (a component added or removed, an object moved, activated or destroyed).
struct UiParts {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    bool hasGroups = false;  // one or more CanvasGroups

    static UiParts Of(const GameObject& go);
    static UiParts Gather(const GameObject& go);
};

}  // namespace eng
