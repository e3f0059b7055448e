#pragma once
#include "game/guests/behaviours/GuestBehaviourCtrlBase.h"

namespace game {

class PathFindingNode;

// Walks the guest to the park's exit node.
class GuestLeaveParkBehaviourCtrl : public GuestBehaviourCtrlBase {
public:
    PathFindingNode* EXITNode = nullptr;

    using GuestBehaviourCtrlBase::GuestBehaviourCtrlBase;
    void EnterBehaviour() override;
    void MoveComplete() { StartNext(); }

protected:
    void ResetForLife() override;
};

}  // namespace game
