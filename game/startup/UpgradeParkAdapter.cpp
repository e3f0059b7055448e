/*
 * Forwards upgrade presentation requests to the park's camera, effect and quick-upgrade managers,
 * turning park object ids into plain ints on the way. It keeps no state: the camera manager is
 * looked up again on each call and may be absent.
 */
#include "game/startup/UpgradeParkAdapter.h"

#include <string>

#include "game/core/util/LogUtil.h"
#include "game/park/camera/BuildingQuickUpgradeMgr.h"
#include "game/park/camera/CameraFocusMgr.h"
#include "game/park/framework/UpgradePresentation.h"
#include "game/park/scene/SceneBuildEffectMgr.h"

namespace game {

// Without the park's camera (a scene being torn down) the presentation goes on where the camera stands.
void UpgradeParkAdapter::FocusByParkObjId(parkObjIdEnum id, Action arrived) {
    CameraFocusMgr* focus = CameraFocusMgr::instance;
    if (!focus) {
        LogUtil::LogErr("upgrade presentation: no camera focus for park object " + std::to_string(static_cast<int>(id)));
        // `arrived` still runs, synchronously, so a presentation waiting for the camera does not
        // stall.
        if (arrived) arrived();
        return;
    }
    focus->FocusByParkObjId(static_cast<int>(id), std::move(arrived), FocusLevelEnum::None);
}

void UpgradeParkAdapter::ResumeCamera() {
    if (CameraFocusMgr* focus = CameraFocusMgr::instance) focus->ResumeCamera();
}

// An object without a focus position yields the default vector, which a caller cannot tell from a
// real position with that value.
eng::Vector3 UpgradeParkAdapter::FocusPosition(parkObjIdEnum id) {
    return UpgradePresentation::FocusPosition(static_cast<int>(id)).value_or(eng::Vector3{});
}

// The zone id is ignored; only `play` reaches the effect manager.
void UpgradeParkAdapter::TryPlayZoneEffect(parkObjIdEnum, Action play) {
    SceneBuildEffectMgr::Instance().TryPlayZoneEffect(std::move(play));
}

void UpgradeParkAdapter::FocusOnUpdateBuilding(parkObjIdEnum buildingId) {
    BuildingQuickUpgradeMgr::Instance().FocusOnUpdateBuilding(static_cast<int>(buildingId));
}

}  // namespace game
