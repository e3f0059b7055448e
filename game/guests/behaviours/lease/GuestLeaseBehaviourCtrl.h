#pragma once
#include <functional>

#include "game/guests/behaviours/CommonStepMgr.h"
#include "game/guests/behaviours/GuestBehaviourCtrlBase.h"
#include "game/guests/behaviours/lease/LeaseStepBase.h"
#include "game/park/zones/lease/ILeaseGuest.h"

namespace game {

// The second entry of an ordinary itinerary: stand in a rental line, rent when the counter's tick offers it, go
// on. Entering counts the guest as inside the park.
class GuestLeaseBehaviourCtrl : public GuestBehaviourCtrlBase, public ILeaseGuest {
public:
    float buyTicketDuration = 5;
    float _leaseDuration = 0;
    std::function<void()> _leaseCallBack;

    explicit GuestLeaseBehaviourCtrl(Guest* guest);

    void EnterBehaviour() override;
    void ExitBehaviour() override;
    void SwitchStep(int n) { _steps.SwitchStep(n); }
    int curStepNum() const { return _steps.curStepNum; }

    void LineUpMoveToPos(const PathData& path, std::function<void()> complete) override;
    Guest* GetGuest() override { return _guest; }
    bool TryDoLeasing(float duration, std::function<void()> complete) override;
    void LeaseCompleteBecauseNoQueue();
    void LeaseComplete();

private:
    CommonStepMgr<LeaseStepBase> _steps;

protected:
    void ResetForLife() override;
};

}  // namespace game
