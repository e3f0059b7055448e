#pragma once
#include "game/core/util/SceneInstance.h"

namespace game {

// The camera's animated focus moves; it sits on the park camera. Init will take the camera once focus moves
// exist.
class CameraFocusMgr : public SceneInstance<CameraFocusMgr> {
public:
    void Init() {}
};

}  // namespace game
