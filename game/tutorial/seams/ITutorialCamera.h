#pragma once
#include "engine/core/Vector.h"

namespace game {

// The park camera as the tutorials hold it: drag and pinch locked or free, a jump to a point.
class ITutorialCamera {
public:
    virtual ~ITutorialCamera() = default;
    virtual void LockCameraMove() = 0;
    virtual void ResumeCameraMove() = 0;
    virtual void SetPos(eng::Vector3 pos) = 0;
};

}  // namespace game
