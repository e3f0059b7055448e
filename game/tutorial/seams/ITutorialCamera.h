#pragma once
#include <functional>

#include "engine/core/Vector.h"

namespace eng {
class GameObject;
}

namespace game {

// The park camera as the tutorials hold it: drag and pinch locked or free, a jump to a point, a slow glide to a
// point at the current zoom, a move to a park object at its own zoom, following an object, the zoom.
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
    // To the park object and the zoom of its focus row; `arrived` runs there (at once without a camera).
    virtual void FocusByParkObjId(int parkObjId, std::function<void()> arrived) = 0;
    // To a point at the big zoom, at normal speed.
    virtual void FocusBigByPos(eng::Vector3 pos) = 0;
    // Where the camera looks.
    virtual eng::Vector3 CameraPosition() = 0;
    // The zoom: the orthographic size now, and a change of it at normal speed that keeps the position.
    virtual float GetCurOrzSize() = 0;
    virtual void TransitionOrzSize(float orzSize) = 0;
};

}  // namespace game
