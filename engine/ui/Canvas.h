#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace eng {

enum class RenderMode { ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a UI tree and its place in the draw list. A screen-space canvas stands in front of its camera (the
// main camera unless one is given), referenceWidth units wide and as high as the camera's aspect makes it, and
// follows the camera's pan and zoom. A world-space canvas stays where its transform puts it. Nested canvases draw
// with their parent unless they override sorting, in which case they are draw-list entries of their own; sprites,
// skeletons and particles below a canvas stay entries of their own, sorted by their own layer and order.
class Canvas : public Renderer {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceCamera;
    Ref<Camera> worldCamera;
    float planeDistance = 10;
    float referenceWidth = 750;
    bool overrideSorting = false;

    // The nearest canvas above this one (null for a root).
    Canvas* parentCanvas() const;
    Canvas* rootCanvas() const;
    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    // The canvas whose draw-list entry this one draws in: itself when it is a root or overrides sorting.
    const Canvas& sortingCanvas() const;
    bool drawsOwnEntry() const { return &sortingCanvas() == this; }
    // The camera the canvas is seen through (screen and world space alike).
    Camera* camera() const;
    RectTransform* rectTransform() const;
    // The size of a screen-space canvas in UI units: referenceWidth by referenceWidth / aspect.
    Vector2 referenceSize() const;

    // Places a screen-space root canvas in front of its camera; other canvases are left alone.
    void SyncToCamera() const;
    // The canvas of the UI element (nearest above or on it), null when it is not under one.
    static Canvas* Of(const GameObject& go);
    // Brings every screen-space root canvas in line with its camera and every layout up to date.
    static void SyncAll();

    void LateUpdate() override;
    void Draw(RenderContext& context) const override;
    // A canvas that is not drawn still keeps up with its camera.
    void Undrawn() const override;
    bool HasUndrawnWork() const override { return true; }

private:
    // Camera placement, rectangles and layouts of this root canvas's tree.
    void Prepare();

public:
    template <class V>
    void Reflect(V& v) {
        v("renderMode", renderMode);
        v("worldCamera", worldCamera);
        v("planeDistance", planeDistance);
        v("referenceWidth", referenceWidth);
        v("overrideSorting", overrideSorting);
        ReflectSorting(v);
    }
};

}  // namespace eng
