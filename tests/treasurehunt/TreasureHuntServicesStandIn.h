#pragma once
#include "game/treasurehunt/ITreasureHuntServices.h"

namespace game {

// The neighbours as the hunt sees them in a test scene without the game's services: the ad answers in the next
// frame with the rewarded-ads outcome (see SNOWFIELD_ADS), analytics go nowhere, the sculpture picture comes from
// its table, and the effects only keep their durations.
class TreasureHuntServicesStandIn : public ITreasureHuntServices {
public:
    static constexpr float PreviewAwardSeconds = 1.8f;
    static constexpr float GainAwardSeconds = 1.2f;
    static constexpr float FirstArrivalSeconds = 0.5f;
    static constexpr float ArrivalGapSeconds = 0.05f;
    static constexpr float AddMovesSeconds = 0.5f;
    int sculptureResets = 0;

    void WatchRewardAd(int adBtnPos, Action success, Action fail) override;
    void OpenHuntWindow() override {}
    void UseHuntCardTimes() override {}
    void CompleteHuntTimes(int) override {}
    void HuntResult(int) override {}
    void HuntGoButtonShow() override {}
    void HuntGoButtonClicked() override {}
    void HuntReviveButtonShow() override {}
    void HuntReviveButtonClicked() override {}
    std::string GetSnowSculptureImg(int sculptureId) override;
    void ResetSnowSculptures() override { ++sculptureResets; }
    void PlayPassLevelAwardEffect(const TreasureHuntClearanceRewardDto& reward, ViewAwardType mode,
                                  eng::Transform* target, Action complete) override;
    void PlayFlyGainEffect(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 from, eng::Vector3 to, int num,
                           Action eachArrive, Action firstArrive, Action complete) override;
    void PlayAddMovesEffect(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 from, eng::Vector3 to,
                            Action complete) override;
    void PlayEndFlights(std::shared_ptr<eng::Sprite> coin, std::shared_ptr<eng::Sprite> material) override;
    void PlayBreathEffect(eng::Transform* target) override;

private:
    static void After(float seconds, Action action);
};

}  // namespace game
