#pragma once
#include "game/guests/ski/SkiLowStepBase.h"

namespace game {

class SkiLowZoneBelt;

// Walks to the chosen belt's line and joins it; no room gives up the beginner slope for this entry.
class SkiLowStep1 : public SkiLowStepBase {
public:
    using SkiLowStepBase::SkiLowStepBase;
    void Enter() override;
    void Exit() override;
    void LineUpMoveToPos(const PathData& path, std::function<void()> complete) override;

private:
    void ArriveAtQueue(SkiLowZoneBelt* belt);
};

}  // namespace game
