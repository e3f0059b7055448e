#pragma once
#include "game/guests/behaviours/GuestBehaviourCtrlBase.h"

namespace game {

class PathFindingNode;

// The last entry: back to the ticket-office entry the guest came through (the park exit for guests without one),
// on to a random spawn point, and off the scene.
class GuestLeaveAndCompleteBehaviourCtrl : public GuestBehaviourCtrlBase {
public:
    PathFindingNode* EXITNode = nullptr;

    using GuestBehaviourCtrlBase::GuestBehaviourCtrlBase;
    void EnterBehaviour() override;
    void MoveToBornPosAndComplete();
    void Complete();

protected:
    void ResetForLife() override;
};

}  // namespace game
