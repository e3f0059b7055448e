/*
 * Places children one after another along the group's main axis and aligns them separately on the
 * cross axis. AcrossRow picks between the two cases, and ChildSize supplies the same child sizes
 * to measuring and placing.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutRebuilder.h"

namespace eng {

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, Axis axis) const {
    return Controls(axis) ? LayoutRebuilder::PreferredSize(child, axis) : SizeOf(child, axis);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayout(Axis axis) {
    float total = PaddingOn(axis);
    const auto& children = LayoutChildren();
    for (RectTransform* child : children) {
        float size = ChildSize(*child, axis);
        if (AcrossRow(axis)) total = std::max(total, size + PaddingOn(axis));
        else total += size + spacing;
    }
    // The loop adds spacing after each child, the last included. Children of 50 and 30 with
    // spacing 10 and padding 20 give 120 - 10 = 110.
    if (!AcrossRow(axis) && !children.empty()) total -= spacing;
    preferred_[static_cast<int>(axis)] = total;
}

void HorizontalOrVerticalLayoutGroup::SetChildren(Axis axis) {
    float size = SizeOf(*rectTransform(), axis);
    float inner = size - PaddingOn(axis);
    float align = AlignmentOn(axis);
    const auto& children = LayoutChildren();
    if (AcrossRow(axis)) {
        for (RectTransform* child : children) {
            float own = ChildSize(*child, axis);
            float span = Controls(axis) ? (Expands(axis) ? inner : std::min(own, inner)) : own;
            float pos = StartPadding(axis) + (inner - span) * align;
            SetChildAlongAxis(*child, axis, pos, Controls(axis) ? span : -1);
        }
        return;
    }
    // Measures again so that the spare length matches the children's sizes at this moment.
    CalculateLayout(axis);
    float spare = size - preferred_[static_cast<int>(axis)];
    bool expand = Expands(axis) && spare > 0 && !children.empty();
    // With 60 spare and two children each cell grows by 30. Negative spare is not shared out:
    // children keep their lengths and run past the end.
    float share = expand ? spare / static_cast<float>(children.size()) : 0;
    float pos = StartPadding(axis) + (!expand && spare > 0 ? spare * align : 0);
    for (RectTransform* child : children) {
        float own = ChildSize(*child, axis);
        float cell = own + share;
        // A controlled child fills its cell; another keeps its size and is aligned inside the
        // cell.
        if (Controls(axis)) SetChildAlongAxis(*child, axis, pos, cell);
        else SetChildAlongAxis(*child, axis, pos + (cell - own) * align);
        pos += cell + spacing;
    }
}

}  // namespace eng
