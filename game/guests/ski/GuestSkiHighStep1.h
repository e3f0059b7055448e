#pragma once
#include "game/guests/ski/SkiHighStepBase.h"

namespace game {

// Walks to the cable-car line and joins it; a full line sends the guest down to the beginner slope instead.
class GuestSkiHighStep1 : public SkiHighStepBase {
public:
    explicit GuestSkiHighStep1(GuestSkiHighBehaviourCtrl* ctrl);
    void Enter() override;
    void LineUpMoveToPos(const PathData& path, std::function<void()> complete) override;

private:
    void ArriveAtQueue();
    void SwitchToSkiLow();

    // The queue walk, kept so its points' room is reused.
    PathData _walk;
};

}  // namespace game
