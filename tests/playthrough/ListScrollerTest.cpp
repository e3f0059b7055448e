#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ScrollRect.h"
#include "game/ui/upgrade/BottomButtonBar.h"
#include "game/ui/upgrade/UpgradeWindow.h"
#include "game/ui/upgrade/UpgradeWindowDevicePage.h"
#include "tests/upgrade/UpgradeTestFixture.h"
#include "tools/playthrough/ListScroller.h"
#include "tools/playthrough/PlayerHands.h"

namespace {

using game::UpgradeWindowDevicePageScrollerItemSubItem;
using Cell = UpgradeWindowDevicePageScrollerItemSubItem;

// The scripted player's scrolling on the shipped upgrade window, opened by a tap on the bottom bar: its device
// list (33 devices, many views long) is dragged by the player's finger only.
class ListScrollerTest : public upgrade_test::UpgradeTest {
protected:
    void SetUp() override {
        UpgradeTest::SetUp();
        if (HasFatalFailure()) return;
        game::BottomButtonBar* bar = game::BottomButtonBar::instance;
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(TapRef(bar->upgradeButton));
        Seconds(0.8f);
        for (auto* w : eng::GameObject::FindObjectsOfType<game::UpgradeWindow>()) window = w;
        ASSERT_NE(window, nullptr);
        page = window->GetDevicePage();
        ASSERT_NE(page, nullptr);
        ASSERT_GT(page->Groups().size(), 20u);
        for (eng::Transform* at = page->deviceContent->parent(); at && !list; at = at->parent())
            list = at->gameObject().GetComponent<eng::ScrollRect>();
        ASSERT_NE(list, nullptr);
    }

    Cell* FirstCell() const { return page->Groups().front()->Cells().front().Get(); }
    Cell* LastCell() const { return page->Groups().back()->Cells().back().Get(); }

    // Where a tap by the player would land on the cell: what shows on top there is the cell.
    static bool Tappable(const Cell& cell) {
        const eng::Vector2 at = playthrough::PlayerHands::VisiblePoint(cell.gameObject());
        return playthrough::PlayerHands::OnScreen(at) && playthrough::PlayerHands::Uncovered(cell.gameObject(), at);
    }

    playthrough::PlayerHands hands{[this] { RunFrames(1); }};
    playthrough::ListScroller scroller{hands};
    game::UpgradeWindow* window = nullptr;
    game::UpgradeWindowDevicePage* page = nullptr;
    eng::ScrollRect* list = nullptr;
};

// Down to the last device's last level and back up to the first, whatever the list does at its ends and after a
// release; then two cells no drag can reach: each is given up after a few drags that bring it no closer.
TEST_F(ListScrollerTest, ReachesAnyCellDownAndBackAndGivesUpOnOnesNoDragBrings) {
    struct Case {
        eng::MovementType movement;
        bool inertia;
        const char* name;
    };
    const Case cases[] = {{eng::MovementType::Clamped, true, "clamped, gliding (as shipped)"},
                          {eng::MovementType::Elastic, true, "elastic, gliding"},
                          {eng::MovementType::Elastic, false, "elastic, stopping on release"},
                          {eng::MovementType::Clamped, false, "clamped, stopping on release"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->movementType = c.movement;
        list->inertia = c.inertia;
        ASSERT_NE(LastCell(), nullptr);
        EXPECT_FALSE(Tappable(*LastCell())) << "the last level starts out of view";
        const int before = hands.drags();
        EXPECT_TRUE(scroller.BringIntoView(LastCell()->gameObject()));
        EXPECT_TRUE(playthrough::ListScroller::Shown(LastCell()->gameObject()));
        EXPECT_TRUE(Tappable(*LastCell()));
        EXPECT_GT(hands.drags() - before, 5) << "the list is many views long";
        EXPECT_FALSE(Tappable(*FirstCell()));
        EXPECT_TRUE(scroller.BringIntoView(FirstCell()->gameObject()));
        EXPECT_TRUE(Tappable(*FirstCell()));
        // Already in view: at most one drag to see that the list goes no further.
        const int still = hands.drags();
        EXPECT_TRUE(scroller.BringIntoView(FirstCell()->gameObject()));
        EXPECT_LE(hands.drags() - still, 1);
    }

    // The last device's row moved below the content's end, where the list never shows it; then, the list at its
    // end, the first level while the list is made to scroll sideways only.
    auto& lastRow = static_cast<eng::RectTransform&>(page->Groups().back()->transform());
    const eng::Vector2 home = lastRow.anchoredPosition();
    lastRow.SetAnchoredPosition({home.x, home.y - 3000});
    RunFrames(2);
    int before = hands.drags();
    EXPECT_FALSE(scroller.BringIntoView(LastCell()->gameObject()));
    EXPECT_FALSE(Tappable(*LastCell()));
    EXPECT_LE(hands.drags() - before, 40) << "a bounded number of drags";
    EXPECT_FALSE(Tappable(*FirstCell()));
    lastRow.SetAnchoredPosition(home);
    list->vertical = false;
    RunFrames(2);
    before = hands.drags();
    EXPECT_FALSE(scroller.BringIntoView(FirstCell()->gameObject()));
    EXPECT_FALSE(Tappable(*FirstCell()));
    EXPECT_EQ(hands.drags(), before) << "no drag where the list does not move";
    list->vertical = true;

    // The reached cell takes the player's tap: the upgrade window opens a detail window or says why not.
    ASSERT_TRUE(scroller.BringIntoView(page->Groups()[page->Groups().size() - 2]->Cells().back()->gameObject()));
    const size_t toasts = Toasts().size();
    const int windows = game::WindowMgr::instance->GetCurShowingWindowNum();
    hands.TapUi(page->Groups()[page->Groups().size() - 2]->Cells().back()->gameObject());
    Seconds(0.6f);
    EXPECT_TRUE(Toasts().size() > toasts || game::WindowMgr::instance->GetCurShowingWindowNum() > windows);
}

}  // namespace
