/*
 * Finds the UI components of one object in a single pass, testing a component only against the
 * kinds not found yet. Of asks the object's RectTransform for its parts and falls back to Gather
 * when there is none.
 */
#include "engine/ui/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

template <class T>
void TakeFirst(T*& slot, Component& c) {
    // A filled slot is left alone, so the first component visited wins over later ones.
    if (!slot) slot = c.As<T>();
}

}  // namespace

UiParts UiParts::Gather(const GameObject& go) {
    UiParts parts;
    go.ForEachComponent<Component>([&](Component& c) {
        TakeFirst(parts.graphic, c);
        TakeFirst(parts.canvas, c);
        TakeFirst(parts.mask, c);
        TakeFirst(parts.rectMask, c);
        TakeFirst(parts.raycaster, c);
        parts.hasGroups = parts.hasGroups || c.As<CanvasGroup>();
    });
    return parts;
}

UiParts UiParts::Of(const GameObject& go) {
    if (RectTransform* rt = RectTransform::Of(&go.transform())) return rt->Parts();
    // Not a UI element (a sprite under a canvas): gathered afresh.
    return Gather(go);
}

}  // namespace eng
