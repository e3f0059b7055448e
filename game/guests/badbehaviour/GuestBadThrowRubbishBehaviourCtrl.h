#pragma once
#include "game/guests/badbehaviour/GuestBadBehaviourCtrlBase.h"

namespace game {

class PathFindingNode;

// Litter: the guest walks to a free spot, drops litter there and walks on; the litter keeps its marker.
class GuestBadThrowRubbishBehaviourCtrl : public GuestBadBehaviourCtrlBase {
public:
    using GuestBadBehaviourCtrlBase::GuestBadBehaviourCtrlBase;

    void EnterBehaviour() override;
    GuestBehaviorEnum GetBadBehaviourType() const override { return GuestBehaviorEnum::ThrowRubbish; }

private:
    PathFindingNode* _spot = nullptr;
    void OnArrive();

protected:
    void ResetForLife() override;
};

}  // namespace game
