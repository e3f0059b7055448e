#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/bridge/JavaBridge.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/core/time/TimeMgr.h"
#include "game/services/AndroidNativeBridge.h"
#include "game/services/SdkMgr.h"

namespace {

using game::SdkMgr;

// Answers "IsInitComplete" from a script and "HasUserCenter" with true; keeps every method name.
struct ScriptedSdk : eng::JavaStandIn {
    // Entry n - 1 answers poll n; polls past the end of the list are answered with false, so an
    // empty list means never ready.
    std::vector<bool> readyAnswers;
    std::vector<std::string> methods;
    eng::JavaValue CallStatic(const eng::JavaCall& call) override {
        methods.push_back(call.method);
        if (call.method == "HasUserCenter") return true;
        if (call.method != "IsInitComplete") return {};
        // The current call is already in methods, so polls is at least 1 and the index polls - 1
        // cannot wrap below zero. With {false, false, false, true} the fourth poll reads index 3.
        const size_t polls = std::count(methods.begin(), methods.end(), "IsInitComplete");
        return polls <= readyAnswers.size() && readyAnswers[polls - 1];
    }
};

class SdkMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetOutputEnabled(false);
        eng::Engine::Init();
        eng::GameObject::Create("TimeMgr")->AddComponent<game::TimeMgr>();
        sdk_ = std::make_shared<ScriptedSdk>();
        // sdk_ keeps a second reference to the registered object, so a test can change its script
        // and read its record while the bridge uses it.
        eng::JavaBridge::Instance().Register(game::AndroidNativeBridge::kSdkClassName, sdk_);
        SdkMgr::Instance().recordCalls = true;
    }
    void TearDown() override {
        eng::Engine::Shutdown();
        eng::Registry::ResetAll();
    }

    std::shared_ptr<ScriptedSdk> sdk_;
};

TEST_F(SdkMgrTest, TheReadyActionRunsOnceAtTheFirstTrueAnswerAndThePollingStops) {
    sdk_->readyAnswers = {false, false, false, true};
    SdkMgr::Instance().PreInit();
    int ran = 0;
    int ranAtPoll = 0;
    SdkMgr::Instance().GameInitCompleteAndWaitingNativeSdkInitComplete([&] {
        ++ran;
        // The poll is recorded before it is answered, so the count taken here includes the poll
        // that answered true.
        ranAtPoll = static_cast<int>(std::count(sdk_->methods.begin(), sdk_->methods.end(), "IsInitComplete"));
    });
    EXPECT_TRUE(SdkMgr::Instance().IsWaitingForSdk());
    for (int frame = 0; frame < 45 * 4; ++frame) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);

    EXPECT_EQ(ran, 1);
    EXPECT_EQ(ranAtPoll, 4);
    EXPECT_FALSE(SdkMgr::Instance().IsWaitingForSdk());
    // Still 4 after the 180 frames: no poll followed the true answer.
    EXPECT_EQ(std::count(sdk_->methods.begin(), sdk_->methods.end(), "IsInitComplete"), 4);
}

TEST_F(SdkMgrTest, CallsBeforeTheClassIsOpenedAreRefusedWithAnErrorExceptTheUserCentreOnItsOwnHandle) {
    std::vector<std::string> errors;
    int token = eng::Log::AddListener([&](const std::string& text, const std::string&, eng::LogLevel level) {
        if (level == eng::LogLevel::Error) errors.push_back(text);
    });
    SdkMgr::Instance().VemraSdkReportLoadComplete();
    EXPECT_TRUE(SdkMgr::Instance().HasUserCenter());
    SdkMgr::Instance().PreInit();
    SdkMgr::Instance().VemraSdkReportCompleteTutorial(3, "Newer3");
    SdkMgr::Instance().LogEvent("Plot_1");
    // The listener writes to the local errors vector, so it has to be gone before the test
    // returns.
    eng::Log::RemoveListener(token);

    EXPECT_EQ(sdk_->methods, (std::vector<std::string>{"HasUserCenter", "VemraSdkReportCompleteTutorial", "LogEvent"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("VemraSdkReportLoadComplete"), std::string::npos);
    EXPECT_EQ(SdkMgr::Instance().calls,
              (std::vector<std::string>{"VemraSdkReportLoadComplete", "HasUserCenter",
                                        "VemraSdkReportCompleteTutorial 3 Newer3", "LogEvent Plot_1"}));
}

}  // namespace
