/*
 * Lines guests up at the child positions of a container and passes them into the play area one per
 * call.
 */
#include "game/park/zones/playsnow/PlayAreaQueue.h"

#include "game/park/framework/Guest.h"
#include "game/park/zones/SceneSlots.h"
#include "game/park/zones/playsnow/IEasyPlayGuest.h"

namespace game {

void PlayAreaQueue::Init(eng::GameObject* container, float lineDuration, const char* tag) {
    _lineUpMgr.Init(ChildPositions(container), tag);
    _lineDuration = lineDuration;
}

bool PlayAreaQueue::TryReceiveGuest(IEasyPlayGuest* behaviourCtrl) {
    return !_lineUpMgr.IsFull() && _lineUpMgr.TryReceivePeople(behaviourCtrl);
}

// The head is looked at before it is released, so a guest still walking up holds the line until it
// is idle. The downcast relies on TryReceiveGuest, which lines up only IEasyPlayGuest objects.
void PlayAreaQueue::ReleaseGuestIfNotFull(int inside, int capacity, eng::Vector3 enterPoint) {
    if (inside >= capacity) return;
    ILineUp* head = _lineUpMgr.GetFirstObj();
    Guest* guest = head ? head->GetGuest() : nullptr;
    if (!guest || guest->GetState() != GuestStateEnum::Idle) return;
    auto* admitted = static_cast<IEasyPlayGuest*>(_lineUpMgr.TryReleaseOnePeople());
    admitted->EnterEasyPlayZoneInside(enterPoint);
}

bool PlayAreaQueue::DropGuest(Guest* guest) {
    ILineUp* walker = _lineUpMgr.FindByGuest(guest);
    return walker && _lineUpMgr.DropPeople(walker);
}

}  // namespace game
