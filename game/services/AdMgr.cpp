/*
 * Wraps the showing of a rewarded ad with the caller's callbacks, the ad counts and the analytics.
 * WatchRewardAd reports the request and hands two wrappers to the ad cache; the one that runs
 * calls the caller's callback first and does the bookkeeping after it. Both outcomes share one
 * timed lock per placement, which holds back reports but not rewards or counts.
 */
#include "game/services/AdMgr.h"

#include "engine/core/ExceptionGuard.h"
#include "engine/core/Singleton.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/services/AnalysisMgr.h"
#include "game/services/RewardAdCacheMgr.h"
#include "game/state/handlers/AdDataHandler.h"
#include "game/state/handlers/UserDataHandler.h"

namespace game {

AdMgr& AdMgr::Instance() {
    return eng::SingletonInstance<AdMgr>();
}

void AdMgr::Init() {
    RewardAdCacheMgr::Instance().Init();
}

void AdMgr::WatchRewardAd(AdBtnPosEnum adBtnPos, Action success, Action fail) {
    // Adds an open lock for a new placement and leaves an existing one as it is, so a fresh
    // request can't cut short a running lock.
    adAnalysisLock.try_emplace(adBtnPos, false);
    AnalysisMgr::Instance().WatchAd(adBtnPos);
    RewardAdCacheMgr::Instance().TryShowAd(
        [adBtnPos, success = std::move(success)] { Instance().OnWatchSuccess(adBtnPos, success); },
        [adBtnPos, fail = std::move(fail)] { Instance().OnWatchFail(adBtnPos, fail); });
}

void AdMgr::RunCallersCallback(const Action& callback, const char* which) {
    if (!callback) return;
    eng::ExceptionGuard::Run(callback, [which] { return std::string("AdMgr ") + which; });
}

void AdMgr::OnWatchSuccess(AdBtnPosEnum adBtnPos, const Action& success) {
    RunCallersCallback(success, "success");
    UserDataHandler::Instance().OnUserSeeOnceAd();
    AdDataHandler::Instance().WatchAd();
    // Counts are taken before this test: two successes 3 s apart give two rewards and two counted
    // ads, but one success event.
    if (!TryLock(adBtnPos)) return;
    AnalysisMgr::Instance().WatchAdSucc(adBtnPos);
    EventMgr::Instance().watchAdSuccessEvent.Invoke(adBtnPos);
}

void AdMgr::OnWatchFail(AdBtnPosEnum adBtnPos, const Action& fail) {
    RunCallersCallback(fail, "fail");
    if (!TryLock(adBtnPos)) return;
    AnalysisMgr::Instance().WatchAdFail(adBtnPos);
}

bool AdMgr::TryLock(AdBtnPosEnum adBtnPos) {
    bool& locked = adAnalysisLock[adBtnPos];
    if (locked) return false;
    TimeMgr* time = TimeMgr::instance;
    if (!time) {
        LogUtil::LogErr("no TimeMgr to time the ad analysis lock with");
        // With no timer nothing could release the lock, so it stays open and the outcome is still
        // reported.
        return true;
    }
    locked = true;
    time->DelayDo(AD_ANALYSIS_LOCK_TIME, [adBtnPos] { Instance().adAnalysisLock[adBtnPos] = false; });
    return true;
}

void AdMgr::ShowWatchAdFailTips() {
    if (WindowMgr::instance)
        WindowMgr::instance->ShowAdFailToast();
    else
        LogUtil::LogErr("no WindowMgr to show the ad failure toast on");
}

}  // namespace game
