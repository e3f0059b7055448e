#pragma once
#include <functional>

#include "game/guests/behaviours/GuestBehaviourCtrlStep.h"
#include "game/guests/paths/PathData.h"

namespace game {

class GuestEasyPlayBehaviourCtrl;

// A step of the kiddie-area visit; the area's line walks reach the step that is current.
class GuestEasyPlayStepBase : public GuestBehaviourCtrlStep<GuestEasyPlayBehaviourCtrl> {
public:
    using GuestBehaviourCtrlStep::GuestBehaviourCtrlStep;
    virtual void LineUpMoveToPos(const PathData&, std::function<void()>) {}
};

}  // namespace game
