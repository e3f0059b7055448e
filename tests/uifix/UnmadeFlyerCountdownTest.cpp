/*
 * Plays a money airplane start that is accepted but yields no flyer, and checks that its countdown
 * stays hidden throughout. The fixture takes the flyer's template away around the boot and
 * collects the log lines; the test then fills the gather bubble, taps it and asks CountdownOut
 * right after the tap, a frame later and over the next three seconds. The case runs once per
 * language, each run ending in a picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "game/features/events/AirplaneBubbleDataHandler.h"
#include "game/features/events/AirplaneBubbleMgr.h"
#include "game/features/events/AirplaneGiveMoneyEventMgr.h"
#include "game/ui/AirplaneButton.h"
#include "game/ui/AirplaneGatherButton.h"
#include "game/ui/DynamicBubbleVessel.h"
#include "tests/events2/BootedEventsTest.h"
#include "tests/tutorial/MissingAssets.h"

namespace uifix_test {
namespace {

struct Case {
    game::LanguageEnum language;
    const char* name;
};

// The money airplane's template is missing from this install, so an accepted start makes no flyer.
class UnmadeFlyerCountdownTest : public events2_test::BootedEventsTest, public ::testing::WithParamInterface<Case> {
protected:
    // Held in an optional so that the template is missing only from this hook until the reset in
    // TearDown, not for the whole life of the fixture object.
    void BeforeBoot() override { missing.emplace(std::vector<std::string>{"Gizmos/Airplane.prefab"}); }
    void SetUp() override {
        BootedEventsTest::SetUp();
        SetLanguage(GetParam().language);
        // Added after the base SetUp, so lines logged during that are not collected. The lambda
        // writes into this fixture, which is why its token is kept and the listener taken off in
        // TearDown.
        logToken = eng::Log::AddListener(
            [this](const std::string& text, const std::string&, eng::LogLevel) { logLines.push_back(text); });
    }
    void TearDown() override {
        eng::Log::RemoveListener(logToken);
        BootedEventsTest::TearDown();
        missing.reset();
    }
    static game::AirplaneButton& Countdown() { return *game::AirplaneButton::instance; }
    // True at any one of three signs: the button is counting, its body has left x 0, or one of the
    // four column slots is held for it. Together they also catch a countdown that is only half
    // out, such as one that has taken a slot but not moved yet.
    static bool CountdownOut() {
        game::AirplaneButton& countdown = Countdown();
        bool slotHeld = false;
        for (int slot = 0; slot < 4; ++slot)
            slotHeld |= game::DynamicBubbleVessel::instance->PlaceHolder(slot) == game::DynamicBubbleType::AirplaneButton;
        return countdown.IsCounting() || countdown.body->anchoredPosition().x != 0 || slotHeld;
    }

    // Compares whole lines, so a message with anything before or after the text does not match.
    bool Logged(const std::string& line) const {
        return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
    }

    std::optional<tutorial_test::MissingAssets> missing;
    std::vector<std::string> logLines;
    int logToken = 0;
};

// The player fills the airplane gather bubble and taps it: the start is accepted, but with no flyer in the park the
// side column shows no countdown at any moment (it would count a flight nobody can tap or look at).
TEST_P(UnmadeFlyerCountdownTest, AStartWhoseFlyerIsNotMadeShowsNoCountdown) {
    ASSERT_NE(game::AirplaneButton::instance, nullptr);
    ASSERT_NE(game::AirplaneGatherButton::instance, nullptr);
    const int target = game::AirplaneBubbleMgr::Instance().GetCurLevelConfig()->bubbleNum;
    for (int i = 0; i < target; ++i) game::AirplaneBubbleMgr::Instance().ClickAirplaneBubble({0, 0});
    Seconds(1);
    const int startsBefore = game::AirplaneBubbleDataHandler::Instance().GetAirplaneTotalSuccStartTimes();
    ASSERT_TRUE(TapUi(game::AirplaneGatherButton::instance->btn->gameObject(), ""));
    // Guards the checks below: had the start been refused, a missing countdown would prove
    // nothing.
    ASSERT_EQ(game::AirplaneBubbleDataHandler::Instance().GetAirplaneTotalSuccStartTimes(), startsBefore + 1)
        << "the full bubble's tap starts the event";
    EXPECT_FALSE(CountdownOut()) << "right after the tap";
    Frame();
    EXPECT_TRUE(Logged("airplane: the flyer could not be made"));
    EXPECT_EQ(game::AirplaneGiveMoneyEventMgr::instance->CurAirplane(), nullptr);
    EXPECT_FALSE(CountdownOut()) << "once the flyer is known not to come";
    // Samples every half second, the last (i = 5) at 3 s, for a countdown that comes out late.
    for (int i = 0; i < 6; ++i) {
        Seconds(0.5f);
        EXPECT_FALSE(CountdownOut()) << "after " << (i + 1) * 0.5f << " s";
    }
    eng::Graphics::SetHoldFrames(false);
    Frame();
    Shot(std::string("unmade-flyer-") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Languages, UnmadeFlyerCountdownTest,
                         ::testing::Values(Case{game::LanguageEnum::cn, "cn"}, Case{game::LanguageEnum::en, "en"}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uifix_test
