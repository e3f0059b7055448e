#pragma once
#include "game/guests/behaviours/CommonStepMgr.h"
#include "game/guests/leisure/GuestLeisureCtrlBase.h"
#include "game/guests/leisure/food/GuestFoodZoneStepBase.h"

namespace game {

// A visit to the food court: one or more shops, the bar table when it is open, then a seat at a table.
class GuestFoodZoneBehaviourCtrl : public GuestLeisureCtrlBase {
public:
    explicit GuestFoodZoneBehaviourCtrl(Guest* guest);
    void EnterBehaviour() override;
    void SwitchStep(int n) { stepMgr.SwitchStep(n); }
    int curStepNum() const { return stepMgr.curStepNum; }

    CommonStepMgr<GuestFoodZoneStepBase> stepMgr;

protected:
    void ResetForLife() override;
};

}  // namespace game
