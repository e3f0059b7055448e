#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "game/guests/behaviours/CommonStepMgr.h"
#include "game/guests/behaviours/GuestBehaviourCtrlBase.h"
#include "game/guests/ski/GuestSkiRingStepBase.h"
#include "game/park/zones/playsnow/ISkiRingGuest.h"
#include "game/park/zones/playsnow/SkiRing.h"

namespace game {

// The SnowRing entry: line up for the tubes, take a free one inside the tube area and slide down. The guest is
// counted in the tube area from its admission until its ride ends, it finds no tube, or it is removed.
class GuestSkiRingBehaviourCtrl : public GuestBehaviourCtrlBase, public ISkiRingGuest {
public:
    explicit GuestSkiRingBehaviourCtrl(Guest* guest);

    void EnterBehaviour() override;
    void SwitchStep(int n) { _stepMgr.SwitchStep(n); }
    int curStepNum() const { return _stepMgr.curStepNum; }

    void LineUpMoveToPos(const PathData& path, std::function<void()> complete) override;
    Guest* GetGuest() override { return _guest; }
    void EnterEasyPlayZoneInside(eng::Vector3 enterNode) override;
    // The tube takes over the guest: it is no longer only reserved.
    void StartSki(SkiRing*) override { _reservedTube = {}; }
    void EndSki() override;
    void Complete() { StartNext(); }

    // The tube area's head count, kept once per guest.
    void CountIn();
    void CountOut();
    // The ride start waiting out the guest's seconds in the tube; cancelled when the guest is removed.
    void SetPendingRide(eng::RoutineHandle ride) { _pendingRide = ride; }
    // The tube taken for the guest, until its ride begins; given back if the guest is removed before.
    void ReserveTube(SkiRing* tube) { _reservedTube = eng::Ref<SkiRing>(tube); }

private:
    void OnGuestRemoved(Guest*);

    CommonStepMgr<GuestSkiRingStepBase> _stepMgr;
    bool _inArea = false;
    bool _listening = false;
    eng::RoutineHandle _pendingRide;
    eng::Ref<SkiRing> _reservedTube;

protected:
    void ResetForLife() override;
};

}  // namespace game
