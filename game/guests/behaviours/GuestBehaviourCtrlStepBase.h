#pragma once

namespace game {

// One step of a multi-step behaviour; Enter starts its work and returns at once.
class GuestBehaviourCtrlStepBase {
public:
    virtual ~GuestBehaviourCtrlStepBase() = default;
    virtual void Enter() {}
    virtual void Exit() {}
    // A new life of the guest: the step puts back what it held when new.
    virtual void ResetForLife() {}
};

}  // namespace game
