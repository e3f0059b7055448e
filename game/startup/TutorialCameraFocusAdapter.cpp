/*
 * Translates the tutorials' camera requests into CameraFocusMgr calls. Without the manager, the
 * two move methods call the callback at once so the tutorial does not wait for a move that cannot
 * happen.
 */
#include "game/startup/TutorialCameraFocusAdapter.h"

#include <memory>

#include "engine/core/Delegate.h"
#include "game/park/camera/CameraFocusMgr.h"

namespace game {
namespace {

// OwnLevel becomes None, while DoNotChange and any unlisted value fall through to the final
// return.
FocusLevelEnum LevelOf(TutorialFocusLevel level) {
    switch (level) {
        case TutorialFocusLevel::Normal: return FocusLevelEnum::Normal;
        case TutorialFocusLevel::Big: return FocusLevelEnum::Big;
        case TutorialFocusLevel::OwnLevel: return FocusLevelEnum::None;
        case TutorialFocusLevel::DoNotChange: break;
    }
    return FocusLevelEnum::DoNotChange;
}

}  // namespace

void TutorialCameraFocusAdapter::FocusByPos(eng::Vector3 pos, TutorialFocusLevel level, Action arrived) {
    if (CameraFocusMgr* focus = CameraFocusMgr::instance)
        focus->FocusByPos(pos, LevelOf(level), std::move(arrived), FocusSpeedEnum::Normal);
    else if (arrived)
        arrived();
}

void TutorialCameraFocusAdapter::FocusByParkObjId(int parkObjId, Action arrived) {
    if (CameraFocusMgr* focus = CameraFocusMgr::instance)
        focus->FocusByParkObjId(parkObjId, std::move(arrived), FocusLevelEnum::None);
    else if (arrived)
        arrived();
}

// False means the callback was dropped and will not run, so the caller must carry on by itself.
bool TutorialCameraFocusAdapter::BindCameraFocusCompleteEvent(Action arrived) {
    CameraFocusMgr* focus = CameraFocusMgr::instance;
    if (!focus || !focus->cameraFocusAnimHandler) return false;
    // The holder is both the delegate's owner and a lambda capture, which keeps the moved callback
    // available for the event.
    auto holder = std::make_shared<Action>(std::move(arrived));
    focus->BindCameraFocusCompleteEvent(eng::Delegate<>::Lambda(holder, "tutorialFocusEnd", [holder] {
        if (*holder) (*holder)();
    }));
    return true;
}

}  // namespace game
