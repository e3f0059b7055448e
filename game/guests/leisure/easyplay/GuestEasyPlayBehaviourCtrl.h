#pragma once
#include <functional>

#include "game/guests/behaviours/CommonStepMgr.h"
#include "game/guests/leisure/GuestLeisureCtrlBase.h"
#include "game/guests/leisure/easyplay/GuestEasyPlayStepBase.h"
#include "game/park/zones/playsnow/IEasyPlayGuest.h"

namespace game {

// The EasyPlay entry: the kiddie area's line, a ride on a free rocking horse, and out by the area's exit. The
// guest is in the area's head count from its admission until its walk out ends (or it is removed from the park).
class GuestEasyPlayBehaviourCtrl : public GuestLeisureCtrlBase, public IEasyPlayGuest {
public:
    explicit GuestEasyPlayBehaviourCtrl(Guest* guest);

    void EnterBehaviour() override;
    void SwitchStep(int n) { stepMgr.SwitchStep(n); }
    int curStepNum() const { return stepMgr.curStepNum; }

    void LineUpMoveToPos(const PathData& path, std::function<void()> complete) override;
    Guest* GetGuest() override { return _guest; }
    void EnterEasyPlayZoneInside(eng::Vector3 enterNode) override;

    void CountIn();
    void CountOut();
    // Out of the head count and on to the next entry.
    void LeaveArea() {
        CountOut();
        Complete();
    }

    CommonStepMgr<GuestEasyPlayStepBase> stepMgr;

protected:
    void OnGuestRemoved() override;

private:
    bool _inside = false;

protected:
    void ResetForLife() override;
};

}  // namespace game
