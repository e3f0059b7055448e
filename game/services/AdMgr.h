#pragma once
#include <functional>
#include <map>

#include "game/services/AdBtnPosEnum.h"

namespace game {

// Every reward taken for watching an ad goes through WatchRewardAd:
//   AdMgr::Instance().WatchRewardAd(AdBtnPosEnum::HotSellDouble, [] { /* grant */ }, [] { /* toast */ });
// Exactly one of the two callbacks runs, once: `success` when the video was watched to its reward, `fail` in every
// other case (before the call returns when no ad is ready or another is being shown). Each success adds to the
// lifetime and today's ad counts; the outcome events of a placement, and `watchAdSuccessEvent`, are sent at most
// once per 5 s of scaled time. The daily cap is the caller's to check (AdDataHandler::CanWatchAdToday) before it
// offers an ad button. Main thread only.
class AdMgr {
public:
    using Action = std::function<void()>;
    static constexpr float AD_ANALYSIS_LOCK_TIME = 5;

    // True while an outcome of the placement was reported less than AD_ANALYSIS_LOCK_TIME ago.
    std::map<AdBtnPosEnum, bool> adAnalysisLock;

    static AdMgr& Instance();

    // Starts the ad cache.
    void Init();
    void WatchRewardAd(AdBtnPosEnum adBtnPos, Action success, Action fail);
    // The toast of a failed ad, for 1 s.
    void ShowWatchAdFailTips();

private:
    void OnWatchSuccess(AdBtnPosEnum adBtnPos, const Action& success);
    void OnWatchFail(AdBtnPosEnum adBtnPos, const Action& fail);
    // Sets the placement's lock for AD_ANALYSIS_LOCK_TIME; false when it was already set.
    bool TryLock(AdBtnPosEnum adBtnPos);
    // A throwing callback is logged, so what follows it still happens.
    static void RunCallersCallback(const Action& callback, const char* which);
};

}  // namespace game
