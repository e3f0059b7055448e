/*
 * Lays out a UI tree in two walks per axis. Calculate visits children before their parent, so a
 * group can build on the preferred sizes of nested groups; Apply visits the parent first, so
 * children are placed in a rectangle that is already settled. Both walks pass over inactive
 * children and branches without layout components.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {
namespace {

using Axis = RectTransform::Axis;

LayoutGroup* GroupOf(const GameObject& go) {
    auto* group = go.GetComponent<LayoutGroup>();
    // A disabled group counts as none, but the walks still go on to the children below it.
    return group && group->isActiveAndEnabled() ? group : nullptr;
}

// The active children with a layout group or a size fitter on them or below them: elsewhere a pass does nothing.
template <class F>
void ForEachChild(RectTransform& rt, F&& f) {
    for (size_t i = 0; i < rt.childCount(); ++i)
        if (auto* child = RectTransform::Of(rt.GetChild(i));
            child && child->gameObject().activeInHierarchy() && child->HasLayoutBelow())
            f(*child);
}

void Calculate(RectTransform& rt, Axis axis) {
    ForEachChild(rt, [&](RectTransform& child) { Calculate(child, axis); });
    if (LayoutGroup* group = GroupOf(rt.gameObject())) group->CalculateLayout(axis);
}

void Apply(RectTransform& rt, Axis axis, bool force) {
    // The fitter comes before the group on the same object, so the group places its children in
    // the fitted size. It relies on Calculate having just refreshed the group's preferred size for
    // this axis.
    if (auto* fitter = rt.gameObject().GetComponent<ContentSizeFitter>(); fitter && fitter->isActiveAndEnabled()) {
        FitMode mode = axis == Axis::Horizontal ? fitter->horizontalFit : fitter->verticalFit;
        if (mode == FitMode::PreferredSize) {
            float size = LayoutRebuilder::PreferredSize(rt, axis);
            Rect r = rt.rect();
            // An unchanged size is not written again.
            if ((axis == Axis::Horizontal ? r.width : r.height) != size) rt.SetSizeWithCurrentAnchors(axis, size);
        }
    }
    if (LayoutGroup* group = GroupOf(rt.gameObject())) group->ApplyLayout(axis, force);
    ForEachChild(rt, [&](RectTransform& child) { Apply(child, axis, force); });
}

}  // namespace

float LayoutRebuilder::PreferredSize(const RectTransform& rt, Axis axis) {
    // Starting from zero also means a negative preferred size is reported as zero. Elements
    // preferring 80 and 120 give 120.
    float best = 0;
    rt.gameObject().ForEachComponent<Component>([&](const Component& c) {
        auto* element = c.As<ILayoutElement>();
        if (!element || !c.enabled()) return;
        best = std::max(best, axis == Axis::Horizontal ? element->preferredWidth() : element->preferredHeight());
    });
    return best;
}

void LayoutRebuilder::Run(RectTransform& root, bool force) {
    if (!root.gameObject().activeInHierarchy()) return;
    // The horizontal axis is applied to the whole tree before vertical preferred sizes are worked
    // out, because a wrapped text's height depends on its final width.
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        Calculate(root, axis);
        Apply(root, axis, force);
    }
}

void LayoutRebuilder::Rebuild(RectTransform& root) { Run(root, false); }

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { Run(root, true); }

}  // namespace eng
