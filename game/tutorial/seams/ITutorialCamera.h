#pragma once
#include <functional>

#include "engine/core/Vector.h"

namespace eng {
class GameObject;
}

namespace game {

// The zoom a tutorial's camera move ends at: kept, the normal or the big close-up, or the target's own level.
enum class TutorialFocusLevel { DoNotChange, Normal, Big, OwnLevel };

// The park camera as the tutorials hold it: drag and pinch locked or free, a jump to a point, focus moves to a
// point or to a park object, following an object, the zoom.
class ITutorialCamera {
public:
    using Action = std::function<void()>;

    virtual ~ITutorialCamera() = default;
    virtual void LockCameraMove() = 0;
    virtual void ResumeCameraMove() = 0;
    virtual void SetPos(eng::Vector3 pos) = 0;
    // A slow glide to a point at the current zoom.
    virtual void FocusSlowlyByPos(eng::Vector3 pos, Action arrived) = 0;
    // A move to a point at the usual focus speed, ending at `level`; `arrived` runs there (at once without a
    // camera).
    virtual void FocusByPos(eng::Vector3 pos, TutorialFocusLevel level, Action arrived) = 0;
    virtual void LockCameraAtSth(eng::GameObject& target) = 0;
    virtual void ResumeCameraLocking() = 0;
    // To the park object and the zoom of its focus row; `arrived` runs there (at once without a camera).
    virtual void FocusByParkObjId(int parkObjId, Action arrived) = 0;
    // To a point at the big zoom, at normal speed.
    virtual void FocusBigByPos(eng::Vector3 pos) = 0;
    // Runs `arrived` when the focus move running now ends; false (and nothing bound) when none runs.
    virtual bool BindCameraFocusCompleteEvent(Action arrived) = 0;
    // Where the camera looks.
    virtual eng::Vector3 CameraPosition() = 0;
    // The zoom: the orthographic size now, and a change of it at normal speed that keeps the position.
    virtual float GetCurOrzSize() = 0;
    virtual void TransitionOrzSize(float orzSize) = 0;
};

}  // namespace game
