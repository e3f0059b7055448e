/*
 * Forwards game calls to static methods of one Java class through a handle that Init opens. Each
 * of them asks Handle for it first and skips the Java call when it gets null, so the yes/no
 * queries answer false in that case. LogEvent differs from the other reports: it reuses prepared
 * calls from a list that Init fills with the fixed event names and that later names extend up to a
 * limit.
 */
#include "game/services/AndroidNativeBridge.h"

#include "engine/bridge/JavaBridge.h"
#include "engine/core/Singleton.h"
#include "game/core/util/LogUtil.h"
#include "game/services/AnalysisEventNames.h"

namespace game {

AndroidNativeBridge& AndroidNativeBridge::Instance() {
    return eng::SingletonInstance<AndroidNativeBridge>();
}

void AndroidNativeBridge::Init() {
    // A repeated Init keeps the handle that is already open and the event calls already prepared.
    if (!handle_) handle_.emplace(kSdkClassName);
    // Reserving the full limit up front means push_back never moves the elements, so references
    // returned by LogEventCall stay valid while more names are added.
    logEventCalls_.reserve(kMaxKeptEventCalls);
    for (const char* eventName : AnalysisEventNames::all) LogEventCall(eventName);
}

const eng::JavaClass* AndroidNativeBridge::Handle(const std::string& method) const {
    if (!handle_) LogUtil::LogErr("publisher sdk not opened, " + method + " dropped");
    return handle_ ? &*handle_ : nullptr;
}

bool AndroidNativeBridge::IsVemraSdkInitComplete() {
    const eng::JavaClass* sdk = Handle("IsInitComplete");
    return sdk && sdk->CallStatic<bool>("IsInitComplete");
}

void AndroidNativeBridge::InitSdkWhenGameIsReady() {
    if (const eng::JavaClass* sdk = Handle("InitSdkWhenGameIsReady")) sdk->CallStatic("InitSdkWhenGameIsReady");
}

void AndroidNativeBridge::ReportByName(const std::string& method) {
    // Logged before the handle is checked, so the name appears even when the call is then dropped.
    LogUtil::Log(method);
    if (const eng::JavaClass* sdk = Handle(method)) sdk->CallStatic(method);
}

void AndroidNativeBridge::VemraSdkReportLoadComplete() { ReportByName("VemraSdkReportLoadComplete"); }
void AndroidNativeBridge::VemraSdkReportEnterGame() { ReportByName("VemraSdkReportEnterGame"); }
void AndroidNativeBridge::VemraSdkReportRegisterComplete() { ReportByName("VemraSdkReportRegisterComplete"); }
void AndroidNativeBridge::VemraSdkReportStartTutorial() { ReportByName("VemraSdkReportStartTutorial"); }

void AndroidNativeBridge::VemraSdkReportCompleteTutorial(int tutorialId, const std::string& tutorialName) {
    LogUtil::Log("VemraSdkReportCompleteTutorial " + std::to_string(tutorialId) + " " + tutorialName);
    if (const eng::JavaClass* sdk = Handle("VemraSdkReportCompleteTutorial"))
        sdk->CallStatic("VemraSdkReportCompleteTutorial", tutorialId, tutorialName);
}

void AndroidNativeBridge::VemraSdkReportRetained(int day) {
    LogUtil::Log("VemraSdkReportRetained " + std::to_string(day));
    if (const eng::JavaClass* sdk = Handle("VemraSdkReportRetained")) sdk->CallStatic("VemraSdkReportRetained", day);
}

void AndroidNativeBridge::ReportUserWhenEnterGame(const std::string& userId, int level, int coins) {
    // All three arguments cross as strings: level 12 is sent as the text "12", so the Java method
    // has to take strings here, unlike the tutorial and retention reports, which pass an int.
    if (const eng::JavaClass* sdk = Handle("ReportUserWhenEnterGame"))
        sdk->CallStatic("ReportUserWhenEnterGame", userId, std::to_string(level), std::to_string(coins));
}

void AndroidNativeBridge::ReportUserWhenUpgrade(const std::string& userId, int level, int coins) {
    if (const eng::JavaClass* sdk = Handle("ReportUserWhenUpgrade"))
        sdk->CallStatic("ReportUserWhenUpgrade", userId, std::to_string(level), std::to_string(coins));
}

void AndroidNativeBridge::LogEvent(const std::string& eventName) {
    if (const eng::JavaClass* sdk = Handle("LogEvent"))
        eng::JavaBridge::Instance().CallStatic(sdk->ClassName(), LogEventCall(eventName));
}

const eng::JavaCall& AndroidNativeBridge::LogEventCall(const std::string& eventName) {
    for (const KeptCall& kept : logEventCalls_)
        if (kept.eventName == eventName) return kept.call;
    eng::JavaCall call{"LogEvent", {eng::JavaValue(eventName)}};
    // With 160 calls kept, a new name overwrites the single spare slot, so the reference returned
    // here holds only until the next name beyond the limit.
    if (logEventCalls_.size() >= kMaxKeptEventCalls) {
        momentCall_ = std::move(call);
        return momentCall_;
    }
    logEventCalls_.push_back({eventName, std::move(call)});
    return logEventCalls_.back().call;
}

bool AndroidNativeBridge::HasUserCenter() {
    const eng::JavaClass* sdk = Handle("HasUserCenter");
    return sdk && sdk->CallStatic<bool>("HasUserCenter");
}

void AndroidNativeBridge::ShowUserCenter() {
    if (const eng::JavaClass* sdk = Handle("ShowUserCenter")) sdk->CallStatic("ShowUserCenter");
}

}  // namespace game
