#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "game/park/framework/CommonObjLineUpMgr.h"

namespace game {

class Guest;
class ISkiLowGuest;

// The line of one belt: its slots are the container's children; the head is seated only once it stands idle.
class SkiLowZoneQueue {
public:
    static constexpr const char* kNoGuestLog = "Try ReleaseOneGuest error guest is null";
    static constexpr const char* kTutorialGuestLog = "guest type is GuestTutorialQuickUpdateBehaviourCtrl";

    CommonObjLineUpMgr _lineUpMgr;
    std::vector<Guest*> _highLightGuests;

    void Init(eng::GameObject* container);
    // False when the line is full; otherwise the guest is in line and the line-up event carries the new count.
    bool TryReceiveGuest(ISkiLowGuest* behaviourCtrl);
    ISkiLowGuest* TryReleaseOneGuest();
    bool IsFull() const { return _lineUpMgr.IsFull(); }
    int GetGuestNum() const { return _lineUpMgr.GetLinUpPeopleNum(); }
    CommonObjLineUpMgr& GetLineUpMgr() { return _lineUpMgr; }
    eng::Vector3 GetFirstNodeForTutorial() const { return _lineUpMgr.GetFirstPointPos(); }
};

}  // namespace game
