/*
 * Holds the placing steps shared by layout groups. ApplyLayout gathers the values a placing
 * depends on, compares them with those kept from the last one, and calls the derived SetChildren
 * on a difference or when forced. Each axis keeps its own record.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace eng {

const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
    children_.clear();
    const Transform& t = transform();
    for (size_t i = 0; i < t.childCount(); ++i) {
        auto* rt = RectTransform::Of(t.GetChild(i));
        if (rt && rt->gameObject().activeSelf()) children_.push_back(rt);
    }
    return children_;
}

float LayoutGroup::AlignmentOn(Axis axis) const {
    int index = static_cast<int>(childAlignment);
    // The alignment's value is read as a cell of a three-column grid: 5 is column 2, row 1, giving
    // 1 horizontally and 0.5 vertically.
    int step = axis == Axis::Horizontal ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}

float LayoutGroup::SizeOf(const RectTransform& rt, Axis axis) {
    Rect r = rt.rect();
    return axis == Axis::Horizontal ? r.width : r.height;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size) {
    // Both anchors sit on the parent's top-left corner, so the anchored position counts from there
    // whatever the parent's size.
    child.SetAnchors({0, 1}, {0, 1});
    if (size >= 0) child.SetSizeWithCurrentAnchors(axis, size);
    float own = SizeOf(child, axis);
    Vector2 at = child.anchoredPosition();
    Vector2 pivot = child.pivot();
    // The pivot is what gets positioned, so its share of the size is added. With pos 10, size 40
    // and pivot 0.25, x is 20; vertically y points up, giving -10 - 30 = -40.
    if (axis == Axis::Horizontal) at.x = pos + own * pivot.x;
    else at.y = -pos - own * (1 - pivot.y);
    child.SetAnchoredPosition(at);
}

void LayoutGroup::Inputs(Axis axis, std::vector<float>& inputs) const {
    inputs.clear();
    inputs.push_back(SizeOf(*rectTransform(), axis));
    inputs.push_back(preferred_[static_cast<int>(axis)]);
    for (RectTransform* child : LayoutChildren()) {
        inputs.push_back(static_cast<float>(child->instanceId()));
        inputs.push_back(LayoutRebuilder::PreferredSize(*child, axis));
        inputs.push_back(SizeOf(*child, axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal));
    }
}

void LayoutGroup::ApplyLayout(Axis axis, bool force) {
    if (!rectTransform()) return;
    Inputs(axis, inputs_);
    auto& applied = applied_[static_cast<int>(axis)];
    if (!force && inputs_ == applied) return;
    SetChildren(axis);
    // Gathered again because SetChildren may resize the children. Keeping the earlier values would
    // make the next check see a difference and place them again.
    Inputs(axis, applied);
}

}  // namespace eng
