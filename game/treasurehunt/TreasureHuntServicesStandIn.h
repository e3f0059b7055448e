#pragma once
#include "game/treasurehunt/ITreasureHuntServices.h"

namespace game {

// Neighbours that are not there yet: the ad answers in the next frame with the ad stand-in's outcome (see
// SNOWFIELD_ADS), analytics go to the catalogue by name, the sculpture picture comes from its table, and the
// effects only keep their durations.
class TreasureHuntServicesStandIn : public ITreasureHuntServices {
public:
    static constexpr float PreviewAwardSeconds = 1.8f;
    static constexpr float GainAwardSeconds = 1.2f;
    static constexpr float FirstArrivalSeconds = 0.5f;
    static constexpr float ArrivalGapSeconds = 0.05f;
    static constexpr float AddMovesSeconds = 0.5f;

    void WatchRewardAd(int adBtnPos, Action success, Action fail) override;
    void ReportEvent(const std::string& eventName) override;
    std::string GetSnowSculptureImg(int sculptureId) override;
    void PlayPassLevelAwardEffect(const TreasureHuntClearanceRewardDto& reward, ViewAwardType mode,
                                  eng::Transform* target, Action complete) override;
    void PlayFlyGainEffect(eng::Vector3 from, eng::Vector3 to, int num, Action eachArrive, Action firstArrive,
                           Action complete) override;
    void PlayAddMovesEffect(eng::Vector3 from, eng::Vector3 to, Action complete) override;
    void PlayEndFlights(bool coins, bool materials) override;
    void PlayBreathEffect(eng::Transform* target) override;

private:
    static void After(float seconds, Action action);
};

}  // namespace game
