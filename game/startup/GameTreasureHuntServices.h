#pragma once
#include "game/treasurehunt/ITreasureHuntServices.h"

namespace game {

// The hunt's neighbours in the game: rewarded ads and analytics through the platform services, the sculpture
// pictures from their table, and the effects played by the effect service over the main page. Without an effect
// service in the scene an effect's callbacks still arrive, in the next frame.
class GameTreasureHuntServices : public ITreasureHuntServices {
public:
    static constexpr float kVesselBreathScale = 1.3f;

    void WatchRewardAd(int adBtnPos, Action success, Action fail) override;
    void OpenHuntWindow() override;
    void UseHuntCardTimes() override;
    void CompleteHuntTimes(int times) override;
    void HuntResult(int huntResult) override;
    void HuntGoButtonShow() override;
    void HuntGoButtonClicked() override;
    void HuntReviveButtonShow() override;
    void HuntReviveButtonClicked() override;
    std::string GetSnowSculptureImg(int sculptureId) override;
    void ResetSnowSculptures() override;
    void PlayPassLevelAwardEffect(const TreasureHuntClearanceRewardDto& reward, ViewAwardType mode,
                                  eng::Transform* target, Action complete) override;
    void PlayFlyGainEffect(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 from, eng::Vector3 to, int num,
                           Action eachArrive, Action firstArrive, Action complete) override;
    void PlayAddMovesEffect(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 from, eng::Vector3 to,
                            Action complete) override;
    void PlayEndFlights(std::shared_ptr<eng::Sprite> coin, std::shared_ptr<eng::Sprite> material) override;
    void PlayBreathEffect(eng::Transform* target) override;
};

}  // namespace game
