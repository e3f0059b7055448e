/*
 * Feeds the cable car from a line of guests: they join while a slot is free and leave from the
 * head, one or two at a time, once they stand idle.
 */
#include "game/park/zones/skihigh/SkiHighZoneQueue.h"

#include "game/park/framework/Guest.h"
#include "game/park/zones/SceneSlots.h"
#include "game/park/zones/skihigh/ISkiHighGuest.h"

namespace game {

void SkiHighZoneQueue::Init(eng::GameObject* container) { _lineUpMgr.Init(ChildPositions(container), "SkiHigh"); }

bool SkiHighZoneQueue::TryReceiveGuest(ISkiHighGuest* behaviourCtrl) {
    return !_lineUpMgr.IsFull() && _lineUpMgr.TryReceivePeople(behaviourCtrl);
}

bool SkiHighZoneQueue::HeadIsIdle() const {
    ILineUp* head = _lineUpMgr.GetFirstObj();
    Guest* guest = head ? head->GetGuest() : nullptr;
    return guest && guest->GetState() == GuestStateEnum::Idle;
}

std::optional<std::array<ISkiHighGuest*, 2>> SkiHighZoneQueue::TryReleaseOneGuest() {
    if (!HeadIsIdle()) return std::nullopt;
    std::array<ISkiHighGuest*, 2> riders{static_cast<ISkiHighGuest*>(_lineUpMgr.TryReleaseOnePeople()), nullptr};
    // Checks again because the first release has changed the head; the second entry stays null
    // when no idle guest follows, so a caller must test it.
    if (HeadIsIdle()) riders[1] = static_cast<ISkiHighGuest*>(_lineUpMgr.TryReleaseOnePeople());
    return riders;
}

}  // namespace game
