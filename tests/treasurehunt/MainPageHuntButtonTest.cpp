/*
 * Boots the whole shipped game and follows the hunt's button on the main page from hidden, through
 * the unlock, to the start window it opens. SetUp writes a save with the tutorials passed, forgets
 * everything in memory and boots from that save, with an offscreen backend for the drawing. The
 * test then waits on frames between steps, because the button's appearance, its reveal and the
 * window each take time.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/storage/FileUtil.h"
#include "game/startup/GameScene.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/treasurehunt/GoTreasureHuntWindow.h"
#include "game/treasurehunt/TreasureHuntDataHandler.h"
#include "game/ui/MainPageTreasureHuntButton.h"
#include "game/ui/RedPoint.h"
#include "game/ui/RightBottomButtonMgr.h"
#include "tests/core/startup/BootFixture.h"

namespace hunt_test {
namespace {

// The shipped game booted to its park, the newcomer and hunt tutorials passed, drawn offscreen; taps go through the
// event system as a player's do.
class MainPageHuntButtonTest : public startup_test::BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        // The path has to be set before the save below, or the tutorial list would not land in
        // this test's folder.
        game::FileUtil::SetPersistentDataPath(dataDir_);
        auto& tutorials = game::TutorialDataHandler::Instance();
        tutorials.storage.passedTutorialKeyList = {"Newer1", "Newer2", "Newer3", "Newer4", "treasureHunt"};
        tutorials.SaveLocalData();
        // Drops the handler just filled, so that the boot has to read the list from disk as a real
        // start does. The types are registered again after the reset, before anything is loaded.
        eng::Registry::ResetAll();
        RegisterTypes();
        Boot();
        eng::Screen::SetSize(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
        auto backend = eng::SdlBackend::CreateOffscreen(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs without
        // a backend.
        ASSERT_NE(backend, nullptr);
        eng::Graphics::Install(std::move(backend));
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        RunFrames(10);
    }
    void TearDown() override {
        // The backend is released while the engine is still up, ahead of the base's teardown.
        eng::Graphics::Install(nullptr);
        BootTest::TearDown();
    }
    void Tap(const eng::Component& target) {
        eng::Canvas* canvas = eng::Canvas::Of(target.gameObject());
        ASSERT_NE(canvas, nullptr);
        // The camera is that of the target's own canvas, so the point is right whichever canvas
        // the element stands on.
        eng::Camera* camera = canvas->camera();
        ASSERT_NE(camera, nullptr);
        eng::Vector3 screen = camera->WorldToScreenPoint(target.transform().position());
        eng::Input::PressTouch(1, {screen.x, screen.y});
        // The press gets a frame of its own before the release; two more frames then let the click
        // be handled.
        RunFrames(1);
        eng::Input::ReleaseTouch(1, {screen.x, screen.y});
        RunFrames(2);
    }
    static game::RightBottomButtonBase* Button() {
        game::RightBottomButtonMgr* buttons = game::RightBottomButtonMgr::instance;
        // Null before the button manager exists, which the test checks before using it.
        return buttons ? buttons->GetTreasureHuntBtnForTutorial() : nullptr;
    }
};

TEST_F(MainPageHuntButtonTest, TheUnlockedHuntsButtonOpensTheStartWindowFilledWithItsFreeStarts) {
    game::RightBottomButtonBase* button = Button();
    ASSERT_NE(button, nullptr);
    // The getter returns the base type, so the cast checks that this is the hunt's own button.
    EXPECT_NE(dynamic_cast<game::MainPageTreasureHuntButton*>(button), nullptr);
    EXPECT_FALSE(button->gameObject().activeInHierarchy()) << "hidden while the hunt is locked";
    // Ample experience, so the unlock goes through its regular rule instead of a flag set by hand.
    game::ItemDataHandler::Instance().GetOwnItemByItemId(game::BigNumItemData::EXP).num = game::BigNumber(1e9);
    ASSERT_TRUE(game::TreasureHuntDataHandler::Instance().TryUnlockTreasureHunt().result);
    ASSERT_TRUE(RunUntil([&] { return button->gameObject().activeInHierarchy(); }, 10)) << "listed once unlocked";
    // 270 frames; a tap during the reveal might not reach the button.
    RunFrames(45 * 6);  // the new button's reveal
    // Hidden children are included, so a missing dot and a dot that is not showing fail at
    // different checks.
    auto* dot = button->gameObject().GetComponentInChildren<game::RedPoint>(true);
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE(dot->IsShowNow()) << "free starts left";
    auto* tappable = button->gameObject().GetComponent<eng::Button>();
    ASSERT_NE(tappable, nullptr);
    Tap(*tappable);
    game::GoTreasureHuntWindow* window = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        auto all = eng::GameObject::FindObjectsOfType<game::GoTreasureHuntWindow>();
        // Stored from inside the wait, so window is set as soon as the wait succeeds.
        window = all.empty() ? nullptr : all.front();
        return window != nullptr;
    }, 3));
    RunFrames(30);
    ASSERT_NE(window->freeNumTxt.Get(), nullptr);
    // The start window must show the three free starts of a fresh save; text that its Init had not
    // filled would lack the number.
    EXPECT_NE(window->freeNumTxt->text.find("3"), std::string::npos) << "filled by its Init: " << window->freeNumTxt->text;
    EXPECT_TRUE(window->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace hunt_test
