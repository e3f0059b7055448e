#pragma once
#include <functional>

#include "game/guests/behaviours/CommonStepMgr.h"
#include "game/guests/leisure/GuestLeisureCtrlBase.h"
#include "game/guests/leisure/sculpture/GuestSnowSculptureStepBase.h"
#include "game/park/zones/snowsculpture/ISnowSculptureGuest.h"

namespace game {

// The SnowSculpture entry: the hall's ticket line, the ticket, then one or more sculptures watched from free
// spots, and out by the way in. The guest is in the control room's head count from the end of its entry walk until
// it leaves the hall (or is removed from the park).
class GuestSnowSculptureBehaviourCtrl : public GuestLeisureCtrlBase, public ISnowSculptureGuest {
public:
    explicit GuestSnowSculptureBehaviourCtrl(Guest* guest);

    void EnterBehaviour() override;
    void SwitchStep(int n) { stepMgr.SwitchStep(n); }
    int curStepNum() const { return stepMgr.curStepNum; }

    void LineUpMoveToPos(const PathData& path, std::function<void()> complete) override;
    Guest* GetGuest() override { return _guest; }
    bool TryDoBuyingTicket(eng::Vector3 targetPos, float duration, std::function<void()> complete) override;
    void BuyTicketComplete(PathFindingNode* enterNode) override;

    // The control room's head count, kept once per visit.
    void CountIn();
    void CountOut();
    // Out of the head count and on to the next entry.
    void LeaveArea() {
        CountOut();
        Complete();
    }
    bool IsInside() const { return _inside; }

    CommonStepMgr<GuestSnowSculptureStepBase> stepMgr;

protected:
    void OnGuestRemoved() override;

private:
    bool _inside = false;

protected:
    void ResetForLife() override;
};

}  // namespace game
