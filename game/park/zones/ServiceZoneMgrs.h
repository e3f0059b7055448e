#pragma once
#include "game/park/framework/ZoneMgrBase.h"
#include "game/park/zones/playzone/PlayZoneMgr.h"

namespace game {

// The service zones that start with the park's entrance road; each fills its Init as it is built.
class FoodZoneMgr : public ZoneInstance<FoodZoneMgr> {
public:
    void Init() {}
};

class ShoppingZoneMgr : public ZoneInstance<ShoppingZoneMgr> {
public:
    void Init() {}
};

class BiddingZoneMgr : public ZoneInstance<BiddingZoneMgr> {
public:
    void Init() {}
};

}  // namespace game
