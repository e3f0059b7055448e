#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/park/framework/CommonObjLineUpMgr.h"

namespace game {

class Guest;
class ITicketGuest;
class PathFindingNode;
class TicketZoneGateMachine;
class TicketZoneMgr;

// One ticket line: its slots, its gate, the guest now buying a ticket, and how long a ticket takes.
class TicketZoneQueue {
public:
    bool isUnlock = true;
    int _queueId = 0;
    eng::Ref<TicketZoneMgr> _owner;  // the office that built it, holding it at _queueId
    eng::Ref<TicketZoneGateMachine> _gateMachine;
    CommonObjLineUpMgr _lineUpMgr;
    Guest* _handlingGuest = nullptr;
    PathFindingNode* _closestEnterPoint = nullptr;
    PathFindingNode* _enterNodeAfterPassGateMachine = nullptr;
    float lineDuration = 10;

    bool IsOpenWithRoom() const { return isUnlock && !_lineUpMgr.IsFull(); }
    bool TryReceiveGuest(ITicketGuest* guest);
    int Num() const { return _lineUpMgr.GetLinUpPeopleNum(); }
    // One service tick with the park open: the idle head at its slot starts buying.
    void TryStartBuying();
    bool IsHandling() const { return _handlingGuest != nullptr; }
    // A guest taken out of the scene: out of the line, its purchase forgotten; true when it stood here.
    bool DropGuest(Guest* guest);
    void OpenGateMachine();
    // The first tutorial's scripted guest: it stands at the head slot without joining, then is paid here.
    float GetInteractDurationForTutorial() const { return kTutorialSeconds; }
    void InteractForTutorial(Guest* guest);
    static constexpr float kTutorialSeconds = 2;

private:
    // The sale of that serial at the owner's queue queueId is over, if the office and the queue are still there.
    static void BuyCompleteAt(const eng::Ref<TicketZoneMgr>& owner, int queueId, unsigned serial);
    void BuyComplete(unsigned serial);
    unsigned serial_ = 0;
};

}  // namespace game
