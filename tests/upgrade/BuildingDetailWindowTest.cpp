/*
 * Opens the building detail window through UpgradeOpeners and checks its prices, stars, read-only
 * row, scrolling and separators. The helpers open the ticket office, find a property's row and
 * count its stars; the tests set coins and experience, tap the rows' buttons and read back texts,
 * colours and stored data. A purchase closes the window, so pointers to it and its rows hold only
 * until then, and the window is opened anew for each further purchase.
 */
#include <gtest/gtest.h>

#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/state/handlers/BuildingDataHandler.h"
#include "game/ui/upgrade/BuildingDetailWindow.h"
#include "game/ui/upgrade/UpgradeOpeners.h"
#include "tests/upgrade/UpgradeTestFixture.h"

namespace {

using game::BuildingDetailWindow;
using game::BuildingDetailWindowCanUpgradePropertyItem;
using game::parkObjIdEnum;
using game::PropertyIdEnum;

constexpr parkObjIdEnum kTicket = parkObjIdEnum(20000);

class BuildingDetailTest : public upgrade_test::UpgradeTest {
protected:
    // The opener hands the window over through a callback, so half a second is run before the
    // pointer is read. It is still null if no window has come by then, which the tests assert on.
    BuildingDetailWindow* OpenTicketOffice() {
        BuildingDetailWindow* opened = nullptr;
        game::UpgradeOpeners::OpenBuildingDetail(kTicket, game::WindowBottom::Window,
                                                 [&opened](BuildingDetailWindow& w) { opened = &w; });
        Seconds(0.5f);
        return opened;
    }
    static BuildingDetailWindowCanUpgradePropertyItem* Row(BuildingDetailWindow& w, int property) {
        return w.GetTargetCanUpgradePropertyItemByPropertyId(PropertyIdEnum(property));
    }
    // Counts the stars whose own object is switched on, whatever the state of the objects above
    // them.
    static int ShownStars(BuildingDetailWindow& w) {
        int shown = 0;
        for (auto& star : w.StarImage) shown += star->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(BuildingDetailTest, TheTicketOfficeShowsItsPhasePricesAndThePublicTicketPrice) {
    // 100 coins lie between the two prices of this phase: property 27001 costs 120 and shows the
    // short button, property 27000 costs 40 and shows the buy button.
    SetCoins(100);
    BuildingDetailWindow* w = OpenTicketOffice();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Text(w->levelText), "Lv.1");
    EXPECT_EQ(ShownStars(*w), 0);

    BuildingDetailWindowCanUpgradePropertyItem* windows = Row(*w, 27001);
    ASSERT_NE(windows, nullptr);
    EXPECT_FALSE(Shown(windows->upgradeButton));
    ASSERT_TRUE(Shown(windows->canNotUpgradeButton));
    EXPECT_EQ(Text(windows->canNotUpgradeButtonValueText), "120");
    const eng::Color short_ = windows->canNotUpgradeButtonValueText->color;
    // The three channels are 255, 108 and 74 out of 255, the red #FF6C4A, compared with a
    // tolerance because they are rounded fractions.
    EXPECT_NEAR(short_.r, 1, 1e-3);
    EXPECT_NEAR(short_.g, 0.4235294, 1e-3);
    EXPECT_NEAR(short_.b, 0.2901961, 1e-3);

    BuildingDetailWindowCanUpgradePropertyItem* time = Row(*w, 27000);
    ASSERT_NE(time, nullptr);
    ASSERT_TRUE(Shown(time->upgradeButton));
    EXPECT_EQ(Text(time->upgradeButtonValueText), "40");

    // The read-only row shows the park's ticket price, not the building's own "0".
    eng::Transform* display = w->displayPropertyFather.Get();
    ASSERT_NE(display, nullptr);
    std::string readOnly;
    // Children that are hidden or are no display row are passed over. With several shown rows the
    // last one's text would win; with none the text stays empty and the comparison fails.
    for (size_t i = 0; i < display->childCount(); ++i) {
        auto* row = display->GetChild(i)->gameObject().GetComponent<game::BuildingDetailWindowDisplayPropertyItem>();
        if (row && row->gameObject().activeSelf()) readOnly = Text(row->displayPropertyText);
    }
    EXPECT_EQ(readOnly, "Ticket price: 6");

    // Coins earned while open turn the short button into the buy button; the short button toasts what is missing.
    ASSERT_TRUE(TapRef(windows->canNotUpgradeButton));
    Seconds(0.3f);
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), Localised("ShowToast_NoEnoughCoin_ToUpdate"));
    // Exactly the price, so having as much as it costs is enough. The window is not reopened: the
    // open row itself swaps its buttons.
    SetCoins(120);
    EXPECT_TRUE(Shown(windows->upgradeButton));
    EXPECT_FALSE(Shown(windows->canNotUpgradeButton));
}

TEST_F(BuildingDetailTest, TheFourthUpgradeCompletesTheStarsAndTheNextOpeningShowsTheNewPhase) {
    auto& buildings = game::BuildingDataHandler::Instance();
    // One purchase per pass, two of each property, so the openings show 0, 1, 2 and 3 stars in
    // turn.
    const int taps[] = {27000, 27000, 27001, 27001};
    for (int n = 0; n < 4; ++n) {
        // Filled up in each pass so that neither coins nor experience can be what stops the
        // upgrade.
        SetCoins(100000);
        SetExp(10000);
        BuildingDetailWindow* w = OpenTicketOffice();
        ASSERT_NE(w, nullptr) << n;
        EXPECT_EQ(ShownStars(*w), n) << "stars before upgrade " << n;
        // A ref turns false once its object is gone, which is how the closing is seen below; the
        // plain pointer w must not be used after the tap.
        eng::Ref<eng::GameObject> window(&w->gameObject());
        BuildingDetailWindowCanUpgradePropertyItem* row = Row(*w, taps[n]);
        ASSERT_NE(row, nullptr);
        const double before = Coins();
        const eng::Ref<eng::Button> upgrade = row->upgradeButton;  // the row goes with the window
        ASSERT_TRUE(TapRef(upgrade));
        TapRef(upgrade);  // a second tap while the window closes buys nothing more
        Seconds(0.5f);
        EXPECT_FALSE(window) << "the upgrade closes the window";
        EXPECT_LT(Coins(), before);
        Seconds(3);
    }
    // The count starts over instead of reaching 4: the fourth purchase takes it from 3 back to 0
    // and moves the phase to 2, shown as Lv.2 at the next opening.
    EXPECT_EQ(buildings.GetBuildingStarNum(kTicket), 0) << "the fourth upgrade completes the row of stars";
    EXPECT_EQ(buildings.GetBuildPhase(kTicket), 2);
    BuildingDetailWindow* w = OpenTicketOffice();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Text(w->levelText), "Lv.2");
    EXPECT_EQ(ShownStars(*w), 0);
}

TEST_F(BuildingDetailTest, ScrollingAndSeparatorsFollowThePropertyPositions) {
    struct Case {
        int count, position, rows;
    };
    // The cases fit the smaller of position and count - 3. With five rows, position 1 scrolls by
    // 1, while 3 and 4 both stop at 2; with three rows nothing scrolls, and with four the furthest
    // is 1.
    for (const Case& c : {Case{5, 1, 1}, Case{5, 3, 2}, Case{5, 4, 2}, Case{3, 2, 0}, Case{4, 0, 0}, Case{4, 3, 1}})
        EXPECT_EQ(BuildingDetailWindow::ScrollRowsFor(c.count, c.position), c.rows) << c.count << "/" << c.position;
    // The ski-lift house has four upgradable properties: its last row has no separator.
    BuildingDetailWindow* opened = nullptr;
    game::UpgradeOpeners::OpenBuildingDetail(parkObjIdEnum(20030), game::WindowBottom::Scene,
                                             [&opened](BuildingDetailWindow& w) { opened = &w; });
    Seconds(0.5f);
    ASSERT_NE(opened, nullptr);
    auto* last = Row(*opened, 27033);
    auto* first = Row(*opened, 27030);
    ASSERT_NE(last, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(last->splitLineImage->gameObject().activeSelf());
    EXPECT_TRUE(first->splitLineImage->gameObject().activeSelf());
}

}  // namespace
