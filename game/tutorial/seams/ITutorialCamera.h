#pragma once
#include <functional>

#include "engine/core/Vector.h"

namespace eng {
class GameObject;
}

namespace game {

// The park camera as the tutorials hold it: drag and pinch locked or free, a jump to a point, a slow glide to a
// point at the current zoom, following an object.
class ITutorialCamera {
public:
    virtual ~ITutorialCamera() = default;
    virtual void LockCameraMove() = 0;
    virtual void ResumeCameraMove() = 0;
    virtual void SetPos(eng::Vector3 pos) = 0;
    virtual void FocusSlowlyByPos(eng::Vector3 pos, std::function<void()> arrived) = 0;
    // The same glide at the usual focus speed.
    virtual void FocusByPos(eng::Vector3 pos, std::function<void()> arrived) = 0;
    virtual void LockCameraAtSth(eng::GameObject& target) = 0;
    virtual void ResumeCameraLocking() = 0;
};

}  // namespace game
