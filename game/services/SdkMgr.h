#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/events/EventTypes.h"

namespace eng {
class Transform;
}

namespace game {

class IntervalTimer;

// The game's door to the publisher SDK: the start-up handshake, the user and progress reports, the user centre
// and the analytics sink's last step. The SDK never calls back; its readiness is polled. While `recordCalls` is
// on (tests switch it on), every call that goes to the SDK is also recorded in `calls` as its method name and
// arguments ("VemraSdkReportRetained 2"); otherwise nothing is kept, so a long run does not grow.
class SdkMgr {
public:
    using Action = std::function<void()>;
    static constexpr float kReadyPollSeconds = 0.5f;

    bool recordCalls = false;
    std::vector<std::string> calls;
    StringEvent nativeCallBackEvent;

    static SdkMgr& Instance();

    // Opens the SDK class; before anything else goes through the bridge.
    void PreInit();
    // The callback receiver, rewarded ads and the analytics sinks.
    // `host` keeps the SDK's callback receiver (the boot object).
    void CommonInit(eng::Transform* host);
    void InitSdkWhenGameIsReady();
    // Polls every 0.5 s of scaled time until the SDK reports ready, then runs loginComplete once.
    void GameInitCompleteAndWaitingNativeSdkInitComplete(Action loginComplete);
    bool IsWaitingForSdk() const { return timer_ != nullptr; }

    bool HasUserCenter();
    void ShowUserCenter();
    // User id, park rating level and owned coins (saturated to a 32-bit whole number).
    void ReportUserDataWhenEnterGame();
    void ReportUserDataWhenUpgrade();
    void VemraSdkReportRegisterComplete();
    void VemraSdkReportLoadComplete();
    void VemraSdkReportEnterGame();
    void VemraSdkReportStartTutorial();
    void VemraSdkReportCompleteTutorial(int tutorialId, const std::string& tutorialName);
    void VemraSdkReportRetained(int day);
    void LogEvent(const std::string& eventName);
    void OnNativeCallBack(const std::string& message);
    void OnApplicationPause(bool paused);

private:
    void Record(const std::string& call) {
        if (recordCalls) calls.push_back(call);
    }
    void OnReadyPoll();
    struct UserReport {
        std::string userId;
        int level = 0;
        int coins = 0;
    };
    static UserReport GatherUserReport();

    Action nativeSdkInitCompleteHandler;
    std::shared_ptr<IntervalTimer> timer_;
};

}  // namespace game
