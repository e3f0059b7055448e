#include "game/park/zones/skilow/SkiLowZoneQueue.h"

#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/park/framework/Guest.h"
#include "game/park/zones/SceneSlots.h"
#include "game/park/zones/skilow/ISkiLowGuest.h"

namespace game {

void SkiLowZoneQueue::Init(eng::GameObject* container) { _lineUpMgr.Init(ChildPositions(container), "SkiLow"); }

bool SkiLowZoneQueue::TryReceiveGuest(ISkiLowGuest* behaviourCtrl) {
    if (_lineUpMgr.IsFull() || !_lineUpMgr.TryReceivePeople(behaviourCtrl)) return false;
    EventMgr::Instance().skiLowBeltLineUp.Invoke(_lineUpMgr.GetLinUpPeopleNum());
    return true;
}

ISkiLowGuest* SkiLowZoneQueue::TryReleaseOneGuest() {
    ILineUp* head = _lineUpMgr.GetFirstObj();
    if (!head) return nullptr;
    Guest* guest = head->GetGuest();
    if (!guest || guest->GetState() != GuestStateEnum::Idle) return nullptr;
    // Asked before the head leaves the line: a scripted walker refused after it was taken out would be lost to
    // the line while still standing in it.
    if (static_cast<ISkiLowGuest*>(head)->IsTutorialQuickUpdateGuest()) {
        LogUtil::LogWarn(kTutorialGuestLog);
        return nullptr;
    }
    auto* released = static_cast<ISkiLowGuest*>(_lineUpMgr.TryReleaseOnePeople());
    if (!released) LogUtil::LogWarn(kNoGuestLog);
    return released;
}

}  // namespace game
