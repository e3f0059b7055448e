#pragma once
#include "game/guests/ski/SkiAniData.h"
#include "game/guests/ski/SkiHighStepBase.h"

namespace game {

// From the top station through the slope's two entry points to a random run's start, then pays and skis it.
class GuestSkiHighStep3 : public SkiHighStepBase {
public:
    using SkiHighStepBase::SkiHighStepBase;
    void Enter() override { MoveToStartSkiPointAndStartSkiChange(); }
    void MoveToStartSkiPointAndStartSkiChange();

private:
    void StartRun(const SkiAniData& run);
};

}  // namespace game
