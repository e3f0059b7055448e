#pragma once
#include "game/park/framework/ZoneMgrBase.h"
#include "game/park/zones/playzone/PlayZoneMgr.h"

namespace game {

// The service zones that start with the park's entrance road; each fills its Init as it is built.
class BiddingZoneMgr : public ZoneInstance<BiddingZoneMgr> {
public:
    void Init() {}
};

}  // namespace game
