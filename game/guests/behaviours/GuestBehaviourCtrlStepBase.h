#pragma once

namespace game {

// One step of a multi-step behaviour; Enter starts its work and returns at once.
class GuestBehaviourCtrlStepBase {
public:
    virtual ~GuestBehaviourCtrlStepBase() = default;
    virtual void Enter() {}
    virtual void Exit() {}
};

}  // namespace game
