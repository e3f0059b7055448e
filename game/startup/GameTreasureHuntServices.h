#pragma once
#include "game/treasurehunt/TreasureHuntServicesStandIn.h"

namespace game {

// The hunt's neighbours in the game: rewarded ads and analytics through the platform services; the effects and
// the sculpture pictures as the hunt's stand-in has them until those subsystems serve them.
class GameTreasureHuntServices : public TreasureHuntServicesStandIn {
public:
    void WatchRewardAd(int adBtnPos, Action success, Action fail) override;
    void OpenHuntWindow() override;
    void UseHuntCardTimes() override;
    void CompleteHuntTimes(int times) override;
    void HuntResult(int huntResult) override;
    void HuntGoButtonShow() override;
    void HuntGoButtonClicked() override;
    void HuntReviveButtonShow() override;
    void HuntReviveButtonClicked() override;
};

}  // namespace game
