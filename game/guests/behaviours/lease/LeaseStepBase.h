#pragma once
#include <functional>

#include "game/guests/behaviours/GuestBehaviourCtrlStep.h"
#include "game/guests/paths/PathData.h"

namespace game {

class GuestLeaseBehaviourCtrl;

// A step of the ski rental; the line-up walks reach the step that is current.
class LeaseStepBase : public GuestBehaviourCtrlStep<GuestLeaseBehaviourCtrl> {
public:
    using GuestBehaviourCtrlStep::GuestBehaviourCtrlStep;
    virtual void LineUpMoveToPos(const PathData&, std::function<void()>) {}
};

}  // namespace game
