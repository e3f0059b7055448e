#pragma once
#include "game/guests/behaviours/CommonStepMgr.h"
#include "game/guests/leisure/GuestLeisureCtrlBase.h"
#include "game/guests/leisure/shopping/GuestShoppingStepBase.h"

namespace game {

// A visit to the shop: in at the entrance, a look at up to three free shelf spots, pay at the cashier, out.
class GuestShoppingBehaviourCtrl : public GuestLeisureCtrlBase {
public:
    explicit GuestShoppingBehaviourCtrl(Guest* guest);
    void EnterBehaviour() override;

    CommonStepMgr<GuestShoppingStepBase> stepMgr;

protected:
    void ResetForLife() override;
};

}  // namespace game
