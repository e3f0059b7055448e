#pragma once
#include "game/park/zones/mascot/IMascotCounters.h"

namespace game {

// Today's refills from the daily store (key "MascotRemainWatchAdTime", the game's daily allowance when unset);
// the called guests counted in the park record.
class MascotCountersStandIn : public IMascotCounters {
public:
    bool HasRemainChanceToWatchAdRecover() override;
    void AddMascotTotalSuccGenerateGuestNum() override;
};

}  // namespace game
