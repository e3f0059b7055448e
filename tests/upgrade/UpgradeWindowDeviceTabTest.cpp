#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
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
    UpgradeWindowDevicePage* OpenDeviceTab() {
        UpgradeWindow* opened = nullptr;
        game::UpgradeOpeners::OpenUpgradeWindow([&opened](UpgradeWindow& w) { opened = &w; });
        Seconds(0.5f);
        window = opened;
        return opened ? opened->GetDevicePage() : nullptr;
    }
    static Group* GroupOf(UpgradeWindowDevicePage& page, int id) {
        for (auto& g : page.Groups())
            if (g && g->parkObjId == parkObjIdEnum(id)) return g.Get();
        return nullptr;
    }
    static float Height(eng::Transform& t) { return static_cast<eng::RectTransform&>(t).sizeDelta().y; }
    static float Y(eng::Transform& t) { return static_cast<eng::RectTransform&>(t).anchoredPosition().y; }
    UpgradeWindow* window = nullptr;
};

TEST_F(DeviceTabTest, AllDevicesShowAWindowOfFourLevelsAroundTheOneInUse) {
    UpgradeWindowDevicePage* page = OpenDeviceTab();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Groups().size(), 33u);
    EXPECT_NEAR(Height(*page->deviceContent), 8652.6, 0.05);
    Group* mascot = GroupOf(*page, 34000);
    ASSERT_NE(mascot, nullptr);
    ASSERT_EQ(mascot->Cells().size(), 4u);
    std::vector<int> levels;
    for (auto& cell : mascot->Cells()) levels.push_back(cell->Config()->level);
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4}));
    auto& cells = mascot->Cells();
    EXPECT_EQ(cells[0]->State(), ParkObjStateEnum::Using);
    EXPECT_TRUE(Shown(cells[0]->isUsingImage));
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
    ASSERT_TRUE(TapRef(mascot->Cells()[2]));
    Seconds(0.3f);
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), Localised("showToast_NoBeforeDevice_ToBuy"));

    // An affordable level opens its detail window; coins earned turn a short cell into a buyable one.
    SetCoins(60);
    EXPECT_EQ(mascot->Cells()[1]->State(), ParkObjStateEnum::CanBuy);
    ASSERT_TRUE(TapRef(mascot->Cells()[1]));
    Seconds(0.6f);
    EXPECT_EQ(game::WindowMgr::instance->GetCurShowingWindowNum(), 2);
}

}  // namespace
