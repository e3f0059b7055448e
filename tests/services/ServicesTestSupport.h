#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/bridge/RewardedAds.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/services/FireBaseAnalysisMgr.h"
#include "game/services/SdkMgr.h"
#include "state/StateTestSupport.h"

namespace services_test {

// A started game state (fixture tables, fake wall clock) with the publisher SDK and the analytics sink
// recording, and the ads stand-in timed on the simulated clock, so the SDK's callbacks (still on its worker
// thread) land in the frame their time is due.
class ServicesTest : public state_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        Start();
        Record();
    }

    void Record() {
        game::SdkMgr::Instance().PreInit();
        game::FireBaseAnalysisMgr::Instance().recordEvents = true;
        eng::RewardedAds::Instance().FollowClock(eng::Time::unscaledTime);
        eng::Engine::AddHook(eng::FramePhase::Input,
                             [] { eng::RewardedAds::Instance().AdvanceClock(eng::Time::unscaledTime); });
    }

    // The event names the sink was given, in order.
    static std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& e : game::FireBaseAnalysisMgr::Instance().events) names.push_back(e.first);
        return names;
    }
    static void ClearEvents() { game::FireBaseAnalysisMgr::Instance().events.clear(); }
    static int CountEvent(const std::string& name) {
        const auto names = Events();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    // Frames of a quarter second until `done` holds, at most `seconds` of game time; whether it held.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float run = 0; run < seconds; run += kFrame) {
            if (done()) return true;
            eng::Engine::RunFrame(kFrame);
        }
        return done();
    }
};

}  // namespace services_test
