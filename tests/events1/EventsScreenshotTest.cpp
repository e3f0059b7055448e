/*
 * Draws the park events' windows, the balloon and the bus through an offscreen SDL backend and
 * saves them as PNG files. The checks are few: the object appeared, and its picture was written
 * and is not tiny; how it looks is left to a person. For windows, Shoot sets the language, opens
 * the window, initialises it, lets it settle, saves the picture and closes everything. The tests
 * change the park record between shots, so the order of the shots decides what each one shows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Clock.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"
#include "game/features/events/HotSellMgr.h"
#include "game/features/events/SchoolGuestMgr.h"
#include "game/features/events/boosts/AddCoinByAdWindow.h"
#include "game/features/events/boosts/AddStarByAdWindow.h"
#include "game/features/events/boosts/ResidentAdWindow.h"
#include "game/features/events/hotsell/HotSellAirBall.h"
#include "game/features/events/hotsell/HotSellConfirmWindow.h"
#include "game/features/events/hotsell/HotSellFinishWindow.h"
#include "game/features/events/hotsell/HotSellPage.h"
#include "game/features/events/schoolbus/SchoolBus.h"
#include "game/features/events/schoolbus/SchoolGuestAdWindow.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/HotSellDataHandler.h"
#include "game/state/handlers/SchoolGuestDataHandler.h"
#include "game/state/rules/ResidentAdDataHandler.h"
#include "tests/windows/WindowTestFixture.h"

namespace {

namespace fs = std::filesystem;
using game::BigNumber;

// The park events' windows and scene objects drawn offscreen over the park after their set-up, in both languages,
// for a look (the pictures stay in the temporary folder as snowfield-events-<name>-<lang>.png).
class EventsScreenshotTest : public windows_test::WindowTest {
protected:
    // The screen and the backend get the same size. The income source is fixed at 600 a minute, so
    // that it does not depend on the state of the park.
    void SetUp() override {
        WindowTest::SetUp();
        eng::Screen::SetSize(750, 1334);
        auto backend = eng::SdlBackend::CreateOffscreen(750, 1334);
        ASSERT_NE(backend, nullptr);
        eng::Graphics::Install(std::move(backend));
        game::HotSellDataHandler::Instance().SetIncomePerMinuteSource([] { return BigNumber(600); });
        RunFrames(2);
    }
    // Removes the backend before the base fixture is torn down, so that later tests do not draw
    // into it.
    void TearDown() override {
        eng::Graphics::Install(nullptr);
        WindowTest::TearDown();
    }
    // The language goes only into the file name, as in snowfield-events-bus-en.png; the caller
    // must have switched the game to it. A failed ASSERT leaves this function, not the test that
    // called it. A later run overwrites the same files.
    void Save(const std::string& name, game::LanguageEnum language) {
        const std::string lang = language == game::LanguageEnum::cn ? "cn" : "en";
        const fs::path path = fs::temp_directory_path() / ("snowfield-events-" + name + "-" + lang + ".png");
        ASSERT_TRUE(eng::Graphics::SaveScreenshot(path.string()));
        EXPECT_GT(fs::file_size(path), 1000u) << path;
    }
    // Closes from the end of the list, whatever the windows are, and ends only when none is
    // showing. The two frames let a removal take effect before the count is read again.
    void CloseAll() {
        while (game::WindowMgr::instance->GetCurShowingWindowNum() > 0) {
            game::WindowMgr::instance->showingWindowList.back()->GetComponent<game::WindowBase>()->Remove();
            RunFrames(2);
        }
    }
    // The language is set before opening, so the window is built in it. Each language gets a new
    // window, so init runs twice and must be repeatable; it may be null for windows that need no
    // set-up. The window has to arrive within the settle time, or the remaining shots of this call
    // are skipped.
    template <class T>
    void Shoot(const std::string& name, const std::string& key, const std::function<void(T&)>& init,
               float settle = 1.6f) {
        for (auto language : {game::LanguageEnum::cn, game::LanguageEnum::en}) {
            game::LocalizationMgr::Instance().SetLanguage(language);
            T* window = nullptr;
            game::WindowMgr::instance->ShowAsync<T>(key, [&window, &init](T* w) {
                window = w;
                if (w && init) init(*w);
            });
            Seconds(settle);
            ASSERT_NE(window, nullptr) << key;
            Save(name, language);
            CloseAll();
        }
    }
    // Moves the camera in the plane only; keeping its z keeps its distance from the scene.
    static void LookAt(eng::Vector3 at) {
        eng::Camera* camera = eng::Camera::main();
        camera->transform().SetPosition({at.x, at.y, camera->transform().position().z});
    }
};

TEST_F(EventsScreenshotTest, EveryEventWindowAfterItsSetUp) {
    const BigNumber profit(15000);
    Shoot<game::HotSellPage>("offer-free", "HotSellPage",
                             [&](game::HotSellPage& page) { page.Init(profit, [](bool) {}, [] {}); });
    // Same call as above, but with the first free sale used up the page makes its ad offer.
    game::GamePlayDataHandler::Instance().Storage().isHotSellFreeForFirstTime = false;
    Shoot<game::HotSellPage>("offer-ad", "HotSellPage",
                             [&](game::HotSellPage& page) { page.Init(profit, [](bool) {}, [] {}); });
    // The callbacks do nothing here, so the test takes the page through the steps itself: accept,
    // hide the first part, start the sale. The 20 seconds of settling let the sale get under way
    // before the picture.
    Shoot<game::HotSellPage>("progress", "HotSellPage", [&](game::HotSellPage& page) {
        page.Init(profit, [](bool) {}, [] {});
        page.OnAccepted();
        page.hotSellPage1->gameObject().SetActive(false);
        page.StartHotSell(60, BigNumber(20000), [] {});
    }, 20);
    Shoot<game::HotSellFinishWindow>("finish", "HotSellFinishWindow",
                                     [](game::HotSellFinishWindow& w) { w.Init(BigNumber(20000)); });
    Shoot<game::HotSellConfirmWindow>("confirm", "hotSellConfirmWindow", [](game::HotSellConfirmWindow& w) {
        w.Init(BigNumber(15000), [] {}, [] {});
    });
    Shoot<game::SchoolGuestAdWindow>("bus-free", "SchoolGuestAdWindow",
                                     [](game::SchoolGuestAdWindow& w) { w.Init(false); });
    Shoot<game::SchoolGuestAdWindow>("bus-ad", "SchoolGuestAdWindow",
                                     [](game::SchoolGuestAdWindow& w) { w.Init(true); });
    Shoot<game::ResidentAdWindow>("boost-level0", "ResidentAdWindow", nullptr);
    // Written after the level 0 shot, which needs the untouched record. The boost began 600
    // seconds ago and has 900 left, so 900 / 1500 = 0.6 of its time remains.
    auto& park = game::GamePlayDataHandler::Instance().Storage();
    park.totalResidentNum = 4;
    park.adProfitLevel = 3;
    park.adProfitStartTime = eng::Clock::UtcNow() - 600;
    park.adProfitEndTime = eng::Clock::UtcNow() + 900;
    Shoot<game::ResidentAdWindow>("boost-level3", "ResidentAdWindow", nullptr);
    Shoot<game::AddStarByAdWindow>("praise", "AddStarByAdWindow", nullptr, 2.5f);
    Shoot<game::AddCoinByAdWindow>("coins", "AddCoinByAdWindow", [](game::AddCoinByAdWindow& w) { w.Init(); });
}

TEST_F(EventsScreenshotTest, TheBalloonHoveringAndTheBusAtItsStopWithItsBubble) {
    game::HotSellMgr::Instance().ShowAirBallForTutorial(nullptr);
    Seconds(2);
    game::HotSellAirBall* ball = game::HotSellMgr::Instance().GetAirBall();
    ASSERT_NE(ball, nullptr);
    ball->ResumeSortingLayer();
    // Aims at the place where the balloon stops, not at wherever it is in this frame.
    LookAt(ball->airBallStopPos);
    Seconds(0.5f);
    Save("balloon", game::LanguageEnum::cn);

    game::SchoolGuestMgr::Instance().StartSchoolGuestEvent(nullptr, false);
    // The bus may not exist in the first frames, so the condition tests for null. Passing this
    // check is also what allows GetBus to be dereferenced below.
    ASSERT_TRUE(RunUntil([] {
        game::SchoolBus* bus = game::SchoolGuestMgr::Instance().GetBus();
        return bus && bus->canClick;
    }, 4));
    LookAt(game::SchoolGuestMgr::Instance().GetBus()->stopPoint);
    Seconds(1);
    Save("bus", game::LanguageEnum::cn);
    // Here the language changes while the bus is on screen, unlike in Shoot; the half second gives
    // its bubble time to follow.
    game::LocalizationMgr::Instance().SetLanguage(game::LanguageEnum::en);
    Seconds(0.5f);
    Save("bus", game::LanguageEnum::en);
}

}  // namespace
