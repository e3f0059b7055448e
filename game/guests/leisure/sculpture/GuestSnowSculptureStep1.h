#pragma once
#include "game/guests/leisure/sculpture/GuestSnowSculptureStepBase.h"

namespace game {

// To the end of the hall's ticket line and into it; a full line skips the hall.
class GuestSnowSculptureStep1 : public GuestSnowSculptureStepBase {
public:
    using GuestSnowSculptureStepBase::GuestSnowSculptureStepBase;
    void Enter() override;
    void LineUpMoveToPos(const PathData& path, std::function<void()> complete) override;

private:
    void ContinueToLineUpOrLeave();
};

}  // namespace game
