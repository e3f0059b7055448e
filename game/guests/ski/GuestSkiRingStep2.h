#pragma once
#include "game/guests/ski/GuestSkiRingStepBase.h"

namespace game {

class SkiRing;

// Takes a free tube, sits in it for a moment and starts the ride; no free tube ends the visit without one.
class GuestSkiRingStep2 : public GuestSkiRingStepBase {
public:
    using GuestSkiRingStepBase::GuestSkiRingStepBase;
    void Enter() override;
    static float GetWaitTime() { return 3; }

private:
    void ReadyActionBeforeSki();

    SkiRing* _skiRing = nullptr;

public:
    void ResetForLife() override;
};

}  // namespace game
