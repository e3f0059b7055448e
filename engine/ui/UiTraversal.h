#pragma once
#include <functional>
#include <optional>

#include "engine/render/OrthographicView.h"
#include "engine/ui/Rect.h"

namespace eng {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;

// Visits the graphics of a canvas's tree in drawing order (parents before children, siblings in order), with
// what the tree above each one says: the canvas-group alpha and flags, and the screen rectangle masks clip it to.
// Inactive objects and disabled graphics are skipped. Nested canvases that draw as their own entry (Draw) or that
// carry their own ray caster (Raycast) are left to themselves.
class UiTraversal {
public:
    enum class Purpose { Draw, Raycast };
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        std::optional<Rect> clip;  // screen pixels
    };
    using Visit = std::function<void(const Graphic&, const State&)>;

    static void Walk(const Canvas& canvas, Purpose purpose, const OrthographicView& view, const Visit& visit);
    // The group state above and on an object (alpha, interactable, blocksRaycasts), without clipping.
    static State GroupStateOf(const GameObject& go);
    // The screen rectangle covering a UI element.
    static Rect ScreenBounds(const RectTransform& rt, const OrthographicView& view);
};

}  // namespace eng
