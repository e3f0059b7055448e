// What the UI keeps between frames (text layouts, rectangles, layouts) follows every change that matters to it.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class UiCacheTest : public uitest::UiFixture {
protected:
    // Tests call this by hand, which lets them choose whether a change is read at once or after
    // the next frame.
    void Frame() { eng::Engine::RunFrame(eng::Engine::kHeadlessStep); }
};

TEST_F(UiCacheTest, AKeptTextLayoutFollowsTheTextItsSizeColourAndWidth) {
    auto* rt = Element("Label", &canvas->transform(), {0, 0}, {200, 100});
    auto* text = rt->gameObject().AddComponent<eng::Text>();
    text->text = "abcd";
    text->fontSize = 20;
    Frame();
    const float four = text->preferredWidth();
    EXPECT_GT(four, 0);
    text->text = "abcdabcd";
    // No frame runs between the write and this read, so the kept layout has to notice the change
    // by itself. Eight characters are twice as wide as four.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 2 * four);
    text->fontSize = 40;
    // Twice the characters at twice the font size, 20 to 40, gives 2 * 2 = 4 times the first
    // width.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 4 * four);
    // Wrapped at the rectangle's width: narrower means more lines.
    const float oneLine = text->preferredHeight();
    rt->SetSizeDelta({60, 100});
    EXPECT_GT(text->preferredHeight(), oneLine);
    rt->SetSizeDelta({200, 100});
    // Going back to the first width must undo the extra lines too, not just keep the latest
    // result.
    EXPECT_FLOAT_EQ(text->preferredHeight(), oneLine);
    // The colour is part of the lines drawn.
    text->text = "<color=#ff0000>red</color>";
    ASSERT_FALSE(text->Layout().lines().empty());
    EXPECT_EQ(text->Layout().lines()[0].pieces[0].color, (eng::Color{1, 0, 0, 1}));
    text->supportRichText = false;
    // With rich text off the tag is plain text, so the first piece starts with it and takes the
    // default white instead of red.
    EXPECT_EQ(text->Layout().lines()[0].pieces[0].text.rfind("<color=", 0), 0u);
    EXPECT_EQ(text->Layout().lines()[0].pieces[0].color, eng::Color::white());
}

TEST_F(UiCacheTest, ALayoutKeptFromFrameToFrameFollowsTextAndChildrenChanges) {
    auto* list = Element("List", &canvas->transform(), {0, 0}, {300, 10});
    auto* group = list->gameObject().AddComponent<eng::VerticalLayoutGroup>();
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    // The fitter sets the list's height from what the group prefers, so the rect's height shows
    // whether the layout was redone.
    list->gameObject().AddComponent<eng::ContentSizeFitter>()->verticalFit = eng::FitMode::PreferredSize;
    auto* label = Element("Label", list, {0, 0}, {300, 10})->gameObject().AddComponent<eng::Text>();
    label->text = "one line";
    Frame();
    // A second frame with nothing changed, so the height is read from a layout that has been kept
    // across a frame.
    Frame();
    const float one = list->rect().height;
    EXPECT_GT(one, 0);
    // Written straight into the field between frames, as game code does.
    label->text = "one line\nand two\nand three";
    Frame();
    EXPECT_NEAR(list->rect().height, 3 * one, 1.0f);
    // A child added below an element without any layout of its own still counts for the group above.
    auto* row = Element("Row", list, {0, 0}, {300, 10});
    auto* inner = Element("Inner", row, {0, 0}, {300, 10});
    inner->gameObject().AddComponent<eng::ContentSizeFitter>();
    auto* rowText = row->gameObject().AddComponent<eng::Text>();
    rowText->text = "x";
    Frame();
    // The label's three lines are still there and the row's text adds to them, so the list must be
    // taller than 3 * one.
    EXPECT_GT(list->rect().height, 3 * one);
    row->gameObject().SetActive(false);
    Frame();
    EXPECT_NEAR(list->rect().height, 3 * one, 1.0f);
    group->spacing = 0;
    // With the row already off, this leaves the group no active child, and with no spacing the
    // height falls to zero.
    label->gameObject().SetActive(false);
    Frame();
    EXPECT_NEAR(list->rect().height, 0, 1.0f);
}

TEST_F(UiCacheTest, MasksGroupsAndGraphicsAddedOrRemovedCountAtOnce) {
    auto* panel = ImageAt("Panel", &canvas->transform(), {0, 0}, {100, 100});
    auto* outside = ImageAt("Outside", &panel->transform(), {150, 0}, {60, 60});
    // The panel is 100 wide and its child sits 150 to the side, so this point is over the child
    // but outside the panel. That is where a mask on the panel makes a difference.
    const eng::Vector2 atOutside = Screen({150, 0});
    // Names the front hit at that point, or gives an empty string when nothing is hit. No frame
    // runs in this test, so each change must show in the very next raycast.
    auto top = [&] {
        auto hits = eng::EventSystem::RaycastAll(atOutside);
        return hits.empty() ? std::string() : hits.front().gameObject->name();
    };
    EXPECT_EQ(top(), "Outside");
    auto* mask = panel->gameObject().AddComponent<eng::Mask>();
    EXPECT_EQ(top(), "");
    eng::Object::DestroyImmediate(mask);
    EXPECT_EQ(top(), "Outside");
    auto* group = panel->gameObject().AddComponent<eng::CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(top(), "");
    group->SetEnabled(false);
    EXPECT_EQ(top(), "Outside");
    // Taken before the image is destroyed, because `outside` must not be used after that. The
    // object itself lives on and gets a new image below.
    eng::GameObject& outsideObject = outside->gameObject();
    eng::Object::DestroyImmediate(outside);
    EXPECT_EQ(top(), "");
    outsideObject.AddComponent<eng::Image>();
    EXPECT_EQ(top(), "Outside");
    outsideObject.SetActive(false);
    EXPECT_EQ(top(), "");
}

}  // namespace
