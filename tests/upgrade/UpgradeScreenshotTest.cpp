/*
 * Renders the upgrade windows and the quick-upgrade ring into an offscreen SDL backend of 750 by
 * 1334 and saves each as a PNG, first in Chinese and then in English. The window case goes through
 * Shoot, which opens, waits, saves and closes, and checks only that a picture of some size was
 * written. The ring case reads the saved picture back and checks colours at points worked out from
 * the buttons' corners. SetUp installs the backend after the game has booted, and TearDown takes
 * it out before the game goes down.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"
#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/ui/upgrade/BuildingDetailWindow.h"
#include "game/ui/upgrade/DeviceDetailWindow.h"
#include "game/ui/upgrade/EvaluationSystemMaxLevelWindow.h"
#include "game/ui/upgrade/EvaluationSystemWindow.h"
#include "game/ui/upgrade/IUpgradePark.h"
#include "game/ui/upgrade/QuickUpdateCanvas.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/ui/upgrade/UpgradeOpeners.h"
#include "game/ui/upgrade/UpgradeWindow.h"
#include "game/ui/upgrade/UpgradeWindowDevicePage.h"
#include "game/ui/upgrade/UpgradeWindowItemButton.h"
#include "game/ui/maintask/UpgradeGoTo.h"
#include "support/ScreenshotPixels.h"
#include "tests/upgrade/UpgradeTestFixture.h"

namespace {

namespace fs = std::filesystem;

// The upgrade windows drawn offscreen over the park with their content filled, in both languages, for a look
// (the pictures stay in the temporary folder as snowfield-upgrade-<window>-<lang>.png).
class UpgradeScreenshotTest : public upgrade_test::UpgradeTest {
protected:
    void SetUp() override {
        UpgradeTest::SetUp();
        // Screen and backend get the same size, so points from WorldToScreenPoint can be looked up
        // in the saved picture.
        eng::Screen::SetSize(750, 1334);
        auto backend = eng::SdlBackend::CreateOffscreen(750, 1334);
        ASSERT_NE(backend, nullptr);
        eng::Graphics::Install(std::move(backend));
        RunFrames(2);
    }
    void TearDown() override {
        eng::Graphics::Install(nullptr);
        UpgradeTest::TearDown();
    }
    // `open` runs once per language, after the language is set, so each picture shows a newly
    // opened window. A failed ASSERT leaves only Shoot, and the case goes on with its next call.
    void Shoot(const std::string& name, const std::function<void()>& open) {
        for (auto language : {game::LanguageEnum::cn, game::LanguageEnum::en}) {
            game::LocalizationMgr::Instance().SetLanguage(language);
            open();
            Seconds(0.8f);
            const std::string lang = language == game::LanguageEnum::cn ? "cn" : "en";
            const fs::path path = fs::temp_directory_path() / ("snowfield-upgrade-" + name + "-" + lang + ".png");
            ASSERT_TRUE(eng::Graphics::SaveScreenshot(path.string()));
            EXPECT_GT(fs::file_size(path), 1000u) << path;
            // Closes from the top of the list down to an empty screen, so that nothing is left
            // over in the next picture. The loop ends only because each Remove, with two frames to
            // take effect, lowers the count.
            while (game::WindowMgr::instance->GetCurShowingWindowNum() > 0) {
                game::WindowMgr::instance->showingWindowList.back()->GetComponent<game::WindowBase>()->Remove();
                RunFrames(2);
            }
        }
    }
};

TEST_F(UpgradeScreenshotTest, EveryUpgradeWindowWithItsContent) {
    // The coins carry over from one Shoot to the next, so the order of calls matters: the pictures
    // up to the tables are taken with 100 coins, the last two with 150.
    SetCoins(100);
    Shoot("building-detail", [] { game::UpgradeOpeners::OpenBuildingDetail(game::parkObjIdEnum(20000), game::WindowBottom::Window, nullptr); });
    Shoot("device-detail", [] {
        game::UpgradeOpeners::OpenDeviceDetail(
            *game::DeviceConfigMgr::Instance().GetConfigByDeviceIdAndLevel(game::parkObjIdEnum(34000), 2),
            game::WindowBottom::Scene, nullptr);
    });
    Shoot("device-tab", [] { game::UpgradeOpeners::OpenUpgradeWindow(nullptr); });
    Shoot("building-tab", [] { game::UpgradeOpeners::OpenUpgradeWindow([](game::UpgradeWindow& w) { w.OnTagClick(1); }); });
    Shoot("rating", [] { game::WindowMgr::instance->ShowAsync<game::EvaluationSystemWindow>(game::WindowPrefabKeyEnum::evaluationSystemWindow, nullptr); });
    Shoot("rating-max", [] { game::WindowMgr::instance->ShowAsync<game::EvaluationSystemMaxLevelWindow>(game::WindowPrefabKeyEnum::evaluationSystemMaxLevelWindow, nullptr); });
    // The food tables of the catering tag, the fifth and sixth among them.
    Shoot("device-tab-tables", [] {
        game::UpgradeOpeners::OpenUpgradeWindow([](game::UpgradeWindow& w) {
            w.OnTagClick(0);
            game::UpgradeWindowDevicePage* page = w.GetDevicePage();
            // The tag is switched before the list is moved, so the position applies to the
            // catering groups. Setting y to seven group pitches scrolls without a swipe, and x
            // stays as it was.
            page->upgradeWindowItemButton->SwitchToView(game::UpgradeWindowItemButton::TagState::CaterTag);
            page->deviceContent->SetAnchoredPosition({page->deviceContent->anchoredPosition().x,
                                                      7 * game::UpgradeWindowDevicePage::kGroupPitch});
        });
    });
    SetCoins(150);
    // The same opener call as for device-tab, again with no callback to pick a tab; what has
    // changed since is the coins.
    Shoot("zone-tab", [] { game::UpgradeOpeners::OpenUpgradeWindow(nullptr); });
    Shoot("zone-go-to", [] { game::UpgradeGoTo::ZonePage(game::parkObjIdEnum(10001)); });
}

using testutil::Shot;

// The quick-upgrade ring over the ticket office, one button lit and one dimmed, closed again by a tap on its mask.
// A button is a round picture: its box's corners show the dimmed park, its rim is orange, darker when dimmed.
TEST_F(UpgradeScreenshotTest, TheQuickUpgradeRing) {
    SetCoins(50);
    for (auto language : {game::LanguageEnum::cn, game::LanguageEnum::en}) {
        game::LocalizationMgr::Instance().SetLanguage(language);
        // Opens the ring straight through the park, without the bottom bar or the dialog.
        game::IUpgradePark::Get().FocusOnUpdateBuilding(game::parkObjIdEnum(20000));
        // The ring may not exist yet when this is polled, hence the null check before its buttons
        // are counted.
        ASSERT_TRUE(RunUntil([] { auto* r = game::QuickUpdateCanvas::instance; return r && r->Buttons().size() == 2; }, 4));
        Seconds(0.8f);
        const std::string lang = language == game::LanguageEnum::cn ? "cn" : "en";
        const fs::path path = fs::temp_directory_path() / ("snowfield-upgrade-quick-ring-" + lang + ".png");
        ASSERT_TRUE(eng::Graphics::SaveScreenshot(path.string()));
        const Shot shot(path);
        ASSERT_NE(shot.surface, nullptr);
        for (const auto& button : game::QuickUpdateCanvas::instance->Buttons()) {
            eng::Vector3 corners[4];
            static_cast<eng::RectTransform&>(button->transform()).GetWorldCorners(corners);
            const eng::Vector3 low = eng::Camera::main()->WorldToScreenPoint(corners[0]);
            const eng::Vector3 high = eng::Camera::main()->WorldToScreenPoint(corners[2]);
            const float w = high.x - low.x, h = high.y - low.y;
            // In shares of the box, this point lies 0.45 from the centre on both axes, about 0.64
            // away and so outside a circle of radius 0.5. The rim's point is 0.42 from the centre,
            // just inside it.
            const SDL_Color corner = shot.At(low.x + 0.05f * w, low.y + 0.05f * h);
            const SDL_Color rim = shot.At(low.x + 0.08f * w, low.y + 0.5f * h);
            const bool lit = button->IsLit();
            // The sum stays below 330, an average under 110 per channel.
            EXPECT_LT(corner.r + corner.g + corner.b, 3 * 110) << lang << " lit " << lit << ": the corner is the park";
            EXPECT_GT(rim.r, rim.b + 40) << lang << " lit " << lit << ": the rim is orange";
            // Together with the next check, red must be 201 to 255 on a lit button and 91 to 169
            // on a dimmed one, so the two ranges cannot overlap.
            EXPECT_GT(rim.r, lit ? 200 : 90) << lang << " lit " << lit;
            EXPECT_LT(rim.r, lit ? 256 : 170) << lang << " lit " << lit << ": a dimmed button is darker";
        }
        eng::Input::PressTouch(0, {40, 40});
        RunFrames(1);
        eng::Input::ReleaseTouch(0, {40, 40});
        // The ring has to be gone before the next language, or the wait at the top of the loop
        // would be met by the old ring.
        EXPECT_TRUE(RunUntil([] { return game::QuickUpdateCanvas::instance == nullptr; }, 2));
        Seconds(0.5f);
    }
}

}  // namespace
