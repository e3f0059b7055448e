/*
 * Forwards the game's calls to the publisher SDK through AndroidNativeBridge, recording each one
 * first when recording is on. PreInit opens the bridge, CommonInit sets up the receiver, ads and
 * analytics, and InitSdkWhenGameIsReady starts the SDK itself. After that a repeating timer asks
 * whether the SDK is ready and releases the waiting login step. User reports are gathered from the
 * saved game data at the moment of sending.
 */
#include "game/services/SdkMgr.h"

#include "engine/bridge/JavaClass.h"
#include "engine/core/Singleton.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/services/AdMgr.h"
#include "game/services/AnalysisMgr.h"
#include "game/services/AndroidNativeBridge.h"
#include "game/services/FBSdkMgr.h"
#include "game/services/FireBaseAnalysisMgr.h"
#include "game/services/SdkCallBackHandler.h"
#include "game/state/handlers/EvaluationSystemDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/UserDataHandler.h"

namespace game {
namespace {

AndroidNativeBridge& Bridge() { return AndroidNativeBridge::Instance(); }

// Formats a user report for the record: user "u1" at level 3 with 250 coins gives
// "ReportUserWhenEnterGame u1 3 250".
std::string UserCall(const char* method, const std::string& userId, int level, int coins) {
    return std::string(method) + " " + userId + " " + std::to_string(level) + " " + std::to_string(coins);
}

}  // namespace

SdkMgr& SdkMgr::Instance() {
    return eng::SingletonInstance<SdkMgr>();
}

void SdkMgr::PreInit() {
    Bridge().Init();
}

void SdkMgr::CommonInit(eng::Transform* host) {
    SdkCallBackHandler::Init(host);
    AdMgr::Instance().Init();
    AnalysisMgr::Instance().Init();
    FBSdkMgr::Instance().Init();
    FireBaseAnalysisMgr::Instance().Init();
}

void SdkMgr::InitSdkWhenGameIsReady() {
    LogUtil::Log("vmsdk---场景记载结束 开始初始化sdk");
    Record("InitSdkWhenGameIsReady");
    Bridge().InitSdkWhenGameIsReady();
}

void SdkMgr::GameInitCompleteAndWaitingNativeSdkInitComplete(Action loginComplete) {
    // Stored before the timer is looked up, so a later call replaces a callback still waiting, and
    // the replaced one does not run.
    nativeSdkInitCompleteHandler = std::move(loginComplete);
    TimeMgr* time = TimeMgr::instance;
    if (!time) {
        LogUtil::LogErr("no TimeMgr to poll the publisher sdk with");
        return;
    }
    // Stops the poll of an earlier wait, so two timers never poll for the same handler.
    if (timer_) timer_->Stop();
    timer_ = time->IntervalByTimer(kReadyPollSeconds, [] { Instance().OnReadyPoll(); });
}

// One tick of the wait: not ready leaves the timer running, ready ends it. While recording is on,
// each tick adds an "IsInitComplete" entry.
void SdkMgr::OnReadyPoll() {
    Record("IsInitComplete");
    if (!Bridge().IsVemraSdkInitComplete()) return;
    if (timer_) timer_->Stop();
    timer_ = nullptr;
    // Timer and handler are both cleared before the handler runs, so it sees IsWaitingForSdk()
    // false and may begin a new wait without that wait being wiped on return.
    Action handler = std::move(nativeSdkInitCompleteHandler);
    nativeSdkInitCompleteHandler = nullptr;
    if (handler) handler();
}

bool SdkMgr::HasUserCenter() {
    Record("HasUserCenter");
    // The user centre calls reach the Java class directly instead of through the bridge; the
    // string must match the static Java method's name, which is looked up at run time.
    return eng::JavaClass(AndroidNativeBridge::kSdkClassName).CallStatic<bool>("HasUserCenter");
}

void SdkMgr::ShowUserCenter() {
    Record("ShowUserCenter");
    eng::JavaClass(AndroidNativeBridge::kSdkClassName).CallStatic("ShowUserCenter");
}

SdkMgr::UserReport SdkMgr::GatherUserReport() {
    UserReport report;
    report.userId = UserDataHandler::Instance().GetUserId();
    report.level = EvaluationSystemDataHandler::Intstance().GetEvaluationSystemLevel();
    report.coins = ItemDataHandler::Instance().GetOwnCoin().GetIntValue();
    return report;
}

void SdkMgr::ReportUserDataWhenEnterGame() {
    // One snapshot serves both the record and the SDK call, so the recorded values are those sent.
    const UserReport r = GatherUserReport();
    Record(UserCall("ReportUserWhenEnterGame", r.userId, r.level, r.coins));
    Bridge().ReportUserWhenEnterGame(r.userId, r.level, r.coins);
}

void SdkMgr::ReportUserDataWhenUpgrade() {
    const UserReport r = GatherUserReport();
    Record(UserCall("ReportUserWhenUpgrade", r.userId, r.level, r.coins));
    Bridge().ReportUserWhenUpgrade(r.userId, r.level, r.coins);
}

void SdkMgr::VemraSdkReportRegisterComplete() {
    Record("VemraSdkReportRegisterComplete");
    Bridge().VemraSdkReportRegisterComplete();
}

void SdkMgr::VemraSdkReportLoadComplete() {
    Record("VemraSdkReportLoadComplete");
    Bridge().VemraSdkReportLoadComplete();
}

void SdkMgr::VemraSdkReportEnterGame() {
    Record("VemraSdkReportEnterGame");
    Bridge().VemraSdkReportEnterGame();
}

void SdkMgr::VemraSdkReportStartTutorial() {
    Record("VemraSdkReportStartTutorial");
    Bridge().VemraSdkReportStartTutorial();
}

void SdkMgr::VemraSdkReportCompleteTutorial(int tutorialId, const std::string& tutorialName) {
    Record("VemraSdkReportCompleteTutorial " + std::to_string(tutorialId) + " " + tutorialName);
    Bridge().VemraSdkReportCompleteTutorial(tutorialId, tutorialName);
}

void SdkMgr::VemraSdkReportRetained(int day) {
    Record("VemraSdkReportRetained " + std::to_string(day));
    Bridge().VemraSdkReportRetained(day);
}

void SdkMgr::LogEvent(const std::string& eventName) {
    if (recordCalls) Record("LogEvent " + eventName);  // every analytics event comes here: no text unless recorded
    Bridge().LogEvent(eventName);
}

void SdkMgr::OnNativeCallBack(const std::string& message) {
    // Passes the message on unchanged to whoever subscribed to the event.
    nativeCallBackEvent.Invoke(message);
}

void SdkMgr::OnApplicationPause(bool paused) {
    FBSdkMgr::Instance().OnApplicationPause(paused);
}

}  // namespace game
