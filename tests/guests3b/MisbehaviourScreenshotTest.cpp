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

// The shipped park of a returning player drawn off screen: guests quarrel at a spot of the start area.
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
    // No guests but the test's.
    void OnlyOurGuests() {
        game::GuestGenMgr* gen = game::GuestGenMgr::instance;
        ASSERT_NE(gen, nullptr);
        gen->_canGenGuest = false;
        ASSERT_TRUE(RunUntil([&] { return !gen->_prefabList.empty(); }, 5));
    }
    // A quarrelling guest in view; its marker once it runs, or null.
    game::BadBehaviourObj* Quarrel() {
        game::GuestData data(60001);
        data.guestEventList = {K::Quarrel, K::FinalLeaveAndComplete};
        const eng::Vector3 view = eng::Camera::main()->transform().position();
        if (!game::GuestGenMgr::instance->GenOneGuest(data, {view.x, view.y, 0})) return nullptr;
        auto& misbehaviours = game::GuestBadBehaviourMgr::Instance();
        if (!RunUntil([&] { return misbehaviours.HasRunningBadBehaviour(); }, 60)) return nullptr;
        return misbehaviours.GetFirstBehaviourObj();
    }
    // The marker's bar at 40 %, the camera on it, drawn in both languages as "<name>-<lang>.png".
    void ShootAtForty(game::BadBehaviourObj& marker, const std::string& name) {
        ASSERT_TRUE(RunUntil([&] { return marker.GetProgress() >= 0.4f; }, 15));
        const eng::Vector3 at = marker.GetTargetPos();
        eng::Camera* camera = eng::Camera::main();
        camera->transform().SetPosition({at.x, at.y, camera->transform().position().z});
        for (auto language : {game::LanguageEnum::cn, game::LanguageEnum::en}) {
            game::LocalizationMgr::Instance().SetLanguage(language);
            RunFrames(2);
            const std::string lang = language == game::LanguageEnum::cn ? "cn" : "en";
            const fs::path path = fs::temp_directory_path() / (name + "-" + lang + ".png");
            ASSERT_TRUE(eng::Graphics::SaveScreenshot(path.string()));
            EXPECT_GT(fs::file_size(path), 1000u) << path;
        }
    }
};

// Drawn for looking at: the shouting guest with its marker's bar at 40 %, the praise lost over it and the side
// column's mark, in both languages.
TEST_F(MisbehaviourScreenshotTest, AQuarrelWithItsMarkerAtFortyPercent) {
    OnlyOurGuests();
    game::BadBehaviourObj* marker = Quarrel();
    ASSERT_NE(marker, nullptr);
    ShootAtForty(*marker, "snowfield-misbehaviour");
}

// Drawn for looking at: the first marker is tapped full and given back; the second quarrel's marker, the same
// object, shows an empty bar filling to 40 % at the new guest, with its own praise number, in both languages.
TEST_F(MisbehaviourScreenshotTest, ASecondQuarrelWearsTheGivenBackMarkerAsANewOne) {
    OnlyOurGuests();
    auto& misbehaviours = game::GuestBadBehaviourMgr::Instance();
    game::BadBehaviourObj* first = Quarrel();
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 10; ++i) first->OnClick();
    ASSERT_TRUE(RunUntil([&] { return !misbehaviours.HasRunningBadBehaviour(); }, 3));
    EXPECT_FALSE(first->gameObject().activeSelf()) << "given back, not destroyed";
    game::BadBehaviourObj* second = Quarrel();
    ASSERT_EQ(second, first) << "the marker given back is worn again";
    EXPECT_FALSE(second->HasClicked());
    EXPECT_LT(second->GetProgress(), 0.1f);
    ShootAtForty(*second, "snowfield-reused-marker");
}

}  // namespace
