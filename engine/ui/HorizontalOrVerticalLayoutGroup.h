#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

// Children in a row or a column with spacing between them. With childControlWidth/Height the group sets the
// children's sizes (their preferred sizes; the full cross size or a share of the spare length with force expand);
// otherwise they keep their own sizes and force expand spreads them over the spare length.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;

    void CalculateLayout(Axis axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void SetChildren(Axis axis) override;

    template <class V>
    void ReflectGroup(V& v) {
        ReflectLayout(v);
        v("spacing", spacing);
        v("childForceExpandWidth", childForceExpandWidth);
        v("childForceExpandHeight", childForceExpandHeight);
        v("childControlWidth", childControlWidth);
        v("childControlHeight", childControlHeight);
    }

private:
    bool Controls(Axis axis) const { return axis == Axis::Horizontal ? childControlWidth : childControlHeight; }
    bool Expands(Axis axis) const { return axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight; }
    float PaddingOn(Axis axis) const { return axis == Axis::Horizontal ? padding.horizontal() : padding.vertical(); }
    float StartPadding(Axis axis) const { return axis == Axis::Horizontal ? padding.left : padding.top; }
    // The size a child takes along an axis: its preferred one when the group controls sizes, else its own.
    float ChildSize(const RectTransform& child, Axis axis) const;
    bool AcrossRow(Axis axis) const { return vertical_ != (axis == Axis::Vertical); }

    bool vertical_;
};

}  // namespace eng
