#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "game/park/framework/CommonObjLineUpMgr.h"

namespace game {

class IEasyPlayGuest;

// The line of a play area (kiddie area, tube run): once a second it lets its idle head in while the area has
// room.
class PlayAreaQueue {
public:
    CommonObjLineUpMgr _lineUpMgr;
    float _lineDuration = 0;

    void Init(eng::GameObject* container, float lineDuration, const char* tag);
    bool TryReceiveGuest(IEasyPlayGuest* behaviourCtrl);
    // `inside` and `capacity` are the area's count and limit; the head is sent to `enterPoint`.
    void ReleaseGuestIfNotFull(int inside, int capacity, eng::Vector3 enterPoint);
    bool DropGuest(class Guest* guest);
};

using EasyPlayZoneQueue = PlayAreaQueue;
using SkiRingQueue = PlayAreaQueue;

}  // namespace game
