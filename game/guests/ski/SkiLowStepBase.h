#pragma once
#include <functional>

#include "game/guests/behaviours/GuestBehaviourCtrlStep.h"
#include "game/guests/paths/PathData.h"

namespace game {

class GuestSkiLowBehaviourCtrl;

// A step of the belt behaviour; the line-up walks reach the step that is current.
class SkiLowStepBase : public GuestBehaviourCtrlStep<GuestSkiLowBehaviourCtrl> {
public:
    using GuestBehaviourCtrlStep::GuestBehaviourCtrlStep;
    virtual void LineUpMoveToPos(const PathData&, std::function<void()>) {}
};

}  // namespace game
