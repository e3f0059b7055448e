/*
 * Keeps UI trees fitted to their camera and laid out, and paints them. LateUpdate and SyncAll run
 * Prepare on root canvases, which handles a whole tree at once. Draw does work only for a canvas
 * with its own draw-list entry, and places a root again first, so a camera moved after LateUpdate
 * is still followed.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/UiTraversal.h"

namespace eng {

Canvas* Canvas::parentCanvas() const {
    GameObject* above = gameObject().parent();
    return above ? Of(*above) : nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* canvas = this;
    while (Canvas* up = canvas->parentCanvas()) canvas = up;
    return const_cast<Canvas*>(canvas);
}

// Climbs until a canvas overrides sorting or has no canvas above it.
const Canvas& Canvas::sortingCanvas() const {
    const Canvas* canvas = this;
    while (!canvas->overrideSorting)
        if (Canvas* up = canvas->parentCanvas()) canvas = up;
        else break;
    return *canvas;
}

// Only the root's worldCamera counts; one set on a nested canvas is ignored.
Camera* Canvas::camera() const {
    const Canvas& root = *rootCanvas();
    if (Camera* own = root.worldCamera.Get()) return own;
    return Camera::main();
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(&transform()); }

Vector2 Canvas::referenceSize() const {
    Camera* cam = camera();
    float aspect = cam ? cam->aspect() : 1.0f;
    if (aspect <= 0) aspect = 1;
    return {referenceWidth, referenceWidth / aspect};
}

void Canvas::SyncToCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera || !isRootCanvas()) return;
    Camera* cam = camera();
    RectTransform* rt = rectTransform();
    if (!cam || !rt || referenceWidth <= 0) return;
    OrthographicView view = cam->View();
    Vector2 size = referenceSize();
    // World units per UI unit: a view 10 units wide and a referenceWidth of 750 give 10 / 750,
    // about 0.0133.
    float scale = 2 * view.HalfWidth() / referenceWidth;
    rt->SetLocalRotation(Quaternion::identity());
    rt->SetLocalScale({scale, scale, scale});
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    Vector3 at = view.position + Vector3{0, 0, planeDistance};
    // The pivot stands at the camera's centre.
    Rect r = rt->rect();
    // The rectangle is measured from the pivot, so this is the way from the pivot to the
    // rectangle's centre. With the pivot in the lower left corner, a width of 750 and a scale of
    // 0.01, the pivot goes 3.75 to the left of the camera. The anchors and size must be set before
    // rect() is read.
    Vector2 centreOffset{(r.x + r.width * 0.5f) * scale, (r.y + r.height * 0.5f) * scale};
    rt->SetPosition({at.x - centreOffset.x, at.y - centreOffset.y, at.z});
}

// Disabled canvases are passed over, so their elements count as part of the next enabled canvas
// above.
Canvas* Canvas::Of(const GameObject& go) {
    for (const GameObject* at = &go; at; at = at->parent())
        if (Canvas* canvas = UiParts::Of(*at).canvas; canvas && canvas->enabled()) return canvas;
    return nullptr;
}

void Canvas::SyncAll() {
    for (Canvas* canvas : GameObject::ObjectsOfType<Canvas>())
        if (canvas->enabled() && canvas->isRootCanvas()) canvas->Prepare();
}

// The order matters: the camera decides the root's size, the rectangles follow from that, and the
// layouts are rebuilt last.
void Canvas::Prepare() {
    SyncToCamera();
    if (RectTransform* rt = rectTransform()) {
        rt->RefreshTree();
        LayoutRebuilder::Rebuild(*rt);
    }
}

void Canvas::LateUpdate() {
    if (isRootCanvas()) Prepare();
}

void Canvas::Undrawn() const {
    if (drawsOwnEntry()) SyncToCamera();
}

void Canvas::Draw(RenderContext& context) const {
    if (!drawsOwnEntry()) return;
    SyncToCamera();
    UiPainter painter(context);
    UiTraversal::Walk(*this, UiTraversal::Purpose::Draw, context.view(),
                      [&](const Graphic& graphic, const UiTraversal::State& state) {
                          painter.Begin(state.clip, state.alpha);
                          graphic.Paint(painter);
                      });
    painter.End();
}

}  // namespace eng
