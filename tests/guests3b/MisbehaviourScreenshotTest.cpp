#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestBadBehaviourMgr.h"
#include "game/guests/GuestGenMgr.h"
#include "game/guests/badbehaviour/BadBehaviourObj.h"
#include "tests/windows/WindowTestFixture.h"

namespace {

namespace fs = std::filesystem;
using K = game::GuestBehaviorEnum;

// The shipped park of a returning player drawn off screen: a guest quarrels at a spot of the start area.
class MisbehaviourScreenshotTest : public windows_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        eng::Screen::SetSize(750, 1334);
        auto backend = eng::SdlBackend::CreateOffscreen(750, 1334);
        ASSERT_NE(backend, nullptr);
        eng::Graphics::Install(std::move(backend));
        // Only the shots are drawn.
        eng::Graphics::SetHoldFrames(true);
        RunFrames(2);
    }
    void TearDown() override {
        eng::Graphics::SetHoldFrames(false);
        eng::Graphics::Install(nullptr);
        WindowTest::TearDown();
    }
};

// Drawn for looking at: the shouting guest with its marker's bar at 40 %, the praise lost over it and the side
// column's mark, in both languages.
TEST_F(MisbehaviourScreenshotTest, AQuarrelWithItsMarkerAtFortyPercent) {
    game::GuestGenMgr* gen = game::GuestGenMgr::instance;
    ASSERT_NE(gen, nullptr);
    gen->_canGenGuest = false;
    ASSERT_TRUE(RunUntil([&] { return !gen->_prefabList.empty(); }, 5));
    game::GuestData data(60001);
    data.guestEventList = {K::Quarrel, K::FinalLeaveAndComplete};
    eng::Camera* camera = eng::Camera::main();
    const eng::Vector3 view = camera->transform().position();
    ASSERT_NE(gen->GenOneGuest(data, {view.x, view.y, 0}), nullptr);
    auto& misbehaviours = game::GuestBadBehaviourMgr::Instance();
    ASSERT_TRUE(RunUntil([&] { return misbehaviours.HasRunningBadBehaviour(); }, 60));
    ASSERT_TRUE(RunUntil([&] { return misbehaviours.GetFirstBehaviourObj()->GetProgress() >= 0.4f; }, 15));
    const eng::Vector3 at = misbehaviours.GetFirstBehaviourObj()->GetTargetPos();
    camera->transform().SetPosition({at.x, at.y, camera->transform().position().z});
    for (auto language : {game::LanguageEnum::cn, game::LanguageEnum::en}) {
        game::LocalizationMgr::Instance().SetLanguage(language);
        RunFrames(2);
        const std::string lang = language == game::LanguageEnum::cn ? "cn" : "en";
        const fs::path path = fs::temp_directory_path() / ("snowfield-misbehaviour-" + lang + ".png");
        ASSERT_TRUE(eng::Graphics::SaveScreenshot(path.string()));
        EXPECT_GT(fs::file_size(path), 1000u) << path;
    }
}

}  // namespace
