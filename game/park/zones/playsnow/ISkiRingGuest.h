#pragma once
#include "game/park/zones/playsnow/IEasyPlayGuest.h"

namespace game {

class SkiRing;

// What the tube run asks of a guest's snow-tube behaviour; its admission is the kiddie area's.
class ISkiRingGuest : public IEasyPlayGuest {
public:
    virtual void StartSki(SkiRing* ring) = 0;
    // The run is over: back under the guests' container, counted out of the tube area, visit ended.
    virtual void EndSki() = 0;
};

}  // namespace game
