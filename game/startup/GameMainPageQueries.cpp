#include "game/startup/GameMainPageQueries.h"

#include "game/features/events/HotSellMgr.h"
#include "game/features/events/SchoolGuestMgr.h"
#include "game/park/camera/CameraFocusMgr.h"

namespace game {

// At the object's own zoom (the material button's move to the gathering zone).
void GameMainPageQueries::FocusByParkObjId(int parkObjId) {
    if (CameraFocusMgr::instance) CameraFocusMgr::instance->FocusByParkObjId(parkObjId, nullptr, FocusLevelEnum::None);
}

void GameMainPageQueries::OnSchoolBubbleOrBusClick() { SchoolGuestMgr::Instance().OnBubbleOrBusClick(); }

bool GameMainPageQueries::IsInHotSell() { return HotSellMgr::Instance().isInHotSell; }

}  // namespace game
