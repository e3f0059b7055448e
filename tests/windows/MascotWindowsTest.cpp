/*
 * Drives the shipped park through simulated frames and checks how a mascot out of chances gets
 * them back. Touches at the mascot's screen position wear its chances down to 0, and the next tap
 * either opens the refill window or raises a toast, depending on the refills and ads left today.
 * The tests then press the window's buttons and read the result from three places: the mascot's
 * click count, the saved refill count, and the mascot's link to the window's time text. Daily
 * counts have to be set before the tapping starts, because the window is filled in as it opens.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/config/GameConfig.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/StrUtil.h"
#include "game/park/camera/InputTargetCamera.h"
#include "game/park/zones/mascot/DeviceMascot.h"
#include "game/state/handlers/DailyCount.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/EveryDayStorageKey.h"
#include "game/state/handlers/MascotDataHandler.h"
#include "game/ui/mascot/DeviceMascotHandFlushWindow.h"
#include "game/ui/mascot/MascotRecoverWindow.h"
#include "tests/windows/WindowTestFixture.h"

namespace {

using game::DeviceMascot;
using game::DeviceMascotHandFlushWindow;

// The mascot's windows on the shipped park: the refill window a player meets by tapping a tired mascot, and the
// free-only variant.
class MascotWindowsTest : public windows_test::WindowTest {
protected:
    // Looked up on each call instead of being kept, since some tests run TearDown and SetUp again
    // halfway and an earlier pointer could be stale.
    DeviceMascot& Mascot() { return *DeviceMascot::instance; }

    // Writes the same daily count that GetRemainWatchAdTime reads back: set to 7, the window shows
    // "7/10", and one watched ad leaves 6.
    static void SetRefillsLeft(int left) {
        game::DailyCount::Set(game::EveryDayStorageKey::mascotRemainWatchAdTime, left);
    }
    // Puts the stored count of ads seen today at its configured maximum. Refills may still be
    // left, so the window opens, but with the greyed button in place of the ad button.
    static void UseUpTodaysAds() {
        game::EveryDayStorageDataHandler::Instance().SayData(game::EveryDayStorageKey::everyDaySeeAdMaxTime,
                                                             static_cast<float>(game::GameConfig::everyDaySeeAdMaxTime));
    }

    // Taps the mascot until it has no chance left, then once more, as a player does.
    void TapTheMascotUntilTired() {
        // The camera goes to the mascot first, and two frames pass so that the screen point worked
        // out in TapMascot uses the new view.
        game::InputTargetCamera::instance->SetPos(Mascot().transform().position());
        RunFrames(2);
        // Stops at the tap that opens the window. The limit of 12 ends the loop when no window
        // comes, as in the case without refills, and must stay above the mascot's number of
        // chances.
        for (int i = 0; i < 12 && Window() == nullptr; ++i) TapMascot();
        // Gives the window time to finish opening before a test taps its buttons.
        Seconds(0.6f);
    }
    void TapMascot() {
        const eng::Vector3 at = Mascot().transform().position();
        // Aims 0.7 units above the mascot's own position, then converts to pixels because touches
        // are given in screen coordinates.
        const eng::Vector3 screen = eng::Camera::main()->WorldToScreenPoint({at.x, at.y + 0.7f, 0});
        // Press and release fall in separate frames, so that the input code sees a whole tap; the
        // two frames after it let the reaction run.
        eng::Input::PressTouch(0, {screen.x, screen.y});
        RunFrames(1);
        eng::Input::ReleaseTouch(0, {screen.x, screen.y});
        RunFrames(2);
    }
    // Returns the first open refill window or null, which makes it double as the test for whether
    // one is open.
    static DeviceMascotHandFlushWindow* Window() {
        for (auto* w : eng::GameObject::FindObjectsOfType<DeviceMascotHandFlushWindow>()) return w;
        return nullptr;
    }
    // Looks at the whole parent chain, so a button under a hidden parent counts as not shown.
    static bool Shown(const eng::Ref<eng::Button>& b) { return b->gameObject().activeInHierarchy(); }
    static std::string Text(const std::string& key) { return game::LocalizationMgr::GetText(key); }
};

TEST_F(MascotWindowsTest, ATiredMascotOffersItsRefillWithTodaysCountsAndAnAdRefillsIt) {
    Seconds(12);  // the ads stand-in loads its first ads
    SetRefillsLeft(7);
    TapTheMascotUntilTired();
    EXPECT_EQ(Mascot().remainClickCount, 0);
    DeviceMascotHandFlushWindow* w = Window();
    ASSERT_NE(w, nullptr) << "a tap with no chance left and refills left opens the window";
    EXPECT_EQ(w->numTxt->text, "7/10");
    // The expected sentence is built from the localised text, so the test fixes the numbers and
    // not the wording.
    EXPECT_EQ(w->recoverMessageTxt->text,
              game::StrUtil::ReplacePlaceHolders(Text("UI_Mascot_RecoverRate"), {"2.5", "5"}));
    EXPECT_EQ(w->desc->text, game::StrUtil::ReplacePlaceHolders(Text("UI_Mascot_Desc2"), {"30"}));
    EXPECT_TRUE(Shown(w->confimBtn));
    EXPECT_FALSE(Shown(w->notConfimBtn));
    EXPECT_FALSE(Shown(w->freeBtn));
    // The mascot's count-down runs in the window.
    EXPECT_EQ(w->timeTxt->text, Mascot().GetTimeText());
    Seconds(2);
    // Compared again after two seconds: a text written once at opening would have fallen behind
    // the mascot's own by now.
    EXPECT_EQ(w->timeTxt->text, Mascot().GetTimeText());
    // Shows that the count-down was still running, so the match above was not between two finished
    // timers.
    EXPECT_NE(Mascot().GetTimeText(), "00:00");

    ASSERT_TRUE(TapOn(*w, "Body/ConfimBtn"));
    TapOn(*w, "Body/ConfimBtn");  // a second tap while the ad plays changes nothing
    Seconds(5);
    // The window is looked up afresh, because w may point to a destroyed object once the ad has
    // paid out.
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Mascot().remainClickCount, game::GameConfig::mascotProtectedAdRecoverClickTime);
    // One refill used, 7 - 1 = 6, although the button was tapped twice.
    EXPECT_EQ(game::MascotDataHandler::Instance().GetRemainWatchAdTime(), 6);
    EXPECT_EQ(Mascot().windowTimeTxt.Get(), nullptr);
}

TEST_F(MascotWindowsTest, WithoutAdsTodayOrRefillsTheMascotToasts) {
    struct Case {
        const char* name;
        int refills;
        bool adsUsedUp;
        bool windowOpens;
        const char* toastKey;  // after the tap on the window's greyed button, or on the mascot
    };
    // With ads used up but 4 refills left, the window opens and its greyed button gives the toast.
    // With 0 refills no window opens, and the toast comes from tapping the mascot itself.
    for (const Case& c : {Case{"no ads today", 4, true, true, "showToast_NoTotalAdTimesToday"},
                          Case{"no refills", 0, false, false, DeviceMascot::kNoAdToastKey}}) {
        // The framework has already run SetUp once, so each case first takes that park down and
        // starts a fresh one. The last case is cleaned up by the framework's own TearDown.
        TearDown();
        SetUp();
        SetRefillsLeft(c.refills);
        if (c.adsUsedUp) UseUpTodaysAds();
        TapTheMascotUntilTired();
        DeviceMascotHandFlushWindow* w = Window();
        // Comparing with the expected flag also catches a window that opens when it should not.
        ASSERT_EQ(w != nullptr, c.windowOpens) << c.name;
        if (w) {
            EXPECT_FALSE(Shown(w->confimBtn)) << c.name;
            EXPECT_FALSE(w->numTxt->gameObject().activeInHierarchy()) << c.name;
            ASSERT_TRUE(Shown(w->notConfimBtn)) << c.name;
            ASSERT_TRUE(TapOn(*w, "Body/NotConfimBtn"));
            RunFrames(3);
        }
        const auto toasts = Toasts();
        ASSERT_FALSE(toasts.empty()) << c.name;
        // The last toast is compared because the repeated taps on a tired mascot can raise
        // several.
        EXPECT_EQ(toasts.back(), Text(c.toastKey)) << c.name;
        EXPECT_EQ(Mascot().remainClickCount, 0) << c.name;
    }
}

TEST_F(MascotWindowsTest, HoweverTheWindowClosesTheMascotStopsWritingIntoIt) {
    for (const char* closer : {"Body/CloseBtn", "BgMask"}) {
        TearDown();
        SetUp();
        SetRefillsLeft(3);
        TapTheMascotUntilTired();
        DeviceMascotHandFlushWindow* w = Window();
        ASSERT_NE(w, nullptr) << closer;
        // The link must exist before closing, otherwise finding it null afterwards would prove
        // nothing.
        ASSERT_EQ(Mascot().windowTimeTxt.Get(), w->timeTxt.Get());
        if (std::string(closer) == "BgMask")
            w->OnCloseMaskBtn();  // the close mask's own path, which skips the close button's handler
        else
            ASSERT_TRUE(TapOn(*w, closer));
        Seconds(0.5f);
        EXPECT_EQ(Window(), nullptr) << closer;
        EXPECT_EQ(Mascot().windowTimeTxt.Get(), nullptr) << closer;
        EXPECT_EQ(Mascot().remainClickCount, 0) << closer;
        // Closing gives no chances and costs no refill: 3 stays 3.
        EXPECT_EQ(game::MascotDataHandler::Instance().GetRemainWatchAdTime(), 3) << closer;
    }
}

TEST_F(MascotWindowsTest, FreeButtonsRefillWithoutUsingTodaysRefills) {
    SetRefillsLeft(5);
    // The tutorial's swap on the refill window.
    TapTheMascotUntilTired();
    DeviceMascotHandFlushWindow* w = Window();
    ASSERT_NE(w, nullptr);
    w->HideAdBtnAndShowFreeBtn();
    EXPECT_FALSE(Shown(w->confimBtn));
    EXPECT_TRUE(Shown(w->freeBtn));
    // The tutorial has to be handed the very button that is on screen.
    ASSERT_EQ(w->GetFreeBtnForTutorial(), w->freeBtn.Get());
    ASSERT_TRUE(TapOn(*w, "Body/FreeBtn"));
    Seconds(0.5f);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Mascot().remainClickCount, game::GameConfig::mascotProtectedAdRecoverClickTime);
    // The free button restores the same number of chances as an ad, yet the 5 refills stay
    // untouched.
    EXPECT_EQ(game::MascotDataHandler::Instance().GetRemainWatchAdTime(), 5);

    // The free-only variant.
    Mascot().SetRemainClickChanceForTutorial(0);
    // The chances were put back to 0 just before, so the full count checked below must come from
    // this window and not from the refill above.
    auto* recover = Open<game::MascotRecoverWindow>("MascotRecoverWindow");
    ASSERT_NE(recover, nullptr);
    ASSERT_EQ(recover->GetFreeBtnForTutorial(), recover->freeBtn.Get());
    ASSERT_TRUE(TapOn(*recover, "Body/FreeBtn"));
    Seconds(0.5f);
    EXPECT_TRUE(eng::GameObject::FindObjectsOfType<game::MascotRecoverWindow>().empty());
    EXPECT_EQ(Mascot().remainClickCount, game::GameConfig::mascotProtectedAdRecoverClickTime);
    EXPECT_EQ(game::MascotDataHandler::Instance().GetRemainWatchAdTime(), 5);
}

}  // namespace
