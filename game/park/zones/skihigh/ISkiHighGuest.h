#pragma once
#include "game/park/framework/ILineUp.h"

namespace game {

class SkiHighCableCarSeat;

// What the cable car asks of a guest's advanced-slope behaviour.
class ISkiHighGuest : public ILineUp {
public:
    // Seated: attaches itself to the seat at its sitting spot and rides (state CableCarSit).
    virtual void DoSitOnCableCarSeat(SkiHighCableCarSeat* seat) = 0;
    // Set down at the top: walks to its run.
    virtual void ArriveSkiHighZone() = 0;
};

}  // namespace game
