#include "game/startup/GameTreasureHuntServices.h"

#include "game/services/AdMgr.h"
#include "game/services/AnalysisMgr.h"

namespace game {

void GameTreasureHuntServices::WatchRewardAd(int adBtnPos, Action success, Action fail) {
    AdMgr::Instance().WatchRewardAd(static_cast<AdBtnPosEnum>(adBtnPos), std::move(success), std::move(fail));
}

void GameTreasureHuntServices::OpenHuntWindow() { AnalysisMgr::Instance().OpenHuntWindow(); }
void GameTreasureHuntServices::UseHuntCardTimes() { AnalysisMgr::Instance().UseHuntCardTimes(); }
void GameTreasureHuntServices::CompleteHuntTimes(int times) { AnalysisMgr::Instance().CompleteHuntTimes(times); }
void GameTreasureHuntServices::HuntResult(int huntResult) {
    AnalysisMgr::Instance().HuntResult(static_cast<HuntResultEnum>(huntResult));
}
void GameTreasureHuntServices::HuntGoButtonShow() { AnalysisMgr::Instance().HuntGoButtonShow(); }
void GameTreasureHuntServices::HuntGoButtonClicked() { AnalysisMgr::Instance().HuntGoButtonClicked(); }
void GameTreasureHuntServices::HuntReviveButtonShow() { AnalysisMgr::Instance().HuntReviveButtonShow(); }
void GameTreasureHuntServices::HuntReviveButtonClicked() { AnalysisMgr::Instance().HuntReviveButtonClicked(); }

}  // namespace game
