#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"
#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/ui/upgrade/BuildingDetailWindow.h"
#include "game/ui/upgrade/DeviceDetailWindow.h"
#include "game/ui/upgrade/EvaluationSystemMaxLevelWindow.h"
#include "game/ui/upgrade/EvaluationSystemWindow.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/ui/upgrade/UpgradeOpeners.h"
#include "game/ui/upgrade/UpgradeWindow.h"
#include "game/ui/maintask/UpgradeGoTo.h"
#include "tests/upgrade/UpgradeTestFixture.h"

namespace {

namespace fs = std::filesystem;

// The upgrade windows drawn offscreen over the park with their content filled, in both languages, for a look
// (the pictures stay in the temporary folder as snowfield-upgrade-<window>-<lang>.png).
class UpgradeScreenshotTest : public upgrade_test::UpgradeTest {
protected:
    void SetUp() override {
        UpgradeTest::SetUp();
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
    void Shoot(const std::string& name, const std::function<void()>& open) {
        for (auto language : {game::LanguageEnum::cn, game::LanguageEnum::en}) {
            game::LocalizationMgr::Instance().SetLanguage(language);
            open();
            Seconds(0.8f);
            const std::string lang = language == game::LanguageEnum::cn ? "cn" : "en";
            const fs::path path = fs::temp_directory_path() / ("snowfield-upgrade-" + name + "-" + lang + ".png");
            ASSERT_TRUE(eng::Graphics::SaveScreenshot(path.string()));
            EXPECT_GT(fs::file_size(path), 1000u) << path;
            while (game::WindowMgr::instance->GetCurShowingWindowNum() > 0) {
                game::WindowMgr::instance->showingWindowList.back()->GetComponent<game::WindowBase>()->Remove();
                RunFrames(2);
            }
        }
    }
};

TEST_F(UpgradeScreenshotTest, EveryUpgradeWindowWithItsContent) {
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
    SetCoins(150);
    Shoot("zone-tab", [] { game::UpgradeOpeners::OpenUpgradeWindow(nullptr); });
    Shoot("zone-go-to", [] { game::UpgradeGoTo::ZonePage(game::parkObjIdEnum(10001)); });
}

}  // namespace
