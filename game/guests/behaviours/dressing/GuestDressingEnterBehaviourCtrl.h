#pragma once
#include "game/guests/behaviours/CommonStepMgr.h"
#include "game/guests/behaviours/GuestBehaviourCtrlBase.h"
#include "game/guests/behaviours/GuestBehaviourCtrlStepBase.h"

namespace game {

// The changing room on the way onto the snow; the guest comes out walking with its board.
class GuestDressingEnterBehaviourCtrl : public GuestBehaviourCtrlBase {
public:
    CommonStepMgr<GuestBehaviourCtrlStepBase> stepMgr;

    explicit GuestDressingEnterBehaviourCtrl(Guest* guest);
    void EnterBehaviour() override;
    void ExitBehaviour() override;
    void SwitchStep(int n) { stepMgr.SwitchStep(n); }
    void Complete() { StartNext(); }

    // Step callbacks.
    void EnterDoor();
    void ReachDressingPoint() { SwitchStep(2); }
    void Dressed();
    void LeftRoom();
    void WalkInFrontOfDoor();

    using GuestBehaviourCtrlBase::Later;

protected:
    void ResetForLife() override;
};

}  // namespace game
