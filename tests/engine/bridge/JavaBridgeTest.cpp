#include <gtest/gtest.h>

#include "engine/bridge/JavaClass.h"
#include "engine/bridge/VemraSdkStandIn.h"
#include "engine/core/Log.h"

namespace {

const char* kSdk = eng::VemraSdkStandIn::kClassName;

std::shared_ptr<eng::VemraSdkStandIn> SdkStandIn() {
    return eng::JavaBridge::Instance().Find<eng::VemraSdkStandIn>(kSdk);
}

TEST(JavaBridge, PublisherStandInRecordsCallsInOrderWithArguments) {
    eng::Log::SetOutputEnabled(false);
    std::vector<std::string> warnings;
    // The listener holds the local vector by reference, so it has to be removed before the test
    // returns.
    int token = eng::Log::AddListener([&](const std::string& text, const std::string&, eng::LogLevel level) {
        if (level == eng::LogLevel::Warning) warnings.push_back(text);
    });
    eng::JavaClass sdk(kSdk);
    sdk.CallStatic("VemraSdkReportLoadComplete");
    // A std::string and a literal are recorded alike, as text; numbers given as text stay text.
    sdk.CallStatic("ReportUserWhenEnterGame", std::string("123"), "4", "2147483647");
    sdk.CallStatic("VemraSdkReportCompleteTutorial", 3, "Newer1");
    sdk.CallStatic("VemraSdkReportRetained", 2);
    // An unknown method is still recorded with the others, and its warning names the arguments
    // too.
    sdk.CallStatic("ReportRetained", 3);
    eng::Log::RemoveListener(token);

    ASSERT_NE(SdkStandIn(), nullptr);
    std::vector<eng::JavaCall> expected = {
        {"VemraSdkReportLoadComplete", {}},
        {"ReportUserWhenEnterGame", {"123", "4", "2147483647"}},
        {"VemraSdkReportCompleteTutorial", {3, "Newer1"}},
        {"VemraSdkReportRetained", {2}},
        {"ReportRetained", {3}},
    };
    EXPECT_EQ(SdkStandIn()->Calls(), expected);
    ASSERT_EQ(warnings.size(), 1u) << "only the misspelt method warns";
    EXPECT_NE(warnings[0].find("ReportRetained(3)"), std::string::npos);
}

TEST(JavaBridge, ReadinessFollowsTheInitRequestAfterTheDelayOnTheInjectedClock) {
    eng::Log::SetOutputEnabled(false);
    double now = 100;
    SdkStandIn()->SetClock([&] { return now; });
    SdkStandIn()->SetReadyDelay(1.5);
    eng::JavaClass sdk(kSdk);

    EXPECT_FALSE(sdk.CallStatic<bool>("IsInitComplete")) << "ready before being asked to initialise";
    sdk.CallStatic("InitSdkWhenGameIsReady");
    now += 1.0;
    EXPECT_FALSE(sdk.CallStatic<bool>("IsInitComplete"));
    now += 0.5;
    EXPECT_TRUE(sdk.CallStatic<bool>("IsInitComplete"));
}

TEST(JavaBridge, UserCentreAnswerComesFromTheSetting) {
    eng::Log::SetOutputEnabled(false);
    eng::JavaClass sdk(kSdk);
    EXPECT_FALSE(sdk.CallStatic<bool>("HasUserCenter"));
    SdkStandIn()->SetHasUserCenter(true);
    EXPECT_TRUE(sdk.CallStatic<bool>("HasUserCenter"));
}

// Answers 7 to Count and a string to everything else, which supplies the answer of the wrong kind.
struct FakeSdk : eng::JavaStandIn {
    std::vector<eng::JavaCall> calls;
    eng::JavaValue CallStatic(const eng::JavaCall& call) override {
        calls.push_back(call);
        if (call.method == "Count") return 7;
        return "text";
    }
};

TEST(JavaBridge, FakesReplaceStandInsAndWrongOrMissingAnswersGiveDefaults) {
    eng::Log::SetOutputEnabled(false);
    std::vector<std::string> warnings;
    int token = eng::Log::AddListener([&](const std::string& text, const std::string&, eng::LogLevel level) {
        if (level == eng::LogLevel::Warning) warnings.push_back(text);
    });
    auto fake = std::make_shared<FakeSdk>();
    eng::JavaBridge::Instance().Register(kSdk, fake);
    eng::JavaClass sdk(kSdk);
    EXPECT_EQ(sdk.CallStatic<int>("Count"), 7);
    EXPECT_FALSE(sdk.CallStatic<bool>("IsInitComplete"));  // answered a string
    // Nothing is registered under this name, so the int default comes back and the fake sees only
    // two calls. The wrong kind and the missing class each add one warning.
    EXPECT_EQ(eng::JavaClass("com.example.Missing").CallStatic<int>("Anything", 1), 0);
    eng::Log::RemoveListener(token);

    ASSERT_EQ(fake->calls.size(), 2u);
    EXPECT_EQ(fake->calls[1].method, "IsInitComplete");
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[1].find("com.example.Missing"), std::string::npos);
}

}  // namespace
