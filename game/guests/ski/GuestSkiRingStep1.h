#pragma once
#include "game/guests/ski/GuestSkiRingStepBase.h"

namespace game {

// Walks to the tube line and joins it; a full line skips the tubes.
class GuestSkiRingStep1 : public GuestSkiRingStepBase {
public:
    using GuestSkiRingStepBase::GuestSkiRingStepBase;
    void Enter() override;
    void LineUpMoveToPos(const PathData& path, std::function<void()> complete) override;
};

}  // namespace game
