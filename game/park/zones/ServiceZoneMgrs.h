#pragma once
#include "game/park/framework/ZoneMgrBase.h"

namespace game {

// The service zones that start with the park's entrance road; each fills its Init as it is built.
class PlayZoneMgr : public ZoneInstance<PlayZoneMgr> {
public:
    void Init() {}
};

class BiddingZoneMgr : public ZoneInstance<BiddingZoneMgr> {
public:
    void Init() {}
};

}  // namespace game
