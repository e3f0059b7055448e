#pragma once
#include "engine/core/Ref.h"
#include "game/guests/badbehaviour/BadBehaviourMarkerRef.h"
#include "game/guests/badbehaviour/GuestBadBehaviourCtrlBase.h"

namespace game {

class BadBehaviourObj;
class PathFindingNode;

// A quarrel: the guest walks to a free spot and shouts there under a marker until the bar is full.
class GuestBadQuarrelBehaviourCtrl : public GuestBadBehaviourCtrlBase {
public:
    using GuestBadBehaviourCtrlBase::GuestBadBehaviourCtrlBase;
    PathFindingNode* curBadBehaviorNode = nullptr;

    void EnterBehaviour() override;
    GuestBehaviorEnum GetBadBehaviourType() const override { return GuestBehaviorEnum::Quarrel; }
    eng::Vector3 GetObjPos() const;

private:
    BadBehaviourMarkerRef badBehaviourObj;
    void OnArrive();
    void Complete() override;

protected:
    void ResetForLife() override;
};

}  // namespace game
