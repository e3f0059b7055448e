#pragma once
#include <functional>

#include "engine/core/Vector.h"
#include "game/guests/behaviours/CommonStepMgr.h"
#include "game/guests/behaviours/GuestBehaviourCtrlBase.h"
#include "game/guests/behaviours/ticket/TicketStepBase.h"
#include "game/park/zones/ticket/ITicketGuest.h"

namespace game {

// The first entry of an ordinary itinerary: walk to the office, stand in line (or in the waiting area), buy a
// ticket when the line's tick offers it, walk through the gate. A school child starts in line.
class GuestTicketOfficeBehaviourCtrl : public GuestBehaviourCtrlBase, public ITicketGuest {
public:
    float buyTicketDuration = 5;
    std::function<void()> buyTicketComplete;

    explicit GuestTicketOfficeBehaviourCtrl(Guest* guest);

    void EnterBehaviour() override;
    void ExitBehaviour() override;
    void SwitchStep(int n) { _steps.SwitchStep(n); }
    int curStepNum() const { return _steps.curStepNum; }

    // What the office and its lines call.
    void LineUpMoveToPos(const PathData& path, std::function<void()> complete) override;
    Guest* GetGuest() override { return _guest; }
    void CanNotEnterQueueAndGoToBufferArea(eng::Vector3 pos) override;
    bool TryDoBuyingTicket(eng::Vector3 targetPos, float duration, std::function<void()> complete) override;
    void BuyTicketComplete(PathFindingNode* enterNode) override;

    // Step 1's arrival at the office's entry; a guest with no room at all leaves through its last entry.
    void ArriveAtEnterNode(PathFindingNode* enterNode);
    void LeaveWithoutTicket();
    void PassGate() { StartNext(); }

private:
    CommonStepMgr<TicketStepBase> _steps;

protected:
    void ResetForLife() override;
};

}  // namespace game
