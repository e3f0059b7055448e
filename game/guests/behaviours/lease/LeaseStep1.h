#pragma once
#include "game/guests/behaviours/lease/LeaseStepBase.h"

namespace game {

// Gets in line at a counter with room, walking to each slot the line gives; no room sends the guest away.
class LeaseStep1 : public LeaseStepBase {
public:
    using LeaseStepBase::LeaseStepBase;
    void Enter() override;
    void LineUpMoveToPos(const PathData& path, std::function<void()> complete) override;
};

}  // namespace game
