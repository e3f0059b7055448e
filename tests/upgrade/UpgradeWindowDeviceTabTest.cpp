/*
 * Checks the device page of the upgrade window, a scrolling list with one group per device and one
 * cell per level. Each case opens the page with OpenDeviceTab, finds groups by device id and reads
 * the state of their cells, which depends on the coins, the levels owned and the unlocked zones.
 * One case folds and unfolds a group and follows the heights through the group, the one after it
 * and the whole list. The last buys a device all the way, from unlocking zones to the coins that
 * remain.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/ui/upgrade/DeviceDetailWindow.h"
#include "game/core/config/DeviceConfig.h"
#include "game/ui/upgrade/UpgradeOpeners.h"
#include "game/ui/upgrade/UpgradeWindow.h"
#include "game/ui/upgrade/UpgradeWindowDevicePageScrollerItem.h"
#include "tests/upgrade/UpgradeTestFixture.h"

namespace {

using game::parkObjIdEnum;
using game::ParkObjStateEnum;
using game::UpgradeWindow;
using game::UpgradeWindowDevicePage;
using game::UpgradeWindowDevicePageScrollerItem;
using Group = game::UpgradeWindowDevicePageScrollerItem;

class DeviceTabTest : public upgrade_test::UpgradeTest {
protected:
    // The callback writes to a local variable, so the half second for opening is spent inside this
    // function. If no window has arrived by then, the result is null, which the cases assert
    // against.
    UpgradeWindowDevicePage* OpenDeviceTab() {
        UpgradeWindow* opened = nullptr;
        game::UpgradeOpeners::OpenUpgradeWindow([&opened](UpgradeWindow& w) { opened = &w; });
        Seconds(0.5f);
        window = opened;
        return opened ? opened->GetDevicePage() : nullptr;
    }
    // Searches only the groups the page lists now, so a device outside the selected tag gives
    // null.
    static Group* GroupOf(UpgradeWindowDevicePage& page, int id) {
        for (auto& g : page.Groups())
            if (g && g->parkObjId == parkObjIdEnum(id)) return g.Get();
        return nullptr;
    }
    // Drags the list up, a finger's swipe at a time, until the element is inside the list's view.
    bool DragIntoView(eng::GameObject& element, UpgradeWindowDevicePage& page) {
        // The content's parent is taken as the visible part of the list, and its corners become
        // screen points because touches and ScreenCentre work in screen coordinates.
        auto& view = static_cast<eng::RectTransform&>(*page.deviceContent->transform().parent());
        eng::Vector3 corners[4];
        view.GetWorldCorners(corners);
        const eng::Vector3 low = eng::Camera::main()->WorldToScreenPoint(corners[0]);
        const eng::Vector3 high = eng::Camera::main()->WorldToScreenPoint(corners[2]);
        const eng::Vector2 start{(low.x + high.x) / 2, low.y + (high.y - low.y) * 0.3f};
        for (int swipe = 0; swipe < 20; ++swipe) {
            const eng::Vector2 at = testutil::ScreenCentre(element);
            // The centre must be at least 60 pixels inside the view's edges, so that a tap there
            // does not fall on the border.
            if (at.y > low.y + 60 && at.y < high.y - 60) return true;
            eng::Input::PressTouch(0, start);
            RunFrames(1);
            for (int step = 1; step <= 10; ++step) {
                // Ten steps of 4 percent move the finger from 30 to 70 percent of the view's
                // height, one frame each, so the list sees a drag and not a jump.
                eng::Input::MoveTouch(0, {start.x, start.y + (high.y - low.y) * 0.04f * step});
                RunFrames(1);
            }
            eng::Input::ReleaseTouch(0, {start.x, start.y + (high.y - low.y) * 0.4f});
            // The list gets time to come to rest before the element's place is measured again; a
            // tap on a moving list could miss.
            Seconds(1.2f);
        }
        // Twenty swipes were not enough. An element above the view ends here too, since the swipes
        // go one way only.
        return false;
    }
    // The cast here and in Y is unchecked, so pass only transforms of UI objects, which are
    // RectTransforms.
    static float Height(eng::Transform& t) { return static_cast<eng::RectTransform&>(t).sizeDelta().y; }
    static float Y(eng::Transform& t) { return static_cast<eng::RectTransform&>(t).anchoredPosition().y; }
    UpgradeWindow* window = nullptr;
};

TEST_F(DeviceTabTest, AllDevicesShowAWindowOfFourLevelsAroundTheOneInUse) {
    UpgradeWindowDevicePage* page = OpenDeviceTab();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Groups().size(), 35u) << "every device of the table but the arcade hall, which is its machines";
    EXPECT_NEAR(Height(*page->deviceContent), 9177.0, 0.05);
    Group* mascot = GroupOf(*page, 34000);
    ASSERT_NE(mascot, nullptr);
    ASSERT_EQ(mascot->Cells().size(), 4u);
    std::vector<int> levels;
    for (auto& cell : mascot->Cells()) levels.push_back(cell->Config()->level);
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4}));
    auto& cells = mascot->Cells();
    EXPECT_EQ(cells[0]->State(), ParkObjStateEnum::Using);
    EXPECT_TRUE(Shown(cells[0]->isUsingImage));
    // With no coins the next level is short of its price of 60. Levels 3 and 4 differ: the level
    // before them is not owned, so they count as not unlocked and are tinted.
    EXPECT_EQ(cells[1]->State(), ParkObjStateEnum::InsufficientCoin);
    EXPECT_EQ(Text(cells[1]->valueText), "60");
    EXPECT_NEAR(cells[1]->valueText->color.r, 0.5372549, 1e-3);
    for (int i : {2, 3}) {
        EXPECT_EQ(cells[i]->State(), ParkObjStateEnum::TargetDeviceNotUnlock) << i;
        EXPECT_NEAR(cells[i]->itemImage->color.a, 0.15, 1e-3) << "tinted " << i;
    }
    // A few of the folding windows of a 6-level device.
    EXPECT_EQ(Group::FirstOfFour(6, 2), 2);
    EXPECT_EQ(Group::FirstOfFour(6, 0), 0);
    EXPECT_EQ(Group::FirstOfFour(6, -1), 0);
    EXPECT_EQ(Group::FirstOfFour(6, 5), 2);
    EXPECT_EQ(Group::FirstOfFour(4, 3), 0);
}

TEST_F(DeviceTabTest, UnfoldingGrowsTheGroupAndPushesTheLaterOnesFoldingReverses) {
    UpgradeWindowDevicePage* page = OpenDeviceTab();
    ASSERT_NE(page, nullptr);
    Group* mascot = GroupOf(*page, 34000);
    ASSERT_NE(mascot, nullptr);
    // The loop below needs no bound, because GroupOf has just found this group in the same list.
    size_t index = 0;
    while (page->Groups()[index].Get() != mascot) ++index;
    ASSERT_LT(index + 1, page->Groups().size());
    Group* next = page->Groups()[index + 1].Get();
    const float content = Height(*page->deviceContent);
    const float nextY = Y(next->transform());

    ASSERT_TRUE(TapRef(mascot->moreButton));
    Seconds(0.4f);
    EXPECT_TRUE(mascot->IsMoreState());
    EXPECT_EQ(mascot->Cells().size(), 20u);
    // A group is 62 taller than its cells: 1000 + 62 = 1062 unfolded and 200 + 62 = 262 folded.
    // The difference of 800 is what the next group moves down, as a lower y, and what the content
    // gains.
    EXPECT_FLOAT_EQ(Height(*mascot->itemFather), 1000);
    EXPECT_FLOAT_EQ(Height(mascot->transform()), 1062);
    EXPECT_FLOAT_EQ(Y(next->transform()) - nextY, -800);
    EXPECT_NEAR(Height(*page->deviceContent) - content, 800, 0.05);
    EXPECT_EQ(Text(mascot->moreButtonText), Localised("UI_UpdateWindow_Device_Fold"));
    EXPECT_FLOAT_EQ(mascot->moreButtonImage->transform().localScale().y, -1);

    // Folding at once, before the unfold's tweens could end, still lands on the folded heights.
    ASSERT_TRUE(TapRef(mascot->moreButton));
    ASSERT_TRUE(TapRef(mascot->moreButton));
    ASSERT_TRUE(TapRef(mascot->moreButton));
    Seconds(0.4f);
    EXPECT_FALSE(mascot->IsMoreState());
    EXPECT_EQ(mascot->Cells().size(), 4u);
    EXPECT_FLOAT_EQ(Height(mascot->transform()), 262);
    EXPECT_FLOAT_EQ(Y(next->transform()), nextY);
    EXPECT_NEAR(Height(*page->deviceContent), content, 0.05);
}

TEST_F(DeviceTabTest, TheSkiTagAndCellsThatCannotBeBoughtYet) {
    UpgradeWindowDevicePage* page = OpenDeviceTab();
    ASSERT_NE(page, nullptr);
    auto* bar = page->upgradeWindowItemButton.Get();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(TapRef(bar->selectedButtons[2]));
    Seconds(0.1f);
    ASSERT_EQ(page->Groups().size(), 2u);
    EXPECT_EQ(page->Groups()[0]->parkObjId, parkObjIdEnum(34120));
    EXPECT_EQ(page->Groups()[1]->parkObjId, parkObjIdEnum(34130));

    ASSERT_TRUE(TapRef(page->Groups()[0]->Cells()[0]));
    Seconds(0.3f);
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), Localised("showToast_NotUnlock_ToBuy"));

    ASSERT_TRUE(TapRef(bar->selectedButtons[3]));
    Seconds(1.5f);
    Group* mascot = GroupOf(*page, 34000);
    ASSERT_NE(mascot, nullptr);
    // The third level is refused because the second is not owned yet, a different toast from the
    // locked device above.
    ASSERT_TRUE(TapRef(mascot->Cells()[2]));
    Seconds(0.3f);
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), Localised("showToast_NoBeforeDevice_ToBuy"));

    // An affordable level opens its detail window; coins earned turn a short cell into a buyable one.
    SetCoins(60);
    // The state is read right after SetCoins, with no frame between, and 60 coins just meet the
    // price of 60.
    EXPECT_EQ(mascot->Cells()[1]->State(), ParkObjStateEnum::CanBuy);
    ASSERT_TRUE(TapRef(mascot->Cells()[1]));
    Seconds(0.6f);
    // The detail window opens on top of the upgrade window, which stays, so two are counted.
    EXPECT_EQ(game::WindowMgr::instance->GetCurShowingWindowNum(), 2);
}

// The food court's fifth and sixth tables are offered with the other four and bought like them.
TEST_F(DeviceTabTest, TheCaterTagOffersAllSixTablesAndTheFifthIsBoughtFromIt) {
    SetCoins(1e6);
    SetExp(40);
    // The zones are unlocked before the page opens, so its cells are first drawn with the tables
    // on offer. Experience is raised from the fixture's 21 to 40 ahead of this.
    auto& zones = game::ZoneDataHandler::Instance();
    ASSERT_TRUE(zones.TryUnlockZone(parkObjIdEnum(10001)).result);
    ASSERT_TRUE(zones.TryUnlockZone(parkObjIdEnum(10003)).result);
    UpgradeWindowDevicePage* page = OpenDeviceTab();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapRef(page->upgradeWindowItemButton->selectedButtons[1]));
    Seconds(0.5f);
    std::vector<int> ids;
    for (auto& group : page->Groups()) ids.push_back(static_cast<int>(group->parkObjId));
    // The order is compared as well as the members, and it does not run by id: the 34110 group
    // comes before 34080 and 34020.
    EXPECT_EQ(ids, (std::vector<int>{34110, 34111, 34080, 34081, 34082, 34083, 34020, 34021, 34022, 34023, 34024,
                                     34025, 34026}));
    for (int table : {34024, 34025}) {
        Group* group = GroupOf(*page, table);
        ASSERT_NE(group, nullptr) << table;
        ASSERT_FALSE(group->Cells().empty());
        EXPECT_EQ(group->Cells()[0]->State(), ParkObjStateEnum::CanBuy) << table;
    }
    Group* fifth = GroupOf(*page, 34024);
    // Taps go to a place on the screen, so a cell scrolled out of view would not receive one.
    ASSERT_TRUE(DragIntoView(fifth->Cells()[0]->gameObject(), *page));
    ASSERT_TRUE(TapRef(fifth->Cells()[0]));
    Seconds(0.6f);
    // The newest window is last in the list; GetComponent gives null if it is some other window.
    auto* detail = game::WindowMgr::instance->showingWindowList.back()->GetComponent<game::DeviceDetailWindow>();
    ASSERT_NE(detail, nullptr) << "the fifth table's first level opens its detail window";
    ASSERT_TRUE(TapRef(detail->upgradeButton));
    Seconds(0.5f);
    auto& devices = game::DeviceDataHandler::Instance();
    EXPECT_TRUE(devices.IsDeviceUnlock(parkObjIdEnum(34024)));
    EXPECT_EQ(devices.GetDeviceLevel(parkObjIdEnum(34024)), 1);
    // 1200 + 30 + 12000 = 13230 is spent, leaving 986770, so a price charged twice would show
    // here.
    EXPECT_EQ(Coins(), 1e6 - 1200 - 30 - 12000) << "the two zones and the table";
}

}  // namespace
