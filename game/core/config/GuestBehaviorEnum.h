#pragma once

namespace game {

// The kind of a guest's behaviour: the steps of an itinerary, from 100 the bad behaviours, from 501 the scripted
// tutorial guests.
enum class GuestBehaviorEnum : int {
    None = 0,
    TicketOffice = 1,
    LeasingOffice = 2,
    DressingEnter = 3,
    DressingLeave = 4,
    Play = 5,
    Food = 6,
    Shopping = 7,
    SkiLow = 8,
    SkiHigh = 9,
    DoSkiingLow = 10,
    LeavePark = 11,
    VendingMachine = 12,
    FinalLeaveAndComplete = 13,
    SnowSculpture = 14,
    EasyPlay = 15,
    SnowRing = 16,
    GiveTipsForUnlockAndUpgrade = 51,
    Fall = 100,
    ThrowRubbish = 101,
    Quarrel = 102,
    Tutorial1 = 501,
    Tutorial2 = 502,
    TutorialBadBehaviour = 503,
    TutorialUpgrade = 504,
    TutorialAirPlane = 505,
};

}  // namespace game
