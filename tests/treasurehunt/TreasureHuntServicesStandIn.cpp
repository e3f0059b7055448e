/*
 * Answers the hunt's effect and ad calls without drawing anything: timed callbacks go through
 * After, so code that waits for an effect still moves on, and the ad's answer is handed to the
 * main thread. The end flights and the breath effect take no callback and do nothing.
 */
#include "treasurehunt/TreasureHuntServicesStandIn.h"

#include "engine/bridge/RewardedAds.h"
#include "game/core/config/SnowSculptureConfigMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"

namespace game {

// An empty action is dropped before the timer is looked for, so it logs no error. Without a timer
// the action is never run, and a caller waiting for it keeps waiting.
void TreasureHuntServicesStandIn::After(float seconds, Action action) {
    if (!action) return;
    if (!TimeMgr::instance) {
        LogUtil::LogErr("寻宝效果没有计时器");
        return;
    }
    TimeMgr::instance->DelayDo(seconds, std::move(action));
}

void TreasureHuntServicesStandIn::WatchRewardAd(int, Action success, Action fail) {
    // Read when the ad is asked for, so a later change of outcome doesn't alter this answer.
    bool watched = eng::RewardedAds::Instance().Outcome() == eng::AdOutcome::Ok;
    TimeMgr::HandleInMainThread([watched, success = std::move(success), fail = std::move(fail)] {
        const Action& answer = watched ? success : fail;
        if (answer) answer();
    });
}

// An unknown id gives an empty string.
std::string TreasureHuntServicesStandIn::GetSnowSculptureImg(int sculptureId) {
    const auto* config = SnowSculptureConfigMgr::Instance().GetSnowSculptureConfigById(sculptureId);
    return config ? config->img : std::string();
}

void TreasureHuntServicesStandIn::PlayPassLevelAwardEffect(const TreasureHuntClearanceRewardDto&, ViewAwardType mode,
                                                           eng::Transform*, Action complete) {
    After(mode == ViewAwardType::PerViewAward ? PreviewAwardSeconds : GainAwardSeconds, std::move(complete));
}

void TreasureHuntServicesStandIn::PlayFlyGainEffect(std::shared_ptr<eng::Sprite>, eng::Vector3, eng::Vector3, int num,
                                                    Action eachArrive, Action firstArrive, Action complete) {
    // With num = 3, eachArrive runs three times, firstArrive at i = 0 and complete at i = 2. With
    // num = 1 all three run in that order at one arrival. With num = 0 no timer is set, so
    // complete is not called.
    for (int i = 0; i < num; ++i) {
        float at = FirstArrivalSeconds + ArrivalGapSeconds * static_cast<float>(i);
        // Captured by copy, because each arrival's timer needs the actions for itself.
        After(at, [i, num, eachArrive, firstArrive, complete] {
            if (eachArrive) eachArrive();
            if (i == 0 && firstArrive) firstArrive();
            if (i == num - 1 && complete) complete();
        });
    }
}

void TreasureHuntServicesStandIn::PlayAddMovesEffect(std::shared_ptr<eng::Sprite>, eng::Vector3, eng::Vector3,
                                                     Action complete) {
    After(AddMovesSeconds, std::move(complete));
}

void TreasureHuntServicesStandIn::PlayEndFlights(std::shared_ptr<eng::Sprite>, std::shared_ptr<eng::Sprite>) {}

void TreasureHuntServicesStandIn::PlayBreathEffect(eng::Transform*) {}

}  // namespace game
