/*
 * Looks up the world position of a park object's focus target at the moment of the call; a missing
 * focus manager, row or target object all end in the same error line and an empty result, which
 * the caller must check.
 */
#include "game/park/framework/UpgradePresentation.h"

#include <string>

#include "game/core/util/LogUtil.h"
#include "game/park/camera/CameraFocusMgr.h"

namespace game {

std::optional<eng::Vector3> UpgradePresentation::FocusPosition(int parkObjId) {
    const FocusItemData* row = CameraFocusMgr::instance ? CameraFocusMgr::instance->GeFocusItemDataById(parkObjId)
                                                        : nullptr;
    if (!row || !row->obj) {
        LogUtil::LogErr("no camera focus row for park object " + std::to_string(parkObjId));
        return std::nullopt;
    }
    return row->obj->transform().position();
}

}  // namespace game
