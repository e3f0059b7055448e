/*
 * Tests the buttons of the main page's developer panel, with the services behind them replaced by
 * a recorder. Touches go in at screen positions, the panel passes them on, and the recorder notes
 * which service was reached. A global switch decides whether the tools exist at all, so the cases
 * set it before they add the panel or the bubble tapper. The rating case also restarts the engine
 * to prove that its totals were saved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/AppControl.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/core/config/DevTools.h"
#include "game/state/handlers/HotSellDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MascotDataHandler.h"
#include "game/state/handlers/SchoolGuestDataHandler.h"
#include "game/state/handlers/UserDataHandler.h"
#include "game/ui/dev/AutoClickBubble.h"
#include "game/ui/dev/EvaluationUpTest.h"
#include "game/ui/dev/IDevToolServices.h"
#include "tests/windows/DevPanelSupport.h"
#include "tests/windows/WindowTestFixture.h"

namespace {

using game::DevTools;

// The developer tools' neighbours written down.
class RecordingDevServices : public game::IDevToolServices {
public:
    // Names in order of arrival. The tests compare the whole list, so a doubled call fails just as
    // a missing one does.
    std::vector<std::string> calls;
    // Kept apart from the list because one press of the rating button calls this 9999 times.
    int eventTotals = 0;
    // Guests in view first, then all guests, in the order the label shows them.
    GuestCount guests{3, 11};
    void AddOneToEventTotals() override { ++eventTotals; }
    void StartMoneyAirplane() override { calls.push_back("airplane"); }
    void OpenFunctionalCardWindow() override { calls.push_back("cards"); }
    // Only the sign is recorded: a positive offset means zooming out.
    void ScaleCamera(float offset) override { calls.push_back(offset > 0 ? "zoom out" : "zoom in"); }
    GuestCount CountActiveGuests() override { return guests; }
    // True reports that there was a bubble to tap.
    bool TapActiveGuestBubble() override {
        calls.push_back("bubble");
        return true;
    }
};

// The main page's developer panel in the booted game, its neighbours recorded.
class DevToolButtonsTest : public windows_test::WindowTest {
protected:
    // The recorder goes in after the base set-up, so nothing done while booting can replace it.
    void SetUp() override {
        WindowTest::SetUp();
        services = std::make_shared<RecordingDevServices>();
        game::IDevToolServices::Install(services);
    }
    // The switch and the installed services are global and would leak into the next test, so both
    // are reset before the base class tears down.
    void TearDown() override {
        DevTools::SetEnabled(false);
        game::IDevToolServices::Install(nullptr);
        WindowTest::TearDown();
    }
    // The panel starts during these frames, so the cases that need its tools turn the switch on
    // before calling this.
    eng::GameObject* AddPanel() {
        eng::GameObject* panel = windows_test::AddDevPanel();
        RunFrames(2);
        return panel;
    }
    // A touch at the element's place, shown or not.
    void TouchAt(eng::GameObject& element) {
        // The touch goes through the input system instead of straight to a component, so the place
        // of a hidden button can be tried too. Press and release fall in different frames.
        const eng::Vector2 at = testutil::ScreenCentre(element);
        eng::Input::PressTouch(0, at);
        RunFrames(1);
        eng::Input::ReleaseTouch(0, at);
        RunFrames(2);
    }

    std::shared_ptr<RecordingDevServices> services;
};

// The path of a button under the panel, and the entry the recorder writes for it.
const char* const kButtons[][2] = {{"Cards", "cards"},
                                   {"Airplane", "airplane"},
                                   {"CameraScale/ZoomOut", "zoom out"},
                                   {"CameraScale/ZoomIn", "zoom in"}};

TEST_F(DevToolButtonsTest, WithoutTheSwitchTheTestButtonsAreGoneAndTheirPlacesDoNothing) {
    eng::GameObject* panel = AddPanel();
    ASSERT_NE(panel, nullptr);
    const double exp = game::ItemDataHandler::Instance().GetExpNum().GetDoubleValue();
    // CameraScale is the parent of both zoom buttons, so hiding it hides the two of them.
    for (const char* path : {"RatingUp", "Cards", "Airplane", "CameraScale", "GuestNum"}) {
        eng::GameObject* tool = testutil::Child(*panel, path);
        ASSERT_NE(tool, nullptr) << path;
        EXPECT_FALSE(tool->activeInHierarchy()) << path;
    }
    for (const auto& button : kButtons) TouchAt(*testutil::Child(*panel, button[0]));
    TouchAt(*testutil::Child(*panel, "RatingUp"));
    // Longer than the two seconds the rating button waits before it quits, so a quit started by
    // the touch above would have shown by now.
    Seconds(2.5f);
    EXPECT_TRUE(services->calls.empty());
    EXPECT_EQ(services->eventTotals, 0);
    EXPECT_EQ(game::ItemDataHandler::Instance().GetExpNum().GetDoubleValue(), exp);
    EXPECT_FALSE(eng::AppControl::IsQuitRequested());
}

TEST_F(DevToolButtonsTest, WithTheSwitchEachButtonReachesItsNeighbour) {
    ASSERT_TRUE(DevTools::SetEnabled(true));
    eng::GameObject* panel = AddPanel();
    for (const auto& button : kButtons) {
        SCOPED_TRACE(button[0]);
        // Emptied for each button, so the comparison below sees this button's call alone.
        services->calls.clear();
        eng::GameObject* tool = testutil::Child(*panel, button[0]);
        ASSERT_NE(tool, nullptr);
        ASSERT_TRUE(tool->activeInHierarchy());
        TouchAt(*tool);
        EXPECT_EQ(services->calls, (std::vector<std::string>{button[1]}));
    }
}

TEST_F(DevToolButtonsTest, TheRatingButtonMeetsEveryConditionSavesAndQuitsTwoSecondsLater) {
    ASSERT_TRUE(DevTools::SetEnabled(true));
    eng::GameObject* panel = AddPanel();
    const double exp = game::ItemDataHandler::Instance().GetExpNum().GetDoubleValue();
    TouchAt(*testutil::Child(*panel, "RatingUp"));
    // Experience is compared with its value before the touch, since the player need not start at
    // zero.
    EXPECT_EQ(game::ItemDataHandler::Instance().GetExpNum().GetDoubleValue(), exp + 9999);
    EXPECT_EQ(services->eventTotals, 9999);
    // The totals the main page owns, as a fresh start reads them back from the saved files.
    const int hotSells = game::HotSellDataHandler::Instance().GetHotSellTotalSuccTimes();
    // At least 9999, because the totals need not start at zero.
    EXPECT_GE(hotSells, 9999);
    EXPECT_GE(game::SchoolGuestDataHandler::Instance().GetSchoolGuestSuccTime(), 9999);
    EXPECT_GE(game::MascotDataHandler::Instance().GetMascotTotalSuccGenerateGuestNum(), 9999);
    EXPECT_GE(game::UserDataHandler::Instance().GetUserSeeTime(), 9999);
    // Together the two waits bracket the delay: after 1.8 seconds there is no quit yet, after 2.2
    // there is.
    Seconds(1.8f);
    EXPECT_FALSE(eng::AppControl::IsQuitRequested());
    Seconds(0.4f);
    EXPECT_TRUE(eng::AppControl::IsQuitRequested());
    // Saved before the quit: a fresh start reads the totals back.
    eng::Engine::Shutdown();
    // The registry is emptied, so the types have to be registered again before the boot. The
    // handler is then looked up afresh, and its total can only come from what was saved.
    eng::Registry::ResetAll();
    RegisterTypes();
    Boot();
    ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
    EXPECT_EQ(game::HotSellDataHandler::Instance().GetHotSellTotalSuccTimes(), hotSells);
}

TEST_F(DevToolButtonsTest, TheGuestCounterShowsTheSeenAndTheParkGuestsEverySecond) {
    ASSERT_TRUE(DevTools::SetEnabled(true));
    eng::GameObject* panel = AddPanel();
    eng::Text* text = testutil::Child(*panel, "GuestNum/Label")->GetComponent<eng::Text>();
    ASSERT_NE(text, nullptr);
    // Just over a second, so the first refresh of the label has happened.
    Seconds(1.1f);
    EXPECT_EQ(text->text, "可视人数:3，\n 当前人数:11");
    services->guests = {0, 12};
    Seconds(1);
    EXPECT_EQ(text->text, "可视人数:0，\n 当前人数:12");
}

TEST_F(DevToolButtonsTest, TheBubbleTapperTapsOnceASecondUntilStoppedAndOnlyWithTheSwitch) {
    eng::GameObject* host = eng::GameObject::Find("MainMgr");
    ASSERT_NE(host, nullptr);
    // Called with the switch still off: nothing may be attached to the host.
    game::AutoClickBubble::Init(*host);
    EXPECT_EQ(host->GetComponent<game::AutoClickBubble>(), nullptr) << "refused without the switch";

    ASSERT_TRUE(DevTools::SetEnabled(true));
    game::AutoClickBubble::Init(*host);
    ASSERT_NE(game::AutoClickBubble::instance, nullptr);
    // Taps fall at about 1, 2 and 3 seconds, so 3.1 seconds give three.
    Seconds(3.1f);
    EXPECT_EQ(services->calls, (std::vector<std::string>(3, "bubble")));
    game::AutoClickBubble::instance->Stop();
    // Without the stop, two more taps would arrive in this time.
    Seconds(2);
    EXPECT_EQ(services->calls.size(), 3u);
}

}  // namespace
