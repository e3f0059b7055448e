/*
 * Plays the quick-upgrade flow by taps: the lit button of the bottom bar opens a dialog with one
 * row per building, and a row's button closes it, sends the camera to that building and opens a
 * ring of property buttons there. SetUp puts the bar on the main page's canvas and keeps it in
 * `bar`, from which OpenDialog starts. The coins a case sets decide what the bar, the rows and the
 * ring offer, and waits in game time let each of them catch up. Two cases stand apart from this
 * path: one checks the ring's offsets alone, the other the tutorial condition of the quick button.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"
#include "engine/render/Graphics.h"
#include "engine/render/null/NullBackend.h"
#include "game/park/camera/CameraFocusMgr.h"
#include "game/state/handlers/BuildingDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/ui/QuickUpgradeBtn.h"
#include "game/ui/upgrade/BottomButtonBar.h"
#include "game/ui/upgrade/ConvenientUpgradeDialog.h"
#include "game/ui/upgrade/QuickUpdateCanvas.h"
#include "tests/upgrade/UpgradeTestFixture.h"

namespace {

using game::BottomButtonBar;
using game::ConvenientUpgradeDialog;
using game::ConvenientUpgradeItem;
using game::parkObjIdEnum;
using game::ParkObjStateEnum;
using game::QuickUpdateCanvas;

// The shipped bottom bar on the main page of a fresh park; a ring opens over the building on the map, where the
// camera flies first.
class QuickUpgradeTest : public upgrade_test::UpgradeTest {
protected:
    void SetUp() override {
        UpgradeTest::SetUp();
        auto source = std::dynamic_pointer_cast<eng::Template>(eng::Assets::LoadNow("MainPage/BottomBar.prefab"));
        ASSERT_NE(source, nullptr);
        eng::GameObject* canvas = eng::GameObject::Find("MainPageCanvas");
        ASSERT_NE(canvas, nullptr);
        ASSERT_NE(eng::TemplateInstantiator::Instantiate(*source, &canvas->transform()), nullptr);
        // The bar gets two frames before its instance is read. A failed ASSERT in SetUp keeps the
        // test body from running, so the cases use `bar` without a null check.
        RunFrames(2);
        bar = BottomButtonBar::instance;
        ASSERT_NE(bar, nullptr);
    }
    // TapRef fails only on an empty reference, not on a hidden button, so callers first set enough
    // coins and wait 1.1 s for the lit button to show.
    ConvenientUpgradeDialog* OpenDialog() {
        if (!TapRef(bar->convenientUpgradeButtonLight)) return nullptr;
        Seconds(0.4f);
        return ConvenientUpgradeDialog::instance;
    }
    // Null when no row has the building; the cases dereference the result directly, so they must
    // ask for listed buildings.
    static ConvenientUpgradeItem* Row(ConvenientUpgradeDialog& d, int building) {
        for (auto& row : d.Rows())
            if (row && row->buildingId == parkObjIdEnum(building)) return row.Get();
        return nullptr;
    }
    // The images are tested before the text, so a number comes back only when arrow, lock and max
    // are all hidden: "60" means the row shows a price of 60.
    static std::string Look(ConvenientUpgradeItem& row) {
        if (Shown(row.arrowImage)) return "arrow";
        if (Shown(row.lockedImage)) return "locked";
        if (Shown(row.maxImage)) return "max";
        return Text(row.needValueText);
    }
    // The ring (its mask and buttons) is drawn after the building it stands over and the main page's canvas,
    // and before the windows' canvas.
    void ExpectDrawnOverTheParkAndThePage(QuickUpdateCanvas& ring, eng::GameObject& building) {
        // The draw list is read after a frame has run with a backend in place; the null one is
        // enough because only the order of entries matters here.
        eng::Graphics::Install(std::make_unique<eng::NullBackend>());
        RunFrames(1);
        // The last entry drawn for the object or, with `below`, for anything under it.
        auto last = [](eng::GameObject& root, bool below) {
            // -1 stands for nothing drawn, which is why the ring's own index is first checked to
            // be at least 0 before it is compared with the others.
            int found = -1;
            const auto& entries = eng::Graphics::LastDrawList().Entries();
            for (size_t i = 0; i < entries.size(); ++i)
                if (const auto* c = dynamic_cast<const eng::Component*>(entries[i].drawable))
                    for (const eng::Transform* t = &c->transform(); t; t = below ? t->parent() : nullptr)
                        if (t == &root.transform()) found = static_cast<int>(i);
            return found;
        };
        const int drawnRing = last(ring.gameObject(), true);
        EXPECT_GE(drawnRing, 0);
        EXPECT_GT(drawnRing, last(building, true)) << "the ticket office covers the ring";
        EXPECT_GT(drawnRing, last(*eng::GameObject::Find("MainPageCanvas"), false)) << "the main page covers it";
        EXPECT_LT(drawnRing, last(game::WindowMgr::instance->gameObject(), false)) << "the ring covers the windows";
        // The checks above are EXPECTs, which do not return early, so the backend is taken out
        // again even when one of them fails.
        eng::Graphics::Install(nullptr);
    }

    BottomButtonBar* bar = nullptr;
};

TEST_F(QuickUpgradeTest, TheDialogTellsPerBuildingWhatTheQuickUpgradeNeeds) {
    SetCoins(50);
    Seconds(1.1f);
    ASSERT_TRUE(Shown(bar->convenientUpgradeButtonLight));
    ConvenientUpgradeDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    struct Case {
        int building;
        const char* look;
    };
    // With 50 coins the ticket office, priced 40, shows its arrow, while the other two are short
    // and show their prices of 60 and 96.
    for (const Case& c : {Case{20000, "arrow"}, Case{20010, "60"}, Case{20020, "96"}})
        EXPECT_EQ(Look(*Row(*dialog, c.building)), c.look) << c.building;
    int locked = 0;
    for (auto& row : dialog->Rows()) locked += Look(*row) == "locked" ? 1 : 0;
    EXPECT_EQ(locked, 4);

    // The ticket office's arrow goes once its price is spent elsewhere.
    SetCoins(30);
    EXPECT_EQ(Look(*Row(*dialog, 20000)), "40");
    EXPECT_EQ(Look(*Row(*dialog, 20010)), "60");
    // The rows were right straight after SetCoins, without a frame in between, but the bar's lit
    // and gray buttons are given 1.1 s to swap.
    Seconds(1.1f);
    EXPECT_FALSE(Shown(bar->convenientUpgradeButtonLight));
    EXPECT_TRUE(Shown(bar->convenientUpgradeButtonGray));
    const int drawnBefore = Row(*dialog, 20010)->DrawCount();
    // Exactly 40 coins are enough for a price of 40. Building 20010 shows 60 at 30 coins and at
    // 40, so its draw count must stay as it was.
    SetCoins(40);
    EXPECT_EQ(Look(*Row(*dialog, 20000)), "arrow");
    EXPECT_EQ(Row(*dialog, 20010)->DrawCount(), drawnBefore) << "a row whose state did not change is not redrawn";
    Seconds(1.1f);
    EXPECT_TRUE(Shown(bar->convenientUpgradeButtonLight));

    // A locked building says so; the mask closes the dialog.
    for (auto& row : dialog->Rows())
        if (Look(*row) == "locked") {
            ASSERT_TRUE(TapRef(row->upgradeButton));
            break;
        }
    Seconds(0.3f);
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), Localised("showToast_NotUnlock_ToUpdate"));
    // The mask shows around the popup: tapped near the screen's top.
    const eng::Vector2 top = testutil::ScreenCentre(dialog->maskCloseButton->gameObject());
    // For a mask centred on the screen, 1.9 times its centre height is 95 percent of the screen's
    // height; a tap at the centre itself would land on the popup.
    eng::Input::PressTouch(0, {top.x, top.y * 1.9f});
    RunFrames(1);
    eng::Input::ReleaseTouch(0, {top.x, top.y * 1.9f});
    Seconds(0.5f);
    EXPECT_EQ(ConvenientUpgradeDialog::instance, nullptr);
}

TEST_F(QuickUpgradeTest, TheRingOverTheTicketOfficeUpgradesOncePerOpening) {
    SetCoins(50);
    Seconds(1.1f);
    ConvenientUpgradeDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(TapRef(Row(*dialog, 20000)->upgradeButton));
    RunFrames(1);
    EXPECT_EQ(ConvenientUpgradeDialog::instance, nullptr) << "choosing a building closes the dialog at once";
    // The ring's canvas exists as soon as the building is chosen, while its buttons are still
    // missing; the checks below rely on both.
    QuickUpdateCanvas* ring = QuickUpdateCanvas::instance;
    ASSERT_NE(ring, nullptr);
    // The camera flies to the ticket office (its focus row, at its own zoom); the buttons come once it is there.
    auto* camera = game::CameraFocusMgr::instance;
    ASSERT_NE(camera, nullptr);
    const game::FocusItemData* focus = camera->GeFocusItemDataById(20000);
    ASSERT_TRUE(focus && focus->obj);
    const eng::Vector3 office = focus->obj->transform().position();
    EXPECT_TRUE(camera->isCameraMoving);
    EXPECT_TRUE(ring->Buttons().empty()) << "no button before the camera arrives";
    // RunUntil stops once the first button is there, so the count of one can still be seen below;
    // a fixed wait could pass over it.
    ASSERT_TRUE(RunUntil([ring] { return !ring->Buttons().empty(); }, 3));
    const eng::Vector3 eye = camera->transform().position();
    EXPECT_NEAR(eye.x, office.x + focus->offset.x, 0.01f);
    EXPECT_NEAR(eye.y, office.y + focus->offset.y, 0.01f);
    EXPECT_EQ(ring->Buttons().size(), 1u) << "the second button follows 0.05 s later";
    Seconds(0.5f);
    ASSERT_EQ(ring->Buttons().size(), 2u);
    const eng::Vector3 centre = ring->propertyUpgradeButtonFather->position();
    struct Case {
        int property;
        float x, y;
        bool lit;
    };
    // Both places lie 2.7 from the centre, at 120 and 60 degrees: 2.7 * cos 60 = 1.35 and 2.7 *
    // sin 60 = 2.338. The left button comes first and is the dimmed one with 50 coins.
    const Case cases[] = {{27001, -1.35f, 2.338f, false}, {27000, 1.35f, 2.338f, true}};
    for (size_t i = 0; i < 2; ++i) {
        auto* button = ring->Buttons()[i].Get();
        EXPECT_EQ(button->GetPropertyId(), game::PropertyIdEnum(cases[i].property));
        const eng::Vector3 at = button->transform().position();
        EXPECT_NEAR(at.x - centre.x, cases[i].x, 2e-3) << cases[i].property;
        EXPECT_NEAR(at.y - centre.y, cases[i].y, 2e-3) << cases[i].property;
        EXPECT_EQ(button->IsLit(), cases[i].lit) << cases[i].property;
    }
    ExpectDrawnOverTheParkAndThePage(*ring, *focus->obj);

    ASSERT_TRUE(TapRef(ring->Buttons()[0]->upgradeButton));
    Seconds(0.3f);
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), Localised("ShowToast_ResourceNotEnough"));
    ASSERT_EQ(QuickUpdateCanvas::instance, ring) << "a refused upgrade keeps the ring";

    auto& buildings = game::BuildingDataHandler::Instance();
    ASSERT_TRUE(RunUntil([] { return Toasts().empty(); }, 5));  // the toast over the ring goes first
    const eng::Ref<eng::Button> lit = ring->Buttons()[1]->upgradeButton;  // the button goes with the ring
    ASSERT_TRUE(TapRef(lit));
    // The coins are raised between the taps so that a level staying at 2 does not come from an
    // empty purse. The second tap's result is ignored, as the button may be gone by then.
    SetCoins(1000);
    TapRef(lit);
    EXPECT_EQ(buildings.GetBuildingPropertyLevel(20000, 27000), 2) << "one upgrade per opening";
    EXPECT_TRUE(RunUntil([] { return QuickUpdateCanvas::instance == nullptr; }, 6)) << "the ring ends with its stars";
}

// The checked places fit steps of 180 / (n + 1) degrees, starting from the left: three buttons at
// 135, 90 and 45 degrees with radius 2.7 give x of -1.909, 0 and 1.909, and a single button sits
// straight above the centre.
TEST_F(QuickUpgradeTest, ThreePropertiesSitOnTheUpperHalfCircleInOrder) {
    auto offsets = QuickUpdateCanvas::ButtonOffsets(3, 2.7f);
    ASSERT_EQ(offsets.size(), 3u);
    EXPECT_NEAR(offsets[0].x, -1.909, 1e-3);
    EXPECT_NEAR(offsets[0].y, 1.909, 1e-3);
    EXPECT_NEAR(offsets[1].x, 0, 1e-3);
    EXPECT_NEAR(offsets[1].y, 2.7, 1e-3);
    EXPECT_NEAR(offsets[2].x, 1.909, 1e-3);
    auto one = QuickUpdateCanvas::ButtonOffsets(1, 3);
    EXPECT_NEAR(one[0].x, 0, 1e-3);
    EXPECT_NEAR(one[0].y, 3, 1e-3);
}

TEST_F(QuickUpgradeTest, TheQuickButtonStaysHiddenUntilItsTutorialIsPassed) {
    game::QuickUpgradeBtn* quick = game::QuickUpgradeBtn::instance;
    ASSERT_NE(quick, nullptr);
    // std::erase removes every copy of the key and does nothing when there is none, so the first
    // half starts without it whatever the booted game holds.
    std::erase(game::TutorialDataHandler::Instance().storage.passedTutorialKeyList, std::string("skiLowBeltLineUp"));
    quick->Init();
    EXPECT_FALSE(quick->gameObject().activeSelf());
    game::TutorialDataHandler::Instance().storage.passedTutorialKeyList.push_back("skiLowBeltLineUp");
    // Init runs again after the key is back in the list, and Show follows it; the hidden state
    // checked above came from Init alone.
    quick->Init();
    quick->Show();
    EXPECT_TRUE(quick->gameObject().activeSelf());
}

}  // namespace
