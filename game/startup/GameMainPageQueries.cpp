#include "game/startup/GameMainPageQueries.h"

#include <cstdint>

#include "game/features/events/AirplaneBubbleDataHandler.h"
#include "game/features/events/AirplaneBubbleMgr.h"
#include "game/features/events/AirplaneGiveMoneyEventMgr.h"
#include "game/features/events/HotSellMgr.h"
#include "game/features/events/PublicityBubbleDataHandler.h"
#include "game/features/events/PublicityBubbleMgr.h"
#include "game/features/events/SchoolGuestMgr.h"
#include "game/features/orders/materials/MaterialDataHandler.h"
#include "game/features/orders/orders/OrderSystemDataHandler.h"
#include "game/park/camera/CameraFocusMgr.h"
#include "game/treasurehunt/TreasureHuntDataHandler.h"

namespace game {
namespace {

template <class Dto>
IMainPageQueries::GatherCount CountOf(const Dto& dto) {
    return {dto.bubbleNum, dto.curLevelConfig ? dto.curLevelConfig->bubbleNum : 0};
}

}  // namespace

bool GameMainPageQueries::IsUnlockOrderSystem() { return OrderSystemDataHandler::Instance().IsUnlockOrderSystem(); }

bool GameMainPageQueries::IsUnlockMaterialSystem() { return MaterialDataHandler::Instance().IsUnlockMaterialSystem(); }

bool GameMainPageQueries::IsUnlockTreasureHunt() { return TreasureHuntDataHandler::Instance().IsUnlockTreasureHunt(); }

bool GameMainPageQueries::HaveCompleteStateOrderInCurOrders() {
    return OrderSystemDataHandler::Instance().HaveCompleteStateOrderInCurOrders();
}

bool GameMainPageQueries::IsMaterialZoneUnlock(MaterialZoneIdEnum zone) {
    return MaterialDataHandler::Instance().IsMaterialZoneUnlock(zone);
}

bool GameMainPageQueries::IsMaterialZoneNoWorking(MaterialZoneIdEnum zone) {
    auto& materials = MaterialDataHandler::Instance();
    return materials.IsMaterialZoneUnlock(zone) &&
           materials.GetNotWorkingMaterialPitNum(zone) == materials.GetUnlockedMaterialPitNum(zone);
}

int GameMainPageQueries::GetFreeTreasureHuntStartsLeft() {
    int64_t secToRecover = 0;
    return TreasureHuntDataHandler::Instance().GetFreeStartRemainTimesAndSecToRecover(secToRecover);
}

IMainPageQueries::GatherCount GameMainPageQueries::GetAirplaneBubbles() {
    return CountOf(AirplaneBubbleDataHandler::Instance().GetAirplaneBubbleDto());
}

IMainPageQueries::GatherCount GameMainPageQueries::GetPublicityBubbles() {
    return CountOf(PublicityBubbleDataHandler::Instance().GetPublicityBubbleDto());
}

bool GameMainPageQueries::TryStartAirplaneEvent() { return AirplaneBubbleMgr::Instance().TryStartAirplaneEvent(); }

bool GameMainPageQueries::TryStartPublicityEvent() {
    return PublicityBubbleMgr::Instance().TryStartPublicityEvent();
}

void GameMainPageQueries::LookAtTheAirplane() {
    if (AirplaneGiveMoneyEventMgr::instance) AirplaneGiveMoneyEventMgr::instance->LookAtTheAirplane();
}

bool GameMainPageQueries::IsAirplaneNull() {
    return !AirplaneGiveMoneyEventMgr::instance || AirplaneGiveMoneyEventMgr::instance->IsAirplaneNull();
}

// At the object's own zoom (the material button's move to the gathering zone).
void GameMainPageQueries::FocusByParkObjId(int parkObjId) {
    if (CameraFocusMgr::instance) CameraFocusMgr::instance->FocusByParkObjId(parkObjId, nullptr, FocusLevelEnum::None);
}

void GameMainPageQueries::OnSchoolBubbleOrBusClick() { SchoolGuestMgr::Instance().OnBubbleOrBusClick(); }

bool GameMainPageQueries::IsInHotSell() { return HotSellMgr::Instance().isInHotSell; }

}  // namespace game
