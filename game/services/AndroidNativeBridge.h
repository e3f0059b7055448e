#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/bridge/JavaCall.h"
#include "engine/bridge/JavaClass.h"

namespace game {

// The static calls of the publisher SDK's Java class. The handle is made once by Init; a call before that is
// refused with an error line instead of reaching a class that was never opened.
class AndroidNativeBridge {
public:
    static constexpr const char* kSdkClassName = "com.pelrun.tobraskel.vemrasdk.VemraSdkMgr";

    static AndroidNativeBridge& Instance();

    // Opens the handle and makes the calls of the fixed-name analytics events.
    void Init();
    bool IsInit() const { return handle_.has_value(); }

    bool IsVemraSdkInitComplete();
    void InitSdkWhenGameIsReady();
    void VemraSdkReportLoadComplete();
    void VemraSdkReportEnterGame();
    void VemraSdkReportRegisterComplete();
    void VemraSdkReportStartTutorial();
    void VemraSdkReportCompleteTutorial(int tutorialId, const std::string& tutorialName);
    void VemraSdkReportRetained(int day);
    void ReportUserWhenEnterGame(const std::string& userId, int level, int coins);
    void ReportUserWhenUpgrade(const std::string& userId, int level, int coins);
    void LogEvent(const std::string& eventName);
    bool HasUserCenter();
    void ShowUserCenter();

private:
    // The handle, or null after an error line when Init has not run.
    const eng::JavaClass* Handle(const std::string& method) const;
    // Logs the method's name and makes the call.
    void ReportByName(const std::string& method);
    // The kept call that logs this event, made on its first use (at Init for the fixed names); past the limit of
    // kept calls a name gets a call made for the moment.
    const eng::JavaCall& LogEventCall(const std::string& eventName);

    struct KeptCall {
        std::string eventName;
        eng::JavaCall call;
    };
    static constexpr size_t kMaxKeptEventCalls = 160;

    std::optional<eng::JavaClass> handle_;
    std::vector<KeptCall> logEventCalls_;
    eng::JavaCall momentCall_;
};

}  // namespace game
