#pragma once
#include "game/tutorial/seams/ITutorialCameraFocus.h"

namespace game {

// The feature tutorials' camera moves through `CameraFocusMgr`; without it a move arrives at once.
class TutorialCameraFocusAdapter : public ITutorialCameraFocus {
public:
    void FocusByPos(eng::Vector3 pos, TutorialFocusLevel level, Action arrived) override;
    void FocusByParkObjId(int parkObjId, Action arrived) override;
    bool BindCameraFocusCompleteEvent(Action arrived) override;
};

}  // namespace game
