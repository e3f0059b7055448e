#pragma once
#include "game/guests/behaviours/lease/LeaseStepBase.h"

namespace game {

// Rents at the counter: a progress-bar wait of the counter's rental time.
class LeaseStep2 : public LeaseStepBase {
public:
    using LeaseStepBase::LeaseStepBase;
    void Enter() override;
};

}  // namespace game
