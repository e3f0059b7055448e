#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "UiFixture.h"

namespace {
using eng::RectTransform;
using eng::Vector2;

class LayoutTest : public uitest::UiFixture {
protected:
    RectTransform* Container(eng::Vector2 size) { return Element("Container", &canvas->transform(), {0, 0}, size); }
    static std::vector<RectTransform*> Children(RectTransform* parent, int n, Vector2 size) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i) out.push_back(Element("Item" + std::to_string(i), parent, {0, 0}, size));
        return out;
    }
    // The child's top-left corner relative to the container's top-left corner.
    static Vector2 TopLeftIn(const RectTransform& container, const RectTransform& child) {
        eng::Vector3 corners[4];
        child.GetWorldCorners(corners);
        eng::Vector3 c = container.InverseTransformPoint(corners[1]);
        eng::Rect r = container.rect();
        return {c.x - r.x, r.y + r.height - c.y};
    }
};

TEST_F(LayoutTest, VerticalGroupStacksRowsAndRebuildsWhenRowsChange) {
    RectTransform* box = Container({300, 1000});
    auto* group = box->gameObject().AddComponent<eng::VerticalLayoutGroup>();
    group->padding = {10, 10, 20, 0};
    group->spacing = 5;
    group->childForceExpandHeight = false;
    group->childControlWidth = true;
    auto rows = Children(box, 3, {50, 40});
    box->gameObject().AddComponent<eng::ContentSizeFitter>()->verticalFit = eng::FitMode::PreferredSize;
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(uitest::Near(TopLeftIn(*box, *rows[i]), {10, 20 + 45.0f * i}));
        EXPECT_EQ(rows[i]->rect().width, 280);  // controlled width with force expand: the inner width
    }
    EXPECT_EQ(box->rect().height, 20 + 3 * 40 + 2 * 5);

    // A hidden row leaves no gap and the fitted content shrinks; the frame's rebuild picks it up.
    rows[1]->gameObject().SetActive(false);
    eng::LayoutRebuilder::Rebuild(*box);
    EXPECT_TRUE(uitest::Near(TopLeftIn(*box, *rows[2]), {10, 65}));
    EXPECT_EQ(box->rect().height, 20 + 2 * 40 + 5);

    // A row moved by hand stays put until something the layout depends on changes.
    rows[0]->SetAnchoredPosition({500, 500});
    eng::LayoutRebuilder::Rebuild(*box);
    EXPECT_EQ(rows[0]->anchoredPosition(), (Vector2{500, 500}));
    // A disabled group leaves its children alone even when forced.
    group->SetEnabled(false);
    rows[1]->gameObject().SetActive(true);
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
    EXPECT_EQ(rows[0]->anchoredPosition(), (Vector2{500, 500}));
}

TEST_F(LayoutTest, GridPlacesCellsByConstraintAndAlignment) {
    struct Case {
        eng::GridConstraint constraint;
        int count;
        eng::TextAnchor alignment;
        eng::GridAxis start;
        Vector2 fifthCell;  // top-left of child 4
    } cases[] = {
        // 340 wide: (340 + 10) / 110 = 3 columns fit; child 4 is in row 1, column 1.
        {eng::GridConstraint::Flexible, 0, eng::TextAnchor::UpperLeft, eng::GridAxis::Horizontal, {110, 110}},
        {eng::GridConstraint::FixedColumnCount, 2, eng::TextAnchor::UpperLeft, eng::GridAxis::Horizontal, {0, 220}},
        // Two columns centred in 340: the pair is 210 wide, so it starts at 65.
        {eng::GridConstraint::FixedColumnCount, 2, eng::TextAnchor::UpperCenter, eng::GridAxis::Horizontal, {65, 220}},
        // Two rows filled column by column: child 4 goes to column 2, row 0.
        {eng::GridConstraint::FixedRowCount, 2, eng::TextAnchor::UpperLeft, eng::GridAxis::Vertical, {220, 0}},
    };
    for (const auto& c : cases) {
        RectTransform* box = Container({340, 400});
        auto* grid = box->gameObject().AddComponent<eng::GridLayoutGroup>();
        grid->cellSize = {100, 100};
        grid->spacing = {10, 10};
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->childAlignment = c.alignment;
        grid->startAxis = c.start;
        auto cells = Children(box, 5, {30, 30});
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
        EXPECT_TRUE(uitest::Near(TopLeftIn(*box, *cells[4]), c.fifthCell)) << static_cast<int>(c.constraint);
        EXPECT_EQ(cells[4]->rect().size(), (Vector2{100, 100}));
        eng::Object::DestroyImmediate(&box->gameObject());
    }
}

}  // namespace
