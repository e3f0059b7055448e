#pragma once
#include <functional>

#include "game/guests/behaviours/GuestBehaviourCtrlStep.h"
#include "game/guests/paths/PathData.h"

namespace game {

class Guest;
class GuestTicketOfficeBehaviourCtrl;

// A step of the ticket office; the line-up walks reach the step that is current.
class TicketStepBase : public GuestBehaviourCtrlStep<GuestTicketOfficeBehaviourCtrl> {
public:
    using GuestBehaviourCtrlStep::GuestBehaviourCtrlStep;
    virtual void LineUpMoveToPos(const PathData&, std::function<void()>) {}
    Guest* GetGuest() const;
};

}  // namespace game
