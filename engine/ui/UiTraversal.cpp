/*
 * Walks a canvas's tree depth first and hands the wanted graphics to a callback with the state
 * gathered above them. Walk starts from the group state of the canvas's ancestors, without a clip.
 * Node takes State by value, so what one child changes never reaches its siblings. An object's
 * groups are folded in before its own graphic is visited, while its mask narrows the clip only
 * afterwards, for the children.
 */
#include "engine/ui/UiTraversal.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiParts.h"

namespace eng {
namespace {

// Folds the groups on one object into the state that comes from above it.
void ApplyGroups(const GameObject& go, UiTraversal::State& state) {
    go.ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
        if (!group.enabled()) return;
        // Starts over from the defaults but keeps the clip, which groups have no say in. With 0.5
        // from above and a group alpha of 0.8 the result is 0.4, or 0.8 if the group ignores its
        // parents.
        if (group.ignoreParentGroups) state = UiTraversal::State{1, true, true, state.clip};
        state.alpha *= group.alpha;
        state.interactable = state.interactable && group.interactable;
        state.blocksRaycasts = state.blocksRaycasts && group.blocksRaycasts;
    });
}

bool Clips(const UiParts& parts) {
    if (parts.rectMask && parts.rectMask->enabled()) return true;
    if (parts.mask && parts.mask->enabled()) return true;
    return false;
}

class Walker {
public:
    Walker(UiTraversal::Purpose purpose, const OrthographicView& view, const UiTraversal::Visit& visit)
        : purpose_(purpose), view_(view), visit_(visit) {}

    void Node(const GameObject& go, UiTraversal::State state, bool isStart) {
        if (!go.activeInHierarchy()) return;
        const UiParts parts = UiParts::Of(go);
        // The start is exempt: a nested canvas walked for its own sake would otherwise be skipped
        // at once.
        if (!isStart && LeftToItself(parts)) return;
        if (parts.hasGroups) ApplyGroups(go, state);
        Graphic* graphic = parts.graphic;
        if (graphic && graphic->enabled() && Wanted(parts, *graphic)) visit_(*graphic, state);
        if (Clips(parts))
            if (auto* rt = RectTransform::Of(&go.transform())) {
                Rect bounds = UiTraversal::ScreenBounds(*rt, view_);
                // Overlapped with the clip from above, so a nested mask can only shrink the area.
                state.clip = state.clip ? Rect::Intersect(*state.clip, bounds) : bounds;
            }
        const Transform& t = go.transform();
        for (size_t i = 0; i < t.childCount(); ++i) Node(t.GetChild(i)->gameObject(), state, false);
    }

private:
    // Ray casts go by raycastTarget alone, so a graphic that its mask hides can still be hit.
    // Drawing leaves that graphic out, yet the mask goes on clipping the children.
    bool Wanted(const UiParts& parts, const Graphic& graphic) const {
        if (purpose_ == UiTraversal::Purpose::Raycast) return graphic.raycastTarget;
        const Mask* mask = parts.mask;
        return !mask || !mask->enabled() || mask->showMaskGraphic;
    }

    bool LeftToItself(const UiParts& parts) const {
        const Canvas* canvas = parts.canvas;
        if (!canvas || !canvas->enabled()) return false;
        if (purpose_ == UiTraversal::Purpose::Draw) return canvas->drawsOwnEntry();
        const GraphicRaycaster* raycaster = parts.raycaster;
        return raycaster && raycaster->enabled();
    }

    UiTraversal::Purpose purpose_;
    // Held by reference, so a Walker must not outlive the Walk call that made it.
    const OrthographicView& view_;
    const UiTraversal::Visit& visit_;
};

}  // namespace

UiTraversal::State UiTraversal::GroupStateOf(const GameObject& go) {
    // The groups nearest the root apply first.
    State state = go.parent() ? GroupStateOf(*go.parent()) : State{};
    ApplyGroups(go, state);
    return state;
}

void UiTraversal::Walk(const Canvas& canvas, Purpose purpose, const OrthographicView& view, const Visit& visit) {
    const GameObject& go = canvas.gameObject();
    State above = go.parent() ? GroupStateOf(*go.parent()) : State{};
    Walker(purpose, view, visit).Node(go, above, true);
}

Rect UiTraversal::ScreenBounds(const RectTransform& rt, const OrthographicView& view) {
    Vector3 corners[4];
    rt.GetWorldCorners(corners);
    // Starts inside out so that the first corner sets both ends. All four corners count, since in
    // a rotated element any of them can be the outermost.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3& c : corners) {
        Vector3 s = view.WorldToScreen(c);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return Rect::MinMax(lo, hi);
}

}  // namespace eng
