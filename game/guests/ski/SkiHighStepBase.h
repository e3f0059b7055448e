#pragma once
#include <functional>

#include "game/guests/behaviours/GuestBehaviourCtrlStep.h"
#include "game/guests/paths/PathData.h"

namespace game {

class Guest;
class GuestSkiHighBehaviourCtrl;

// A step of the advanced-slope behaviour; the line-up walks reach the step that is current.
class SkiHighStepBase : public GuestBehaviourCtrlStep<GuestSkiHighBehaviourCtrl> {
public:
    using GuestBehaviourCtrlStep::GuestBehaviourCtrlStep;
    virtual void LineUpMoveToPos(const PathData&, std::function<void()>) {}
    Guest* GetGuest() const;
};

}  // namespace game
