#pragma once
#include <functional>

#include "game/guests/behaviours/GuestBehaviourCtrlStep.h"
#include "game/guests/paths/PathData.h"

namespace game {

class GuestSnowSculptureBehaviourCtrl;

// A step of the sculpture hall visit; the ticket line's walks reach the step that is current.
class GuestSnowSculptureStepBase : public GuestBehaviourCtrlStep<GuestSnowSculptureBehaviourCtrl> {
public:
    using GuestBehaviourCtrlStep::GuestBehaviourCtrlStep;
    virtual void LineUpMoveToPos(const PathData&, std::function<void()>) {}
};

}  // namespace game
