#pragma once
#include "game/guests/behaviours/CommonStepMgr.h"
#include "game/guests/behaviours/GuestBehaviourCtrlBase.h"
#include "game/guests/behaviours/GuestBehaviourCtrlStepBase.h"

namespace game {

// The changing room on the way off the snow; the guest comes out walking indoors.
class GuestDressingLeaveBehaviourCtrl : public GuestBehaviourCtrlBase {
public:
    CommonStepMgr<GuestBehaviourCtrlStepBase> stepMgr;

    explicit GuestDressingLeaveBehaviourCtrl(Guest* guest);
    void EnterBehaviour() override;
    void ExitBehaviour() override;
    void SwitchStep(int n) { stepMgr.SwitchStep(n); }
    void Complete() { StartNext(); }

    // Step callbacks.
    void MoveToDressingPoint();
    void Dressing();
    void LeaveDressingRoom();

    using GuestBehaviourCtrlBase::Later;

protected:
    void ResetForLife() override;
};

}  // namespace game
