#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// Base of the layout groups: places the active UI children of its object inside its rectangle less the padding,
// one axis at a time (widths first, so heights can follow wrapped texts). Layouts run for every enabled group
// before the UI is drawn or ray-cast, but only touch the children when something they depend on changed (sizes,
// order, which children are active), so a child moved by hand or by a tween stays put until then. A disabled
// group leaves its children alone.
class LayoutGroup : public Component, public ILayoutElement {
public:
    using Axis = RectTransform::Axis;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float preferredWidth() const override { return preferred_[0]; }
    float preferredHeight() const override { return preferred_[1]; }

    // Works out the preferred size along an axis from the children (their own layouts already worked out).
    virtual void CalculateLayout(Axis axis) = 0;
    // Places the children along an axis; unless forced, only when its inputs changed since the last time.
    void ApplyLayout(Axis axis, bool force);

protected:
    // The children taking part: active, with a RectTransform, in sibling order.
    // The active children, in order (a list kept by the group: valid until the next call).
    const std::vector<RectTransform*>& LayoutChildren() const;
    RectTransform* rectTransform() const { return RectTransform::Of(&transform()); }
    // 0 at the start edge (left or top), 0.5 centred, 1 at the end edge.
    float AlignmentOn(Axis axis) const;
    // Places a child `pos` from the start edge (left or top) of the rectangle along an axis; size < 0 keeps its size.
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size = -1);
    static float SizeOf(const RectTransform& rt, Axis axis);
    virtual void SetChildren(Axis axis) = 0;

    template <class V>
    void ReflectLayout(V& v) {
        v("padding", padding);
        v("childAlignment", childAlignment);
    }

    float preferred_[2] = {0, 0};

private:
    // What a placing along the axis depends on.
    void Inputs(Axis axis, std::vector<float>& inputs) const;
    std::vector<float> applied_[2];
    // Storage reused by every frame's check.
    std::vector<float> inputs_;
    mutable std::vector<RectTransform*> children_;
};

}  // namespace eng
