/*
 * Checks the two congratulation pages, one for an unlocked zone and one for collected praise, by
 * opening them directly with their prefab keys. The game state behind a page is prepared first,
 * because the page reads ticket prices or praise from it when it is initialised. The assertions
 * then read the texts, the active cells and the raycast flags of the live page.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/records/BigNumItemData.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/rules/GamePlaySettlement.h"
#include "game/state/rules/PraiseDataHandler.h"
#include "game/ui/windows/CongratulateGainPraiseWindow.h"
#include "game/ui/windows/CongratulateUnlockZoneWindow.h"
#include "tests/windows/WindowTestFixture.h"

namespace {

using game::CongratulateGainPraiseWindow;
using game::CongratulateUnlockZoneWindow;
using game::parkObjIdEnum;

class CongratulationTest : public windows_test::WindowTest {
protected:
    // Init runs inside the show callback, so the page is already filled when the wait ends. If the
    // window could not be made, Init is skipped and null is returned.
    template <class T, class Arg>
    T* OpenPage(const char* key, Arg arg) {
        T* opened = nullptr;
        game::WindowMgr::instance->ShowAsync<T>(key, [&](T* w) {
            opened = w;
            if (w) w->Init(arg);
        });
        Seconds(0.3f);
        return opened;
    }
    // Lists the visible cells in grid order and marks the class badge that is active, so a single
    // comparison covers names, order and kind.
    static std::vector<std::string> CellNames(CongratulateUnlockZoneWindow& w) {
        std::vector<std::string> names;
        eng::Transform* grid = w.deviceOrBuildingItemFather.Get();
        for (size_t i = 0; i < grid->childCount(); ++i) {
            auto* cell = grid->GetChild(i)->gameObject().GetComponent<game::CongratulateUnlockZoneWindowSubItem>();
            // The grid can hold inactive cells, which the player does not see, so they are left
            // out.
            if (!cell->gameObject().activeSelf()) continue;
            names.push_back(cell->itemNameText->text + (cell->buildingClassImage->activeSelf() ? " [building]" : "") +
                            (cell->deviceClassImage->activeSelf() ? " [device]" : ""));
        }
        return names;
    }
};

TEST_F(CongratulationTest, AnUnlockedZoneShowsItsCellsAndTheTicketPriceBeforeAndAfter) {
    game::ItemDataHandler::Instance().GainItem(game::BigNumItemData::GetCoin(game::BigNumber(1000)));
    // Recorded ahead of the unlock, because the unlock raises the price from 6 to 12 and the page
    // shows both.
    game::GamePlaySettlement::RecordTicketPrice();
    ASSERT_TRUE(game::ZoneDataHandler::Instance().TryUnlockZone(parkObjIdEnum(10001)).result);

    auto* w = OpenPage<CongratulateUnlockZoneWindow>(game::WindowPrefabKeyEnum::congUnlockZoneWindow, parkObjIdEnum(10001));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->beforePriceText->text, "6");
    EXPECT_EQ(w->laterPriceText->text, "12");
    EXPECT_EQ(CellNames(*w), (std::vector<std::string>{game::LocalizationMgr::GetText("building_name_20030") + " [building]",
                                                      game::LocalizationMgr::GetText("device_name_34120") + " [device]"}));
    EXPECT_FALSE(w->scrollView->raycastTarget) << "two cells fit";

    eng::Ref<eng::GameObject> page(&w->gameObject());
    // A raw touch near the edge of the screen, away from the page's body, with a frame between
    // press and release so that both are seen.
    eng::Input::PressTouch(0, {375, 20});
    RunFrames(1);
    eng::Input::ReleaseTouch(0, {375, 20});
    Seconds(0.2f);
    EXPECT_FALSE(page) << "a tap on the mask closes the page";
}

TEST_F(CongratulationTest, TheListScrollsOnlyWhenItsRowsDoNotFit) {
    // 1334 − 760 = 574 on this screen: three cells (one row and the next) need 500, six need 750.
    EXPECT_TRUE(CongratulateUnlockZoneWindow::IsContentByItemNum(3));
    // True means the cells fit. With two cells to a row of 250, three cells take two rows (500,
    // within 574) and six take three rows (750, too tall).
    EXPECT_FALSE(CongratulateUnlockZoneWindow::IsContentByItemNum(6));
    auto* w = OpenPage<CongratulateUnlockZoneWindow>(game::WindowPrefabKeyEnum::congUnlockZoneWindow, parkObjIdEnum(10006));
    ASSERT_NE(w, nullptr);
    // At least six cells puts this zone on the side that does not fit, which the two raycast
    // checks below depend on.
    EXPECT_GE(w->CellCount(), 6);
    EXPECT_TRUE(w->scrollView->raycastTarget);
    EXPECT_TRUE(w->viewPort->raycastTarget);
}

TEST_F(CongratulationTest, ThePraisePageRoundsHalvesToEvenAndShowsThreeComments) {
    struct Case {
        float stored;
        const char* shown;
    };
    // The pair tells the rounding modes apart: rounding halves up would give 13 and 14, cutting
    // off the fraction 12 and 13, and halves to even gives 12 and 14.
    for (const Case& c : {Case{12.5f, "12"}, Case{13.5f, "14"}}) {
        // The stored value must be in place before it is received on the next line. The page
        // itself is opened with 0, so the number in its text comes from here.
        game::GamePlayDataHandler::Instance().SharedStorage()->storageOfMailBoxPraiseValue = c.stored;
        game::PraiseDataHandler::Instance().ReceiveMailBoxPraiseValueStorage();
        auto* w = OpenPage<CongratulateGainPraiseWindow>(game::WindowPrefabKeyEnum::congratulateGainPraiseWindow, 0.0f);
        ASSERT_NE(w, nullptr);
        const std::string value = w->addPraiseValueText->text;
        EXPECT_NE(value.find(c.shown), std::string::npos) << value;
        // A placeholder left in the text would mean the value was never put into the sentence.
        EXPECT_EQ(value.find("{0}"), std::string::npos);
        int comments = 0;
        for (size_t i = 0; i < w->talkItemFather->childCount(); ++i)
            comments += w->talkItemFather->GetChild(i)->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(comments, 3);
        // The page is closed within the pass, so the next case opens on a clear screen.
        w->Close();
        Seconds(0.2f);
    }
}

}  // namespace
