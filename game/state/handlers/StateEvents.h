#pragma once
#include "game/core/util/PropertyIdEnum.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/state/handlers/StateSignal.h"

namespace game {

// The channels the data handlers raise, under the event bus's names; they move onto the bus when it exists.
class StateEvents {
public:
    static StateSignal<>& coinChange();
    static StateSignal<>& expChange();
    static StateSignal<int>& getFunctionCard();
    static StateSignal<>& watchAdTotalNumberTodayArrive();
    static StateSignal<parkObjIdEnum>& designerZoneUnlock();
    static StateSignal<parkObjIdEnum>& buildingUnlock();
    static StateSignal<parkObjIdEnum>& deviceUnlock();
    static StateSignal<parkObjIdEnum>& deviceUpgradeEvent();

private:
    struct Channels;
    static Channels& Get();
};

}  // namespace game
