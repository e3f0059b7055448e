#pragma once
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Vector.h"
#include "game/park/camera/FocusLevelEnum.h"

namespace eng {
class Component;
}

namespace game {

// One running focus move: a size stepper and a position stepper, routines of the camera object that step once per
// rendered frame; when both have ended the completion follows 0.1 s of game time later.
class CameraFocusAnimHandler : public std::enable_shared_from_this<CameraFocusAnimHandler> {
public:
    static constexpr int kMaxSteps = 200;
    static constexpr float kSizeReached = 0.05f;
    static constexpr float kPosReached = 0.1f;

    eng::Event<> completeEvent;
    float targetOrzSize = 0;
    eng::Vector3 targetPos;
    std::function<void()> complete;
    float orzSizeStepValue = 0;
    float moveStepValue = 0;

    static int GetFocusTimeEnum(FocusSpeedEnum speed) { return speed == FocusSpeedEnum::Slow ? 80 : 15; }

    // A move of size and position; starts both steppers on host.
    static std::shared_ptr<CameraFocusAnimHandler> Move(eng::Component& host, float orzSize, eng::Vector3 pos,
                                                        std::function<void()> complete, FocusSpeedEnum speed);
    // A move of the size only.
    static std::shared_ptr<CameraFocusAnimHandler> Resize(eng::Component& host, float orzSize,
                                                          std::function<void()> complete, FocusSpeedEnum speed);

private:
    void StartSizeStepper(eng::Component& host, int steps);
    void StartPosStepper(eng::Component& host, int steps, eng::Vector3 requested);
    void OnStepperEnd();

    bool sizeRunning_ = false;
    bool posRunning_ = false;
    eng::RoutineHandle sizeStepper_;
    eng::RoutineHandle posStepper_;
};

}  // namespace game
