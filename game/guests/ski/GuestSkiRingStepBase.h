#pragma once
#include <functional>

#include "game/guests/behaviours/GuestBehaviourCtrlStep.h"
#include "game/guests/paths/PathData.h"

namespace game {

class GuestSkiRingBehaviourCtrl;

// A step of the snow-tube behaviour; the line-up walks reach the step that is current.
class GuestSkiRingStepBase : public GuestBehaviourCtrlStep<GuestSkiRingBehaviourCtrl> {
public:
    using GuestBehaviourCtrlStep::GuestBehaviourCtrlStep;
    virtual void LineUpMoveToPos(const PathData&, std::function<void()>) {}
};

}  // namespace game
