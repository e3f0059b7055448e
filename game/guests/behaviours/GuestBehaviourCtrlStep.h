#pragma once
#include "game/guests/behaviours/GuestBehaviourCtrlStepBase.h"

namespace game {

// A step that knows its controller.
template <class Ctrl>
class GuestBehaviourCtrlStep : public GuestBehaviourCtrlStepBase {
public:
    explicit GuestBehaviourCtrlStep(Ctrl* ctrl) : _behaviourCtrl(ctrl) {}

protected:
    Ctrl* _behaviourCtrl;
};

}  // namespace game
