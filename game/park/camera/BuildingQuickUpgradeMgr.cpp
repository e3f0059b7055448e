/*
 * Opens a canvas for a building, moves the camera there and adds the buttons once the move reports
 * its end. The canvas reference is both the guard against a second opening and the link to the
 * last step.
 */
#include "game/park/camera/BuildingQuickUpgradeMgr.h"

#include "game/core/util/LogUtil.h"
#include "game/park/camera/CameraFocusMgr.h"
#include "game/park/camera/IQuickUpdateCanvas.h"
#include "game/park/framework/ParkScreenLock.h"
#include "game/park/scene/GameSceneObjMgr.h"
#include "game/park/scene/ParkObjIdName.h"

namespace game {

void BuildingQuickUpgradeMgr::FocusOnUpdateBuilding(int parkObjIdEnum) {
    if (canvas_) {
        LogUtil::LogErr("quick upgrade: a canvas is open already, not opening one for " + parkObjIdName(parkObjIdEnum));
        return;
    }
    ParkScreenLock::LockFullScreen(kLockSeconds);
    ShowQuickUpdateCanvas(parkObjIdEnum);
    // The callback holds its own reference to this canvas, so buttons are not put on another one
    // that canvas_ may name by then.
    eng::Ref<eng::GameObject> canvas = canvas_;
    CameraFocusMgr* focus = CameraFocusMgr::instance;
    if (!focus) {
        ShowEffectAfterMoveCanvas(canvas);
        return;
    }
    // With None the camera takes the zoom from the building's focus row. If a move is running or
    // the row is missing, the callback runs at once, so the unlock still follows.
    focus->FocusByParkObjId(parkObjIdEnum, [canvas] { ShowEffectAfterMoveCanvas(canvas); }, FocusLevelEnum::None);
}

void BuildingQuickUpgradeMgr::ShowQuickUpdateCanvas(int parkObjIdEnum) {
    if (!GameSceneObjMgr::instance) LogUtil::LogErr("quick upgrade: no scene object factory for the canvas");
    // A failed creation leaves canvas_ empty, which lets a later request try again.
    canvas_ = GameSceneObjMgr::instance ? GameSceneObjMgr::instance->GenQuickUpdateCanvas(parkObjIdEnum) : nullptr;
    if (canvas_) IQuickUpdateCanvas::Get().Init(*canvas_, parkObjIdEnum);
}

// The canvas may have gone meanwhile (closed, or the scene torn down): the screen is unlocked all the same.
void BuildingQuickUpgradeMgr::ShowEffectAfterMoveCanvas(const eng::Ref<eng::GameObject>& canvas) {
    ParkScreenLock::UnlockFullScreen();
    if (eng::GameObject* opened = canvas.Get()) IQuickUpdateCanvas::Get().CreateButtons(*opened);
}

}  // namespace game
