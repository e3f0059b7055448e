#include "game/park/camera/BuildingQuickUpgradeMgr.h"

#include "game/park/camera/CameraFocusMgr.h"
#include "game/park/camera/QuickUpgradeSeam.h"
#include "game/park/scene/GameSceneObjMgr.h"

namespace game {

void BuildingQuickUpgradeMgr::FocusOnUpdateBuilding(int parkObjIdEnum) {
    QuickUpgradeSeam::LockFullScreen(kLockSeconds);
    ShowQuickUpdateCanvas(parkObjIdEnum);
    if (CameraFocusMgr* focus = CameraFocusMgr::instance)
        focus->FocusByParkObjId(parkObjIdEnum, [this] { ShowEffectAfterMoveCanvas(); }, FocusLevelEnum::None);
}

void BuildingQuickUpgradeMgr::ShowQuickUpdateCanvas(int parkObjIdEnum) {
    canvas_ = GameSceneObjMgr::instance ? GameSceneObjMgr::instance->GenQuickUpdateCanvas(parkObjIdEnum) : nullptr;
    if (canvas_) QuickUpgradeSeam::InitCanvas(*canvas_, parkObjIdEnum);
}

void BuildingQuickUpgradeMgr::ShowEffectAfterMoveCanvas() {
    QuickUpgradeSeam::UnlockFullScreen();
    if (canvas_) QuickUpgradeSeam::CreateButtons(*canvas_);
}

}  // namespace game
