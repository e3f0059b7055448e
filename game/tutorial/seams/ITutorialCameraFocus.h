#pragma once
#include <functional>

#include "engine/core/Vector.h"

namespace game {

// The zoom a tutorial's camera move ends at: kept, the normal or the big close-up, or the target's own level.
enum class TutorialFocusLevel { DoNotChange, Normal, Big, OwnLevel };

// The park camera's focus moves as the feature tutorials use them (at the normal speed).
class ITutorialCameraFocus {
public:
    using Action = std::function<void()>;
    virtual ~ITutorialCameraFocus() = default;
    virtual void FocusByPos(eng::Vector3 pos, TutorialFocusLevel level, Action arrived) = 0;
    // Onto a building or device at its own zoom level.
    virtual void FocusByParkObjId(int parkObjId, Action arrived) = 0;
    // Runs `arrived` when the focus move running now ends; false (and nothing bound) when none runs.
    virtual bool BindCameraFocusCompleteEvent(Action arrived) = 0;
};

}  // namespace game
