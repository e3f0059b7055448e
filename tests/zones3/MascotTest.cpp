/*
 * Taps the mascot through its click handler and reads back its chance counter, countdown text and
 * animation, with counters in place of the real guest calls and reports. A tap uses a chance, and
 * each chance up to the maximum adds 30 seconds of cooldown; the chances come back in steps and
 * not singly. RunGameSeconds moves the timers on. The last two tests go further round: one saves
 * and restarts the whole engine, the other sends a real touch through camera and input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/park/camera/InputTargetCamera.h"
#include "game/park/zones/mascot/DeviceMascot.h"
#include "game/park/zones/mascot/MascotServices.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/EveryDayStorageKey.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/rules/GamePropertyMgr.h"
#include "tests/zones3/ServiceZoneFixture.h"

namespace {

class MascotTest : public zones3test::ServiceZoneTest {
protected:
    // The park, with the mascot's calls and reports counted (start-up wires its own).
    void BootPark() {
        // Has to come first: start-up installs its own services and would replace the counters.
        ServiceZoneTest::BootPark();
        game::MascotServices::Install({[this] { ++guestsCalled; }, [this] { ++reports; }});
    }
    void TearDown() override {
        // These functions capture the fixture too and must not outlive it.
        game::MascotServices::Install({});
        ServiceZoneTest::TearDown();
    }
    game::DeviceMascot& Mascot() { return *game::DeviceMascot::instance; }
    std::string Count() { return Mascot().guestNumText->text; }
    std::string Time() { return Mascot().recoverTimeText->text; }
    std::string Anim() {
        // Track 0 may have nothing playing, which reads as an empty name.
        auto entry = Mascot().skeAnim->animationState()->GetCurrent(0);
        return entry ? entry->animationName() : "";
    }
    void Tap(int n) {
        for (int i = 0; i < n; ++i) Mascot().OnClick();
    }
    // The maximum the mascot would read from a device upgrade, applied as its next start does.
    void SetMaximum(int max) {
        auto* item = game::GamePropertyMgr::Instance().GetPropertyItem(game::parkObjIdEnum::Mascot,
                                                                       game::PropertyIdEnum::MascotMaxClickCount);
        ASSERT_NE(item, nullptr);
        item->value = max;
        // Init reads the property again; without it the mascot would keep the old maximum.
        Mascot().Init();
    }

    bool ToastShown() {
        const std::string text = game::LocalizationMgr::GetText(game::DeviceMascot::kNoAdToastKey);
        // The toast is looked up by its localised text among the texts of the scene, so it is
        // found wherever it hangs.
        for (auto* shown : eng::GameObject::FindObjectsOfType<eng::Text>())
            if (shown->text == text) return true;
        return false;
    }

    int guestsCalled = 0;
    int reports = 0;
};

TEST_F(MascotTest, OnlyTheFirstCooldownCountsDownAndChancesComeBackAtMultiplesOfFive) {
    BootPark();
    ASSERT_NE(game::DeviceMascot::instance, nullptr);
    EXPECT_EQ(Count(), "10/10");
    EXPECT_EQ(Time(), "00:00");
    const int savedBefore = game::GamePlayDataHandler::Instance().Storage().mascotTotalSuccGenerateGuestNum;
    int taps = 0;
    game::EventMgr::Instance().clickMascotToGenGuest.AddListener(
        eng::Delegate<>::Lambda(&Mascot(), "test", [&taps] { ++taps; }));
    Tap(10);
    EXPECT_EQ(Count(), "0/10");
    EXPECT_EQ(Anim(), "3");
    EXPECT_EQ(guestsCalled, 10);
    EXPECT_EQ(reports, 10);
    EXPECT_EQ(taps, 10);
    EXPECT_EQ(game::GamePlayDataHandler::Instance().Storage().mascotTotalSuccGenerateGuestNum, savedBefore + 10);
    // Ten cooldowns queue up as 10 * 30 = 300 seconds.
    EXPECT_EQ(Time(), "05:00");
    // The extra half second makes sure the 150th one-second tick has fired. Five cooldowns are
    // then over, so five chances return together and 150 seconds remain.
    RunGameSeconds(150.5);
    EXPECT_EQ(Count(), "5/10");
    EXPECT_EQ(Time(), "02:30");
    EXPECT_EQ(Anim(), "1");
    RunGameSeconds(150);
    EXPECT_EQ(Count(), "10/10");
    EXPECT_EQ(Time(), "00:00");
}

TEST_F(MascotTest, TheMaximumIsAReturnPointToo) {
    BootPark();
    SetMaximum(11);
    EXPECT_EQ(Count(), "11/11");
    Tap(11);
    // Eleven cooldowns make 330 seconds. Chances return at 5 and at 10, and the last one after 30
    // more seconds, though 11 is no multiple of five.
    EXPECT_EQ(Time(), "05:30");
    RunGameSeconds(150.5);
    EXPECT_EQ(Count(), "5/11");
    RunGameSeconds(150);
    EXPECT_EQ(Count(), "10/11");
    EXPECT_EQ(Time(), "00:30");
    RunGameSeconds(30);
    EXPECT_EQ(Count(), "11/11");
    EXPECT_EQ(Time(), "00:00");
}

TEST_F(MascotTest, AnAdRefillGivesThirtyChancesAndThoseAboveTheMaximumCostNoCooldown) {
    BootPark();
    Tap(3);
    game::EventMgr::Instance().watchAdToRecoverMascot.Invoke();
    // The refill sets the count to 30 instead of adding to the 7 left, and drops the three
    // cooldowns already running.
    EXPECT_EQ(Count(), "30/10");
    EXPECT_EQ(Time(), "00:00");
    Tap(20);
    EXPECT_EQ(Count(), "10/10");
    EXPECT_EQ(Time(), "00:00");
    // Twenty taps only used chances above the maximum; the next one goes from 10 to 9 and starts
    // the first cooldown.
    EXPECT_TRUE(Mascot()._cdTimeRecorders.empty());
    Tap(1);
    EXPECT_EQ(Count(), "9/10");
    EXPECT_EQ(Time(), "00:30");
}

TEST_F(MascotTest, WithoutChancesATapAsksForTheRefillWindowOrShowsTheToastAndNothingElse) {
    for (const float adsLeft : {3.f, 0.f}) {
        SCOPED_TRACE(adsLeft);
        BootPark();
        game::EveryDayStorageDataHandler::Instance().SayData(game::EveryDayStorageKey::mascotRemainWatchAdTime,
                                                             adsLeft);
        Tap(10);
        // Compared with a noted value rather than 10, because guestsCalled is not reset between
        // the two passes.
        const int called = guestsCalled;
        const auto cds = Mascot()._cdTimeRecorders.size();
        // Cleared so that the window's key can only be found if this tap caused it.
        logs.lines.clear();
        Tap(1);
        RunFrames(5);
        EXPECT_EQ(guestsCalled, called);
        EXPECT_EQ(Mascot()._cdTimeRecorders.size(), cds);
        EXPECT_EQ(Count(), "0/10");
        EXPECT_EQ(logs.Contains(game::WindowPrefabKeyEnum::deviceMascotHandFlushWindow), adsLeft > 0);
        EXPECT_EQ(ToastShown(), adsLeft == 0);
        TearDown();
        // Each pass needs a fresh boot. The SetUp after the final pass pairs with the TearDown
        // that the test framework still calls.
        SetUp();
    }
}

TEST_F(MascotTest, ChancesAndCooldownsSurviveAFullSaveAndARestart) {
    BootPark();
    Tap(3);
    RunGameSeconds(18.2);
    EXPECT_EQ(Count(), "7/10");
    // Three taps queue 90 seconds, and 18 ticks leave 72.
    EXPECT_EQ(Time(), "01:12");
    game::MainDataHandler::SaveLocalData();
    eng::Engine::Shutdown();
    eng::Registry::ResetAll();
    RegisterTypes();
    // Boot is used rather than BootPark, which would write to the save before loading; the restart
    // has to read what was saved above. The engine is shut down and its registry emptied first, so
    // the types need registering again.
    Boot();
    ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
    RunFrames(3);
    EXPECT_EQ(Count(), "7/10");
    EXPECT_EQ(Time(), "01:12");
}

TEST_F(MascotTest, AFingerOnTheMascotInTheBootedParkCallsAGuest) {
    BootPark();
    game::InputTargetCamera* camera = game::InputTargetCamera::instance;
    ASSERT_NE(camera, nullptr);
    const eng::Vector3 mascot = Mascot().transform().position();
    camera->transform().SetPosition({mascot.x, mascot.y + 1, -10});
    RunFrames(2);
    // Worked out only after the camera has settled, as the screen point depends on its position.
    // The touch lands 0.7 above the mascot's origin.
    const eng::Vector3 screen = camera->mainCamera->WorldToScreenPoint({mascot.x, mascot.y + 0.7f, 0});
    eng::Input::PressTouch(0, {screen.x, screen.y});
    // Press and release fall in different frames, so the input sees a finger go down and then
    // lift.
    RunFrames(1);
    eng::Input::ReleaseTouch(0, {screen.x, screen.y});
    RunFrames(3);
    EXPECT_EQ(Count(), "9/10");
    EXPECT_EQ(guestsCalled, 1);
}

}  // namespace
