/*
 * Drives the upgrade window's zone tab by taps and elapsed time, and checks what the zone rows
 * show and what an unlock changes. Rows are looked up by zone id and reduced to one string, so a
 * single comparison covers both the visible control and its price. Coins and experience are set
 * before the window opens, because they decide which tab it starts on and how far the list is
 * scrolled. The last case needs no window and checks the scroll arithmetic alone.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"

#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/state/rules/GamePropertyMgr.h"
#include "game/ui/maintask/MainTaskFinger.h"
#include "game/ui/maintask/UpgradeGoTo.h"
#include "game/ui/upgrade/UpgradeOpeners.h"
#include "game/ui/upgrade/UpgradeWindow.h"
#include "game/ui/windows/CongratulateUnlockZoneWindow.h"
#include "tests/upgrade/UpgradeTestFixture.h"

namespace {

using game::parkObjIdEnum;
using game::UpgradeWindow;
using game::UpgradeWindowAreaPage;
using game::UpgradeWindowAreaPageScrollerItem;

class ZoneTabTest : public upgrade_test::UpgradeTest {
protected:
    // The callback stores the window in a local, and half a second is allowed for it to run. A
    // null return means no window arrived in that time.
    UpgradeWindow* OpenUpgradeWindow() {
        UpgradeWindow* opened = nullptr;
        game::UpgradeOpeners::OpenUpgradeWindow([&opened](UpgradeWindow& w) { opened = &w; });
        Seconds(0.5f);
        return opened;
    }
    // Null stands for two things here: the window has no area page, or the page has no row for
    // this id.
    static UpgradeWindowAreaPageScrollerItem* Zone(UpgradeWindow& w, int id) {
        UpgradeWindowAreaPage* page = w.GetAreaPage();
        return page ? page->GetItemByZoneId(parkObjIdEnum(id)) : nullptr;
    }
    // Which of the row's four controls shows.
    static std::string Control(UpgradeWindowAreaPageScrollerItem& row) {
        // The first visible control wins, in this order. The button's text is appended to its
        // kind, so a visible coin button reading 30 gives "coin 30".
        if (Shown(row.completeImage)) return "done";
        if (Shown(row.unlockButton)) return "unlock " + Text(row.unlockButtonText);
        if (Shown(row.canNotUnlockByExpButton)) return "exp " + Text(row.canNotUnlockByExpButtonText);
        if (Shown(row.canNotUnlockByCoinButton)) return "coin " + Text(row.canNotUnlockByCoinButtonText);
        return "none";
    }
    // The vertical scroll position, read from the parent of the rows. The tests compare it with a
    // resting value, not with an absolute number.
    static float ListY(UpgradeWindow& w) {
        return static_cast<eng::RectTransform&>(*w.GetAreaPage()->areaItemFather).anchoredPosition().y;
    }
};

TEST_F(ZoneTabTest, TheZoneTabShowsTheParkAndWhatEachZoneStillNeeds) {
    UpgradeWindow* w = OpenUpgradeWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CurrentTag(), 0) << "nothing can be unlocked at 0 coins: the device tab shows";
    ASSERT_TRUE(TapRef(w->unSelectedTagButtons[2]));
    EXPECT_EQ(w->CurrentTag(), 2);
    UpgradeWindowAreaPage* page = w->GetAreaPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->IsBuilt()) << "the zone tab builds on the next frame";
    Seconds(0.3f);
    ASSERT_TRUE(page->IsBuilt());
    // Taken while no zone is affordable, as the baseline for the scroll check after the window is
    // reopened.
    const float top = ListY(*w);
    EXPECT_EQ(Text(page->priceText), "6");
    EXPECT_EQ(Text(page->guestNumText), "8");
    struct Case {
        int zone;
        const char* control;
    };
    // One zone for each of three states: already unlocked, short of coins, and short of
    // experience.
    for (const Case& c : {Case{10000, "done"}, Case{10001, "coin 30"}, Case{10003, "exp 25"}}) {
        UpgradeWindowAreaPageScrollerItem* row = Zone(*w, c.zone);
        ASSERT_NE(row, nullptr) << c.zone;
        EXPECT_EQ(Control(*row), c.control) << c.zone;
    }
    // Clicking the tab already shown does nothing.
    ASSERT_TRUE(TapRef(w->selectedTagButtons[2]));
    EXPECT_EQ(w->CurrentTag(), 2);

    // 30 coins: only the row whose affordability changed redraws.
    std::vector<std::pair<UpgradeWindowAreaPageScrollerItem*, int>> draws;
    // These counts from before the coins arrive are the baseline, and an id without a row is
    // skipped.
    for (int zone : {10000, 10001, 10002, 10003, 10004, 10005})
        if (auto* row = Zone(*w, zone)) draws.emplace_back(row, row->DrawCount());
    // Exactly the price of zone 10001, so its row turns from "coin 30" to "unlock 30" while the
    // others keep their state.
    SetCoins(30);
    for (auto& [row, count] : draws)
        EXPECT_EQ(row->DrawCount() - count, row->parkObjId == parkObjIdEnum(10001) ? 1 : 0) << int(row->parkObjId);
    EXPECT_EQ(Control(*Zone(*w, 10001)), "unlock 30");
    ASSERT_TRUE(TapRef(w->closeBtn));
    Seconds(0.3f);

    // Reopened with a zone to unlock: the zone tab at once, scrolled to it; unlocking closes the window and ends
    // on the zone's congratulation page with the new ticket price.
    w = OpenUpgradeWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CurrentTag(), 2);
    Seconds(0.3f);
    // The same 192 that ScrollOffset(6, 1) gives in the last case.
    EXPECT_FLOAT_EQ(ListY(*w) - top, 192);
    // The Ref turns false once the window object is gone, so it can still be tested after the
    // close, when the raw pointer may no longer be used.
    eng::Ref<eng::GameObject> window(&w->gameObject());
    UpgradeWindowAreaPageScrollerItem* slope = Zone(*w, 10001);
    ASSERT_NE(slope, nullptr);
    ASSERT_TRUE(TapRef(slope->unlockButton));
    Seconds(0.3f);
    EXPECT_FALSE(window);
    EXPECT_TRUE(game::ZoneDataHandler::Instance().IsZoneUnlock(parkObjIdEnum(10001)));
    EXPECT_EQ(Coins(), 0);
    // The congratulation page does not follow at once, so the test polls for a showing window
    // before it looks for the page.
    ASSERT_TRUE(RunUntil([] { return game::WindowMgr::instance->GetCurShowingWindowNum() > 0; }, 8));
    Seconds(0.6f);
    bool congratulated = false;
    for (auto& shown : game::WindowMgr::instance->showingWindowList)
        if (shown && shown->GetComponent<game::CongratulateUnlockZoneWindow>()) congratulated = true;
    EXPECT_TRUE(congratulated);
    // Unlocking the zone raised the price from the 6 read at the start to 12.
    EXPECT_EQ(game::GamePropertyMgr::Instance().GetTicketPrice(), 12);
}

TEST_F(ZoneTabTest, AZoneBehindALockedOneToastsWhyAndSpendsNothing) {
    // Enough coins and experience for the row to show its unlock button although an earlier zone
    // is still locked. The button reflects the cost, and the refusal comes at the tap.
    SetCoins(6000);
    SetExp(80);
    UpgradeWindow* w = OpenUpgradeWindow();
    ASSERT_NE(w, nullptr);
    Seconds(0.3f);
    UpgradeWindowAreaPageScrollerItem* row = Zone(*w, 10005);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Shown(row->unlockButton));
    ASSERT_TRUE(TapRef(row->unlockButton));
    Seconds(0.3f);
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), Localised("showToast_NotUnlockBeforeZone"));
    EXPECT_EQ(Coins(), 6000);
    EXPECT_FALSE(game::ZoneDataHandler::Instance().IsZoneUnlock(parkObjIdEnum(10005)));
    EXPECT_TRUE(Shown(w->closeBtn)) << "the window stays";
}

TEST_F(ZoneTabTest, TheZoneGoToOpensTheZoneTabWithAFingerOnTheUnlockButton) {
    SetCoins(30);
    game::UpgradeGoTo::ZonePage(parkObjIdEnum(10001));
    Seconds(0.8f);
    ASSERT_EQ(game::WindowMgr::instance->GetCurShowingWindowNum(), 1);
    // Taking the front entry relies on the assertion above that exactly one window is showing.
    UpgradeWindow* w = game::WindowMgr::instance->showingWindowList.front()->GetComponent<UpgradeWindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CurrentTag(), 2);
    UpgradeWindowAreaPageScrollerItem* row = Zone(*w, 10001);
    ASSERT_NE(row, nullptr);
    // The search starts at the unlock button, so a finger elsewhere in the window would not
    // satisfy it.
    EXPECT_NE(row->unlockButton->gameObject().GetComponentInChildren<game::MainTaskFinger>(), nullptr);
}

TEST_F(ZoneTabTest, TheScrollOffsetOfTheUnlockableZone) {
    // The arguments are the number of rows and the index of the wanted one. A row adds 192, so
    // index 2 gives 384, but the end of the list caps the offset: index 8 of 10 would give 1536
    // and yields 1270.
    EXPECT_EQ(UpgradeWindowAreaPage::ScrollOffset(10, 8), 1270);
    EXPECT_EQ(UpgradeWindowAreaPage::ScrollOffset(10, 2), 384);
    EXPECT_EQ(UpgradeWindowAreaPage::ScrollOffset(6, 1), 192);
}

}  // namespace
