#pragma once
#include "game/guests/ski/SkiHighStepBase.h"

namespace game {

// Riding a cable-car seat up; the seat carries the guest.
class GuestSkiHighStep2 : public SkiHighStepBase {
public:
    using SkiHighStepBase::SkiHighStepBase;
    void Enter() override;
};

}  // namespace game
