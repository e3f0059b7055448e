#pragma once
#include "game/guests/behaviours/lease/LeaseStepBase.h"

namespace game {

// Gets in line at a counter with room, walking to each slot the line gives; no room sends the guest away.
class LeaseStep1 : public LeaseStepBase {
public:
    explicit LeaseStep1(GuestLeaseBehaviourCtrl* ctrl);
    void Enter() override;
    void LineUpMoveToPos(const PathData& path, std::function<void()> complete) override;

private:
    // The slot path of the last line-up move, walked once the guest reaches its first point.
    PathData _walk;
};

}  // namespace game
