#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

// The shipped park of a returning player drawn off screen: a second quarrel wears the marker the first one gave back.
class ReusedMarkerScreenshotTest : public windows_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        eng::Screen::SetSize(750, 1334);
        auto backend = eng::SdlBackend::CreateOffscreen(750, 1334);
        ASSERT_NE(backend, nullptr);
        eng::Graphics::Install(std::move(backend));
        eng::Graphics::SetHoldFrames(true);
        RunFrames(2);
    }
    void TearDown() override {
        eng::Graphics::SetHoldFrames(false);
        eng::Graphics::Install(nullptr);
        WindowTest::TearDown();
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
};

// Drawn for looking at: the first marker is tapped full and given back; the second quarrel's marker, the same
// object, shows an empty bar filling to 40 % at the new guest, with its own praise number, in both languages.
TEST_F(ReusedMarkerScreenshotTest, ASecondQuarrelWearsTheGivenBackMarkerAsANewOne) {
    game::GuestGenMgr* gen = game::GuestGenMgr::instance;
    ASSERT_NE(gen, nullptr);
    gen->_canGenGuest = false;
    ASSERT_TRUE(RunUntil([&] { return !gen->_prefabList.empty(); }, 5));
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
    ASSERT_TRUE(RunUntil([&] { return second->GetProgress() >= 0.4f; }, 15));
    const eng::Vector3 at = second->GetTargetPos();
    eng::Camera* camera = eng::Camera::main();
    camera->transform().SetPosition({at.x, at.y, camera->transform().position().z});
    for (auto language : {game::LanguageEnum::cn, game::LanguageEnum::en}) {
        game::LocalizationMgr::Instance().SetLanguage(language);
        RunFrames(2);
        const std::string lang = language == game::LanguageEnum::cn ? "cn" : "en";
        const fs::path path = fs::temp_directory_path() / ("snowfield-reused-marker-" + lang + ".png");
        ASSERT_TRUE(eng::Graphics::SaveScreenshot(path.string()));
        EXPECT_GT(fs::file_size(path), 1000u) << path;
    }
}

}  // namespace
