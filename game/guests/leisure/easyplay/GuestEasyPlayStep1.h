#pragma once
#include "game/guests/leisure/easyplay/GuestEasyPlayStepBase.h"

namespace game {

// To the end of the kiddie area's line and into it; a full line skips the area.
class GuestEasyPlayStep1 : public GuestEasyPlayStepBase {
public:
    using GuestEasyPlayStepBase::GuestEasyPlayStepBase;
    void Enter() override;
    void LineUpMoveToPos(const PathData& path, std::function<void()> complete) override;

private:
    void ContinueToLineUpOrLeave();
};

}  // namespace game
